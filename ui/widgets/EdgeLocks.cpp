/*
 * Computes each locked control's rectangle, axis by axis, from its design rectangle and how far
 * the parent has grown past its design size. Every recorded control is placed again each time the
 * parent's resize event passes the filter installed on it. Controls are held through QPointer, so
 * one that has been deleted is skipped.
 */
#include "EdgeLocks.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace EdgeLocks {

namespace {

// One axis: the control's start and length in a parent grown by `growth`.
std::pair<int, int> placeOnAxis(int start, int length, int growth, bool lowLocked, bool highLocked)
{
    // With both edges locked, a 100-wide control in a parent grown by 30 becomes 130 wide; with
    // the high edge alone, x = 50 becomes 80.
    if (lowLocked && highLocked)
        return { start, length + growth };
    if (highLocked)
        return { start + growth, length };
    return { start, length };
}

} // namespace

QRect Place(const QRect& design, const QSize& designParent, const QSize& parent, Edges locks)
{
    const auto [x, w]
        = placeOnAxis(design.x(), design.width(), parent.width() - designParent.width(), locks & Left, locks & Right);
    const auto [y, h] = placeOnAxis(
        design.y(), design.height(), parent.height() - designParent.height(), locks & Top, locks & Bottom);
    // A parent shrunk below its design size can make the length negative, so it is clamped to 0.
    return QRect(x, y, std::max(0, w), std::max(0, h));
}

} // namespace EdgeLocks

EdgeLocker::EdgeLocker(QWidget* parent, QSize designSize)
    : QObject(parent)
    , parent_(parent)
    , designSize_(designSize)
{
    parent_->installEventFilter(this);
}

void EdgeLocker::Lock(QWidget* control, EdgeLocks::Edges locks)
{
    controls_.push_back({ control, control->geometry(), locks });
}

void EdgeLocker::Apply()
{
    for (const Locked& c : controls_) {
        if (c.control)
            c.control->setGeometry(EdgeLocks::Place(c.design, designSize_, parent_->size(), c.locks));
    }
}

bool EdgeLocker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent_ && event->type() == QEvent::Resize)
        Apply();
    return QObject::eventFilter(watched, event);
}
