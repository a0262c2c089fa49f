/*
 * Hands the explanation window's fixed layout to the MessageWindow base, which builds the window
 * from it: a note icon, a scrolling interactive text area with a tooltip, and a Done button that
 * is the default and first in tab order.
 */
#include "winExplain.h"

namespace {
const MessageWindowLayout kLayout {
    .window = "winExplain",
    .layoutTitle = "Explanation",
    .minimumSize = QSize(200, 125),
    .closeBox = false,
    .minimizeButton = false,
    .iconName = "cnNote",
    .icon = QStyle::SP_MessageBoxInformation,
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

winExplain::winExplain()
    : MessageWindow(kLayout)
{
}
