// The folder --output names: an existing folder, or a new one in an existing
// folder, created only once the request has been found sound.
#pragma once

#include <string>

namespace OutputFolder {

// `given` without trailing slashes ("/" stays "/"); a UsageError when it is
// neither a folder nor a free name in a folder.
std::string Checked(const std::string& given);

// Creates `folder` when it does not exist yet; throws std::system_error.
void Create(const std::string& folder);

} // namespace OutputFolder
