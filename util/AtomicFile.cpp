/*
 * Both functions rely on ReplacingFile: it holds the temporary file, Commit renames it over the
 * target, and destroying it uncommitted removes the temporary; a system_error becomes false.
 */
#include "AtomicFile.h"

#include "ReplacingFile.h"

#include <system_error>

namespace AtomicFile {

namespace fs = std::filesystem;

bool WriteText(const fs::path& target, std::string_view bytes)
{
    try {
        ReplacingFile file(target.string());
        file.Write(bytes.data(), bytes.size());
        file.Commit();
        return true;
    } catch (const std::system_error&) {
        return false; // the temporary file is gone with `file`
    }
}

bool Replace(const fs::path& target, const std::function<bool(const fs::path& temp)>& writeTemp)
{
    try {
        ReplacingFile file(target.string());
        // A writer's false returns before Commit, so the target stays untouched.
        if (!writeTemp(file.TemporaryPath()))
            return false;
        file.Commit();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

} // namespace AtomicFile
