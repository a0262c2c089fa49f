#include "ReadingGuide.h"

#include "EmbeddedTexts.h"
#include "Guard.h"
#include "GuideText.h"
#include "ModalShow.h"
#include "TideCurrent.h"
#include "winAbout.h"

namespace ReadingGuide {

void Show(QWidget* parent)
{
    localGuard(Place::moduleMethod("ReadingGuide", "Show"), [&] {
        const auto table = TideCurrent::Table();
        winAbout window("winReadingTheCharts", QStringLiteral("Reading the Charts"),
            GuideText::FromText(READING_GUIDE, AboutTexts::ChartNumbersEnd(table.get())));
        // A child window keeps its own flags only when they are given again.
        if (parent)
            window.setParent(parent, window.windowFlags());
        window.AdjustWindowSize();
        ModalShow::Exec(window);
        window.close();
    });
}

} // namespace ReadingGuide
