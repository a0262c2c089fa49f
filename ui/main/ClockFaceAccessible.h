// The clock face as assistive technology sees it: an adjustable spin box
// whose value is the time of day in minutes (0 to 1439) and whose text is that
// time in the locale's words ("3:25 PM"), with its keys in its description.
// Its increase and decrease actions and a value set from outside move the
// time as the arrow keys do.
#pragma once

#include <QAccessibleWidget>

class ClockFace;

class ClockFaceAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface {
public:
    explicit ClockFaceAccessible(ClockFace* clock);

    // Tells assistive technology that the time moved from `oldMinutes`.
    static void AnnounceChange(ClockFace* clock, int oldMinutes);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    // The increase and decrease actions step by a minute.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // QAccessibleValueInterface
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // QAccessibleTextInterface: the time in words, read-only, nothing selected.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    ClockFace* clock() const;
    QString timeInWords() const;
};
