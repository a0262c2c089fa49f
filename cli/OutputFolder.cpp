/*
 * Validates and creates the folder that --output names. Checked strips trailing slashes and
 * accepts either an existing folder or an unused name whose parent folder exists; anything else
 * raises a usage error. Create makes that folder later, after the rest of the request has passed
 * its checks.
 */
#include "OutputFolder.h"

#include "ArgumentEcho.h"
#include "CommandErrors.h"

#include <filesystem>
#include <system_error>

namespace OutputFolder {

namespace fs = std::filesystem;

std::string Checked(const std::string& given)
{
    std::string folder = given;
    // The size() > 1 test keeps "/" as it is, while "out//" becomes "out".
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    std::error_code error;
    if (fs::is_directory(folder, error))
        return folder;
    const fs::path parent = fs::path(folder).parent_path();
    // symlink_status also treats a dangling symlink as taken. A bare name such as "pages" has an
    // empty parent, so the current folder is checked in its place.
    const bool free = !folder.empty() && !fs::exists(fs::symlink_status(folder, error))
        && fs::is_directory(parent.empty() ? fs::path(".") : parent, error);
    if (!free)
        throw CommandLine::UsageError("--output '" + ArgumentEcho::Echoed(given) + "' is not a folder");
    return folder;
}

void Create(const std::string& folder)
{
    std::error_code error;
    if (fs::is_directory(folder, error))
        return;
    // A folder that appears between the two checks counts as success. When create_directory fails
    // without setting an error, the path exists but is not a folder, so not_a_directory is
    // reported.
    if (!fs::create_directory(folder, error) && !fs::is_directory(folder))
        throw std::system_error(error ? error : std::make_error_code(std::errc::not_a_directory),
            "Cannot create the folder " + folder + " for the PDF pages");
}

} // namespace OutputFolder
