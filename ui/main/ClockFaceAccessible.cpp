/*
 * Exposes a ClockFace to assistive technology as a spin box whose value is the minutes of the day
 * and whose text is that time in words from ClockFaceTexts. Both interfaces read the clock's
 * Minutes() on every call, so nothing is cached here. Changes from assistive technology go through
 * SetMinutesAsUser, so they are reported like key presses. AnnounceChange compares the old minutes
 * with the clock's current ones, so the clock must already hold the new time when it is called.
 */
#include "ClockFaceAccessible.h"

#include "ClockFace.h"
#include "ClockFaceMath.h"
#include "ClockFaceTexts.h"

#include <algorithm>

ClockFaceAccessible::ClockFaceAccessible(ClockFace* clock)
    : QAccessibleWidget(clock, QAccessible::SpinBox)
{
}

void ClockFaceAccessible::AnnounceChange(ClockFace* clock, int oldMinutes)
{
    // Nothing is sent when no accessibility client is active, or when the time did not move, for
    // example after a drag that ends on the same minute.
    if (!QAccessible::isActive() || oldMinutes == clock->Minutes())
        return;
    QAccessibleValueChangeEvent value(clock, clock->Minutes());
    QAccessible::updateAccessibility(&value);
    // The text event swaps the whole old wording, from offset 0, for the new one, so a screen
    // reader can speak the new time.
    QAccessibleTextUpdateEvent words(
        clock, 0, ClockFaceTexts::TimeInWords(oldMinutes), ClockFaceTexts::TimeInWords(clock->Minutes()));
    QAccessible::updateAccessibility(&words);
}

ClockFace* ClockFaceAccessible::clock() const
{
    // The cast holds because the only constructor is given a ClockFace as the widget.
    return static_cast<ClockFace*>(widget());
}

QString ClockFaceAccessible::timeInWords() const
{
    return ClockFaceTexts::TimeInWords(clock()->Minutes());
}

QAccessible::Role ClockFaceAccessible::role() const
{
    return QAccessible::SpinBox;
}

QString ClockFaceAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        // A name or description set on the widget takes precedence; the ClockFaceTexts wording is
        // used only when it is empty.
        return widget()->accessibleName().isEmpty() ? ClockFaceTexts::Name() : widget()->accessibleName();
    case QAccessible::Description:
        return widget()->accessibleDescription().isEmpty() ? ClockFaceTexts::Description()
                                                           : widget()->accessibleDescription();
    case QAccessible::Value:
        return timeInWords();
    default:
        return QAccessibleWidget::text(t);
    }
}

void* ClockFaceAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // This same object implements both extra interfaces, so the cast only adjusts `this` to the
    // matching base.
    if (t == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QStringList ClockFaceAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
}

void ClockFaceAccessible::doAction(const QString& actionName)
{
    // Step wraps at midnight: increase at 1439 (11:59 PM) gives 0, and decrease at 0 gives 1439.
    if (actionName == increaseAction())
        clock()->SetMinutesAsUser(ClockFaceMath::Step(clock()->Minutes(), 1));
    else if (actionName == decreaseAction())
        clock()->SetMinutesAsUser(ClockFaceMath::Step(clock()->Minutes(), -1));
    else
        QAccessibleWidget::doAction(actionName);
}

QVariant ClockFaceAccessible::currentValue() const
{
    return clock()->Minutes();
}

void ClockFaceAccessible::setCurrentValue(const QVariant& value)
{
    bool ok = false;
    const int minutes = value.toInt(&ok);
    // A value that is not an int, or lies outside 0 to 1439, is ignored rather than wrapped.
    if (ok && minutes >= 0 && minutes < ClockFaceMath::kMinutesPerDay)
        clock()->SetMinutesAsUser(minutes);
}

QVariant ClockFaceAccessible::maximumValue() const
{
    return ClockFaceMath::kMinutesPerDay - 1;
}

QVariant ClockFaceAccessible::minimumValue() const
{
    return 0;
}

QVariant ClockFaceAccessible::minimumStepSize() const
{
    return 1;
}

void ClockFaceAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QString ClockFaceAccessible::text(int startOffset, int endOffset) const
{
    const QString words = timeInWords();
    // A negative or too-large end means the end of the words, and the start is then clamped into
    // 0..end; text(5, -1) on "3:25 PM" gives mid(5, 2), "PM".
    if (endOffset < 0 || endOffset > words.size())
        endOffset = static_cast<int>(words.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return words.mid(startOffset, endOffset - startOffset);
}

int ClockFaceAccessible::characterCount() const
{
    // The words are formatted afresh on each call, so the count follows the current time.
    return static_cast<int>(timeInWords().size());
}

QString ClockFaceAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    // No attributes: the empty run starts and ends at the offset asked for.
    return {};
}
