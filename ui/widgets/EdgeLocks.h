// Edge locks: a control keeps its distance to the window edges it is locked
// to while its parent is resized. Locked to left and right it stretches;
// locked to top and bottom it grows in height; locked to the right or the
// bottom alone it moves with that edge; otherwise it stays where it was put.
// Windows place their controls at fixed design positions, lock them once,
// and write no resize arithmetic of their own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

namespace EdgeLocks {

enum Edge { Left = 1, Top = 2, Right = 4, Bottom = 8 };
using Edges = int; // Edge values or'ed together

// Where a control laid out at `design` in a parent of `designParent` size
// belongs in a parent of `parent` size.
QRect Place(const QRect& design, const QSize& designParent, const QSize& parent, Edges locks);

} // namespace EdgeLocks

// Applies the locks of a parent's controls whenever the parent is resized.
class EdgeLocker : public QObject {
public:
    // The controls' current positions are taken as laid out for a parent of
    // `designSize`.
    EdgeLocker(QWidget* parent, QSize designSize);

    // Records `control` (a child of the parent) at its current geometry.
    void Lock(QWidget* control, EdgeLocks::Edges locks);

    // Places every locked control for the parent's present size.
    void Apply();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Locked {
        QPointer<QWidget> control;
        QRect design;
        EdgeLocks::Edges locks;
    };
    QWidget* parent_;
    QSize designSize_;
    std::vector<Locked> controls_;
};
