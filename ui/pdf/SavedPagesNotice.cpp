/*
 * Builds the saved-pages notice from a file count and a folder, and sends it only when at least
 * one path was saved.
 */
#include "SavedPagesNotice.h"

namespace SavedPagesNotice {

DesktopNotice::Notice For(size_t fileCount, const std::string& folder)
{
    const QString where = QString::fromStdString(folder);
    // A count of 1 reads "1 PDF file"; any other count, 0 included, reads "%1 PDF files".
    const QString files = fileCount == 1 ? QStringLiteral("1 PDF file") : QStringLiteral("%1 PDF files").arg(fileCount);
    return { QStringLiteral("PDF pages saved"), files + QStringLiteral(" in ") + where, QStringLiteral("Open Folder"),
        QUrl::fromLocalFile(where) };
}

void Send(const std::vector<std::string>& paths, const std::string& folder)
{
    if (!paths.empty())
        DesktopNotice::Send(For(paths.size(), folder));
}

} // namespace SavedPagesNotice
