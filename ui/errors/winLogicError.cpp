/*
 * Hands the logic-error window's layout to the MessageWindow base: the same text and button frames
 * as the explanation window, but a larger minimum size, a minimize button and the critical icon.
 */
#include "winLogicError.h"

namespace {
const MessageWindowLayout kLayout {
    .window = "winLogicError",
    .layoutTitle = "Opps! Logical Error",
    .minimumSize = QSize(300, 180),
    .closeBox = false,
    .minimizeButton = true,
    .iconName = "cnStop",
    .icon = QStyle::SP_MessageBoxCritical,
    .textName = "taMessage",
    .textFrame = QRect(90, 20, 285, 170),
    .textInteractive = true,
    .textToolTip = "Provided Explanation. This area will scroll.",
    .buttonName = "pbDone",
    .buttonCaption = "Done",
    .buttonFrame = QRect(311, 210, 69, 20),
    .buttonPoints = 12,
    .buttonIsDefault = true,
    .buttonFirstInTabOrder = true,
    .widthMargin = 115,
    .enlargement = 1.1,
};
} // namespace

winLogicError::winLogicError()
    : MessageWindow(kLayout)
{
}
