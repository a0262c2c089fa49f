// Making the index of an atlas PDF: its fingerprint, then the text of every
// page, the charts the labels name, and the marks the user made earlier on
// the same file.
#pragma once

#include "AtlasSettings.h"

#include <optional>
#include <string>

namespace AtlasIndexing {

// Reads `path` whole. Throws AtlasFileError when it is not a readable PDF.
RememberedAtlas Index(const std::string& path);

// The marks of `previous` when it is the same file, unchanged; `fresh`'s own win.
void KeepMarks(RememberedAtlas& fresh, const std::optional<RememberedAtlas>& previous);

// True when the file has no chart label and no mark: not this atlas, or a
// scanned copy that needs two marks before it can be used.
bool NothingToGoOn(const RememberedAtlas& atlas);

} // namespace AtlasIndexing
