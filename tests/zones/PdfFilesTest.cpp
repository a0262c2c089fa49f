// Written PDF files in a few zones and locales, read back with pdftotext: one
// labelled row per calendar day, each label left of the date column's line.
#include "ChartTablePdf.h"
#include "PageSheet.h"
#include "TideCurrent.h"
#include "ZoneFixture.h"

#include <cmath>
#include <map>

namespace {

struct FileCase {
    const char* zone;
    const char* locale;
    QDate first;
    QDate last;
    std::vector<size_t> rowsPerFile;
};

void PrintTo(const FileCase& c, std::ostream* out)
{
    *out << c.zone << " " << c.locale << " " << c.first.toString(Qt::ISODate).toStdString();
}

// The row labels of a page: the words left of the line at x 137, by baseline.
std::map<int, std::vector<PdfTest::Word>> labelRows(const std::filesystem::path& pdf)
{
    std::map<int, std::vector<PdfTest::Word>> rows;
    for (const PdfTest::Word& w : PdfTest::Words(pdf))
        if (w.xMin < 137 && w.baseline > 45)
            rows[static_cast<int>(std::lround(w.baseline))].push_back(w);
    return rows;
}

class PdfFiles : public ZoneFixture<FileCase> {
protected:
    void SetUp() override { Use(GetParam().zone, GetParam().locale); }
    PdfTest::TempHome home;
};

TEST_P(PdfFiles, HoldOneLabelledRowPerDay)
{
    const FileCase& c = GetParam();
    int stamp = 0;
    const ChartTablePdf::Options options { home.Desktop().string(),
        [&stamp] { return "zones" + std::to_string(++stamp); },
        [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); } };
    const auto files = ChartTablePdf::WritePages(c.first.startOfDay(), c.last.startOfDay(), options);
    ASSERT_EQ(files.size(), c.rowsPerFile.size());

    QDate day = c.first;
    for (size_t f = 0; f < files.size(); ++f) {
        const auto rows = labelRows(files[f]);
        ASSERT_EQ(rows.size(), c.rowsPerFile[f]) << files[f];
        int r = 0;
        for (const auto& [baseline, words] : rows) {
            EXPECT_EQ(baseline, 55 + 20 * r) << day.toString(Qt::ISODate).toStdString();
            std::string text;
            double right = 0;
            for (const PdfTest::Word& w : words) {
                text += (text.empty() ? "" : " ") + w.text;
                right = std::max(right, w.xMax);
            }
            EXPECT_EQ(text, PageSheets::RowLabel(day.startOfDay()));
            EXPECT_LT(right, 137.0) << text << " runs over the date column's line";
            day = day.addDays(1);
            ++r;
        }
    }
    EXPECT_EQ(day, c.last.addDays(1));
}

INSTANTIATE_TEST_SUITE_P(Zones, PdfFiles,
    testing::Values(
        // Over the skipped midnight of 13 March.
        FileCase { "America/Havana", "en_US", { 2022, 3, 1 }, { 2022, 4, 5 }, { 28, 8 } },
        // Over the half-hour change of 3 April.
        FileCase { "Australia/Lord_Howe", "de_DE", { 2022, 3, 20 }, { 2022, 4, 16 }, { 28 } },
        FileCase { "Pacific/Kiritimati", "ja_JP", { 2022, 7, 1 }, { 2022, 7, 31 }, { 28, 3 } },
        // The longest labels: "juill.", "janv.", "févr.".
        FileCase { "America/Vancouver", "fr_CA", { 2022, 7, 1 }, { 2022, 7, 28 }, { 28 } },
        FileCase { "UTC", "fr_CA", { 2022, 1, 20 }, { 2022, 2, 16 }, { 28 } },
        FileCase { "America/St_Johns", "en_CA", { 2022, 10, 25 }, { 2022, 11, 21 }, { 28 } }),
    [](const auto& info) {
        return Zones::CaseName({ info.param.zone, info.param.locale });
    });

} // namespace
