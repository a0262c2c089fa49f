// Replacing a file so that readers see either the old content or the whole
// new content, never a half-written or emptied file: the new content goes to
// a hidden temporary file in the same folder, which is then renamed over the
// target. On failure the temporary file is removed and the target untouched.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace AtomicFile {

// Writes `bytes` as the whole content of `target`. False when anything failed.
bool WriteText(const std::filesystem::path& target, std::string_view bytes);

// For writers that want a file name (a PDF library, say): `writeTemp` fills
// the temporary file at the path it is given and returns true on success.
bool Replace(
    const std::filesystem::path& target, const std::function<bool(const std::filesystem::path& temp)>& writeTemp);

} // namespace AtomicFile
