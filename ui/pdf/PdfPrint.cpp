#include "PdfPrint.h"

#include "ChartTablePdf.h"
#include "FileTools.h"
#include "Guard.h"
#include "PdfPrintHost.h"
#include "SavedPagesNotice.h"
#include "winDateRange.h"

namespace PdfPrint {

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

        const std::string desktop = FileTools::DesktopFolder();
        const auto saved = ChartTablePdf::WritePages(
            host.dateFirstRange, host.dateLastRange, ChartTablePdf::ProgramOptions(desktop));
        // Only once every page is saved; a failed page raises before this, to the report.
        SavedPagesNotice::Send(saved, desktop);
    });
}

} // namespace PdfPrint
