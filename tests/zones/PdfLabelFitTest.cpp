// PDF row labels in every locale stay inside the date column: a label too
// long for the column at 12 points is drawn just small enough to end before
// the line at x 137; every other text keeps its size.
#include "ChartPages.h"
#include "PageRenderer.h"
#include "PageSheet.h"
#include "RecordingCanvas.h"
#include "ZoneFixture.h"

namespace {

class PdfLabelFit : public ZoneFixture<const char*> {
protected:
    void SetUp() override { Use("America/Vancouver", GetParam()); }
};

TEST_P(PdfLabelFit, EveryLabelOfAYearEndsBeforeTheLine)
{
    const auto pages = ChartPages::BuildPages(
        QDate(2022, 1, 1).startOfDay(), QDate(2022, 12, 31).startOfDay(), [](int64_t) { return int64_t { 17 }; });
    for (const ChartPages::Page& page : pages) {
        RecordingCanvas canvas;
        PageRenderer::Draw(PageSheets::SheetOf(page), canvas);
        for (const DrawCall& text : canvas.Of(DrawCall::Text)) {
            if (text.x != 17) {
                ASSERT_EQ(text.fontSize, text.y == 35 ? 10 : 12) << text.text; // headings, caption, numbers
                continue;
            }
            size_t characters = 0;
            for (const unsigned char byte : text.text)
                characters += (byte & 0xC0) != 0x80;
            // Menlo and its stand-ins advance 1233/2048 em for every character.
            const double right = 17 + static_cast<double>(characters) * text.fontSize * 1233.0 / 2048.0;
            ASSERT_LE(right, 135.01) << text.text << " at " << text.fontSize;
            ASSERT_GE(text.fontSize, 10.5) << text.text;
            if (characters <= 16) {
                ASSERT_EQ(text.fontSize, 12) << text.text; // a label that fits keeps the size
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, PdfLabelFit, testing::ValuesIn(Zones::kLocales),
    [](const auto& info) { return Zones::Identifier(info.param); });

} // namespace
