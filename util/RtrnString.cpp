/*
 * Path and file-name helpers built on PathText::SplitAtSlashes. rsCorrectFileName runs in
 * localGuard and the others in centralGuard.
 */
#include "RtrnString.h"

#include "Guard.h"
#include "PathText.h"
#include "Utf8.h"

#include <algorithm>
#include <vector>

namespace RtrnString {

std::string rsCorrectFileName(const std::string& name, int64_t maxLength)
{
    return localGuard(Place::moduleMethod("RtrnString", "rsCorrectFileName"), [&] {
        std::string corrected = name;
        std::replace_if(
            corrected.begin(), corrected.end(), [](char c) { return c == ':' || c == '/' || c == ' '; }, '_');
        // A negative maxLength is clamped to 0 before the cast, so it cannot wrap to a huge size_t
        // and instead gives an empty name.
        return Utf8::FirstCharacters(corrected, static_cast<size_t>(std::max<int64_t>(maxLength, 0)));
    });
}

std::string rsOnlyFileName(const std::string& path)
{
    return centralGuard(
        Place::moduleMethod("RtrnString", "rsOnlyFileName"), [&] { return PathText::SplitAtSlashes(path).back(); });
}

std::string rsParentFolderPath(const std::string& path)
{
    return centralGuard(Place::moduleMethod("RtrnString", "rsParentFolderPath"), [&] {
        std::vector<std::string> pieces = PathText::SplitAtSlashes(path);
        // The split always yields at least one piece, so pop_back always has a piece to remove.
        pieces.pop_back();
        std::string parent = "/";
        for (const std::string& piece : pieces) {
            // Empty pieces are skipped, so "a//b/c" gives "/a/b/".
            if (!piece.empty())
                parent += piece + "/";
        }
        return parent;
    });
}

} // namespace RtrnString
