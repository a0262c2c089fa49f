/*
 * Scans with find from just past the previous slash, so "/a/" gives "", "a" and "".
 */
#include "PathText.h"

namespace PathText {

std::vector<std::string> SplitAtSlashes(const std::string& path)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1)
        pieces.push_back(path.substr(start, slash - start));
    pieces.push_back(path.substr(start));
    return pieces;
}

} // namespace PathText
