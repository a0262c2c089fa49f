#include "GroupColours.h"

#include <array>

namespace GroupColours {

QColor Fill(std::optional<TideCurrent::Group> group)
{
    // In the order of TideCurrent::Group: rising large, medium, small, falling large, medium, small.
    static const std::array<QColor, 6> fills { QColor(0x00, 0x72, 0xB2), QColor(0x56, 0xB4, 0xE9),
        QColor(0x00, 0x9E, 0x73), QColor(0xD5, 0x5E, 0x00), QColor(0xE6, 0x9F, 0x00), QColor(0xCC, 0x79, 0xA7) };
    if (!group)
        return QColor(0x80, 0x80, 0x80);
    return fills[static_cast<size_t>(*group)];
}

QColor Text(std::optional<TideCurrent::Group> group)
{
    const QColor fill = Fill(group);
    // Relative luminance by the usual weights; the dark fills take white text.
    const double luminance = 0.2126 * fill.redF() + 0.7152 * fill.greenF() + 0.0722 * fill.blueF();
    return luminance < 0.4 ? Qt::white : Qt::black;
}

} // namespace GroupColours
