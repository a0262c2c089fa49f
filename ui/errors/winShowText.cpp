/*
 * Hands the plain-text window's layout to the MessageWindow base: no icon (no icon name,
 * SP_CustomBase), a wider non-interactive text area without a tooltip, a close box, and an OK
 * button that is neither default nor first in tab order.
 */
#include "winShowText.h"

namespace {
const MessageWindowLayout kLayout {
    .window = "winShowText",
    .layoutTitle = "Show Some Text",
    .minimumSize = QSize(200, 125),
    .closeBox = true,
    .minimizeButton = false,
    .iconName = nullptr,
    .icon = QStyle::SP_CustomBase,
    .textName = "taShow",
    .textFrame = QRect(20, 20, 360, 175),
    .textInteractive = false,
    .textToolTip = nullptr,
    .buttonName = "pbOK",
    .buttonCaption = "OK",
    .buttonFrame = QRect(300, 210, 80, 20),
    .buttonPoints = std::nullopt,
    .buttonIsDefault = false,
    .buttonFirstInTabOrder = false,
    .widthMargin = 45,
    .enlargement = 1.03,
};
} // namespace

winShowText::winShowText()
    : MessageWindow(kLayout)
{
}
