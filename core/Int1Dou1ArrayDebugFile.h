// Where Int1Dou1Array::DiskAllDebugMessage puts its file. The table sits
// below the date strings and the file utilities, so the program binds them
// here at start-up:
//
//     Int1Dou1ArrayDebugFile::Bind({RtrnDateString::rsAlphaDateTime, FileTools::CreateFolderOnDesktop,
//                                   RtrnString::rsCorrectFileName, AtomicFile::WriteText});
//
// Until then the dump says it cannot name its file and writes nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Int1Dou1ArrayDebugFile {

struct Services {
    // A stamp of the present moment in one of the time-stamp layouts (the dump asks for 10).
    std::function<std::string(int64_t layout)> alphaDateTime;
    // The path of the named folder on the Desktop, created when missing;
    // nullopt when there is none to be had.
    std::function<std::optional<std::string>(const std::string& name)> createFolderOnDesktop;
    // The name made valid for a file and cut to maxLength characters.
    std::function<std::string(const std::string& name, int64_t maxLength)> correctFileName;
    // Creates or replaces the file with exactly `text`, whole or not at all
    // (a temporary file in the same folder, then a rename); false on failure.
    std::function<bool(const std::filesystem::path& path, std::string_view text)> writeText;

    bool complete() const { return alphaDateTime && createFolderOnDesktop && correctFileName && writeText; }
};

void Bind(Services services);
const Services& Bound();

// Binds `services` for the lifetime of this object, then restores the previous ones.
class ScopedBinding {
public:
    explicit ScopedBinding(Services services);
    ~ScopedBinding();
    ScopedBinding(const ScopedBinding&) = delete;
    ScopedBinding& operator=(const ScopedBinding&) = delete;

private:
    Services previous_;
};

} // namespace Int1Dou1ArrayDebugFile
