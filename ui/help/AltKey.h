// Whether the Alt key is held down right now. Tests replace the source
// instead of pressing real keys.
#pragma once

#include <functional>

namespace AltKey {

bool IsDown();

// Replaces the source of IsDown(); an empty function restores the keyboard.
void SetSource(std::function<bool()> source);

// Holds a source for the lifetime of this object.
class ScopedSource {
public:
    explicit ScopedSource(std::function<bool()> source);
    ~ScopedSource();
    ScopedSource(const ScopedSource&) = delete;
    ScopedSource& operator=(const ScopedSource&) = delete;

private:
    std::function<bool()> previous_;
};

} // namespace AltKey
