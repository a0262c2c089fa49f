#include "RtrnString.h"

#include "Guard.h"
#include "Utf8.h"

#include <algorithm>
#include <vector>

namespace RtrnString {

namespace {
std::vector<std::string> splitAtSlashes(const std::string& path)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        pieces.push_back(path.substr(start, slash - start));
    pieces.push_back(path.substr(start));
    return pieces;
}
} // namespace

std::string rsCorrectFileName(const std::string& name, int64_t maxLength)
{
    return localGuard(Place::moduleMethod("RtrnString", "rsCorrectFileName"), [&] {
        std::string corrected = name;
        std::replace_if(corrected.begin(), corrected.end(), [](char c) { return c == ':' || c == '/' || c == ' '; },
                        '_');
        return Utf8::FirstCharacters(corrected, static_cast<size_t>(std::max<int64_t>(maxLength, 0)));
    });
}

std::string rsOnlyFileName(const std::string& path)
{
    return centralGuard(Place::moduleMethod("RtrnString", "rsOnlyFileName"),
                        [&] { return splitAtSlashes(path).back(); });
}

std::string rsParentFolderPath(const std::string& path)
{
    return centralGuard(Place::moduleMethod("RtrnString", "rsParentFolderPath"), [&] {
        std::vector<std::string> pieces = splitAtSlashes(path);
        pieces.pop_back();
        std::string parent = "/";
        for (const std::string& piece : pieces) {
            if (!piece.empty())
                parent += piece + "/";
        }
        return parent;
    });
}

} // namespace RtrnString
