// The atlas the user pointed the program at, remembered between runs in
// $XDG_CONFIG_HOME/korvale-current/atlas.json (else ~/.config/...): the
// file's path and fingerprint, its page count, the charts found in its text
// and the user's marks. The file is replaced whole or not at all. When the
// atlas PDF has changed or gone, the index is dropped from the settings
// (the path stays, for the next choice) and the user is told why.
#pragma once

#include "AtlasFingerprint.h"
#include "AtlasIndex.h"

#include <optional>
#include <string>
#include <vector>

struct RememberedAtlas {
    std::string path;
    AtlasFingerprint fingerprint;
    int pageCount = 0;
    AtlasIndex::PagesByChart found;
    AtlasIndex::PagesByChart marks;

    // Every chart with its pages (AtlasIndex::Resolve).
    std::vector<AtlasIndex::ChartPages> Charts() const;
};

namespace AtlasSettings {

// The settings file.
std::string File();

struct Loaded {
    std::optional<RememberedAtlas> atlas; // present when the index is usable
    std::string problem; // when absent: why, in a line for the user
    std::string lastPath; // the atlas last chosen, if any, usable or not
};

// Reads the settings and checks the atlas file against its fingerprint;
// drops the index when the file changed or is gone (rewriting the settings).
Loaded Load();

// Replaces the settings with `atlas`. False, with the reason in `error`,
// when the file could not be written; the previous settings stay then.
bool Save(const RememberedAtlas& atlas, std::string& error);

} // namespace AtlasSettings
