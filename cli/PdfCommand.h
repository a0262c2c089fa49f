// --pdf: the PDF pages of a range of days, written as the date range dialog
// followed by OK and the "Print PDF" command write them.
#pragma once

#include <QDate>

#include <ostream>
#include <string>

namespace PdfCommand {

// Checks the range against the days the dialog offers (CommandLine::Unavailable
// outside them), moves the last day on as the dialog does when it is less
// than two days after the first (saying so on `err` when that changes the
// day), creates `folder` when `createFolder` asks for it, then writes the
// pages into `folder`, printing each file's path on `out` once it is saved.
// No file is replaced: a page whose name is taken gets the next free one,
// and its line says so. A page that cannot be written raises; the pages
// before it stay.
void Write(const QDate& first, const QDate& last, const std::string& folder, bool createFolder, std::ostream& out,
    std::ostream& err);

} // namespace PdfCommand
