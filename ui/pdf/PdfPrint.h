// The "Print PDF" command: asks for a range of days, points the main
// window's grid at its first day and writes the hourly chart numbers to the
// Desktop as PDF files of at most 28 days each; once they are all saved, a
// desktop notification says how many and where.
#pragma once

class PdfPrintHost;

namespace PdfPrint {

// Action handler of the main window's pbPrint button. Cancel in the date
// range dialog writes nothing and changes nothing. A failure (no Desktop, a
// failed save) ends the run at that page and goes to the central report;
// pages already saved stay.
void pbPrint_Action(PdfPrintHost& host);

} // namespace PdfPrint
