#include "AltKey.h"

#include <QGuiApplication>

namespace AltKey {

namespace {
std::function<bool()>& source()
{
    static std::function<bool()> current;
    return current;
}
} // namespace

bool IsDown()
{
    if (source())
        return source()();
    // The state at this moment, not the one of the last event handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::AltModifier);
}

void SetSource(std::function<bool()> s)
{
    source() = std::move(s);
}

ScopedSource::ScopedSource(std::function<bool()> s)
    : previous_(source())
{
    SetSource(std::move(s));
}

ScopedSource::~ScopedSource()
{
    SetSource(std::move(previous_));
}

} // namespace AltKey
