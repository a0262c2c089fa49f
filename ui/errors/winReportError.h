// The report of one caught exception: a document window (not modal) with a
// selectable multi-line text, centred on the main screen. It shows itself
// when made and deletes itself when the user closes it; several can be open.
#pragma once

#include <QWidget>

class QLabel;
class EdgeLocker;

class winReportError : public QWidget {
    Q_OBJECT
public:
    explicit winReportError(const QString& message);

    // False when building the window failed (the failure has been reported).
    bool Built() const { return built_; }

private:
    void build(const QString& message);

    QLabel* labMessage_ = nullptr;
    EdgeLocker* locks_ = nullptr;
    bool built_ = false;
};
