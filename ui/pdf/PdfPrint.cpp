#include "PdfPrint.h"

#include "ChartTablePdf.h"
#include "Guard.h"
#include "PdfPrintHost.h"
#include "RtrnDateString.h"
#include "StandardFolders.h"
#include "TideCurrent.h"
#include "winDateRange.h"

namespace PdfPrint {

namespace {

ChartTablePdf::Options desktopOptions()
{
    ChartTablePdf::Options options;
    options.folder = StandardFolders::Desktop();
    options.stamp = [] { return RtrnDateString::rsAlphaDateTime(4); };
    options.chartAt = [](int64_t minutes) { return TideCurrent::NumberChartCanada(minutes); };
    return options;
}

} // namespace

void pbPrint_Action(PdfPrintHost& host)
{
    centralGuard(Place::controlEvent("winMain", "pbPrint", "Action"), [&] {
        {
            winDateRange dialog(host, host.hostWindow());
            dialog.PrepareShow();
        }
        if (host.didCancelPDF)
            return;

        host.firstDateTime = host.dateFirstRange;
        host.UpdateListBox();

        ChartTablePdf::WritePages(host.dateFirstRange, host.dateLastRange, desktopOptions());
    });
}

} // namespace PdfPrint
