// The word the program gives once "Print PDF" has saved its pages: a desktop
// notification that names how many files there are and their folder, and
// opens the folder when picked.
#pragma once

#include "DesktopNotice.h"

#include <string>
#include <vector>

namespace SavedPagesNotice {

// "PDF pages saved", "3 PDF files in /home/ann/Desktop" and an action that
// opens the folder.
DesktopNotice::Notice For(size_t fileCount, const std::string& folder);

// Sends the notice for `paths` saved in `folder`; nothing for no paths.
void Send(const std::vector<std::string>& paths, const std::string& folder);

} // namespace SavedPagesNotice
