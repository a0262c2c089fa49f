#include "PdfPrint.h"

#include "ChartTablePdf.h"
#include "FileTools.h"
#include "Guard.h"
#include "PdfPrintHost.h"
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

        ChartTablePdf::WritePages(
            host.dateFirstRange, host.dateLastRange, ChartTablePdf::ProgramOptions(FileTools::DesktopFolder()));
    });
}

} // namespace PdfPrint
