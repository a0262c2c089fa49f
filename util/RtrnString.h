// File-name and path texts. Paths are native, "/"-separated.
#pragma once

#include <cstdint>
#include <string>

namespace RtrnString {

// Every ":", "/" and blank becomes "_"; then only the first `maxLength`
// characters remain.
std::string rsCorrectFileName(const std::string& name, int64_t maxLength);

// The last "/"-separated piece: the whole text without "/", "" after a final "/".
std::string rsOnlyFileName(const std::string& path);

// "/" followed by every non-empty piece but the last, each with a "/" after it:
// /u/a/Desktop/x.txt gives /u/a/Desktop/, x.txt gives /, /a/b/ gives /a/b/.
std::string rsParentFolderPath(const std::string& path);

} // namespace RtrnString
