/*
 * Index opens the PDF, collects every page's text, and records the path, fingerprint, page count
 * and the charts the labels name. KeepMarks then carries over marks from a remembered atlas when
 * it is the same file, unchanged.
 */
#include "AtlasIndexing.h"

#include "AtlasPdf.h"

#include <filesystem>

namespace AtlasIndexing {

RememberedAtlas Index(const std::string& path)
{
    const std::optional<AtlasFingerprint> print = AtlasFingerprint::Of(path);
    // The PDF is opened before the fingerprint is tested, so when both would fail, AtlasPdf's more
    // specific reason is the one thrown.
    const AtlasPdf pdf(path);
    if (!print)
        throw AtlasFileError("cannot read " + path);
    std::vector<std::string> texts;
    for (int page = 1; page <= pdf.PageCount(); ++page)
        texts.push_back(pdf.PageText(page));
    RememberedAtlas atlas;
    // Made absolute and normalised, so "maps/../atlas.pdf" and "atlas.pdf" compare equal in
    // KeepMarks. Symbolic links are not resolved.
    atlas.path = std::filesystem::absolute(path).lexically_normal().string();
    atlas.fingerprint = *print;
    atlas.pageCount = pdf.PageCount();
    atlas.found = AtlasIndex::FoundInTexts(texts);
    return atlas;
}

void KeepMarks(RememberedAtlas& fresh, const std::optional<RememberedAtlas>& previous)
{
    if (!previous || previous->path != fresh.path || !(previous->fingerprint == fresh.fingerprint))
        return;
    for (const auto& [chart, pages] : previous->marks)
        fresh.marks.emplace(chart, pages); // keeps fresh's own
}

bool NothingToGoOn(const RememberedAtlas& atlas)
{
    return atlas.found.empty() && atlas.marks.empty();
}

} // namespace AtlasIndexing
