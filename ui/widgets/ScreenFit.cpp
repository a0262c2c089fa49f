/*
 * An empty screen or one that holds the minimum keeps the limits; a smaller screen caps the
 * minimum.
 */
#include "ScreenFit.h"

namespace ScreenFit {

Limits ForScreen(QSize minimum, QSize maximum, QSize available)
{
    if (available.isEmpty() || (minimum.width() <= available.width() && minimum.height() <= available.height()))
        return { minimum, maximum, false };
    return { minimum.boundedTo(available), maximum, true };
}

} // namespace ScreenFit
