// The test atlases, made once per test program in a temporary folder.
#pragma once

#include "AtlasMaker.h"

#include <filesystem>
#include <string>
#include <unistd.h>

class AtlasFiles {
public:
    static const AtlasFiles& Get()
    {
        static const AtlasFiles files;
        return files;
    }

    // Each file is drawn the first time it is asked for: a test program pays
    // only for the atlases it uses.
    std::string Text() const { return made("atlas.pdf", AtlasMaker::WriteTextAtlas); }
    std::string Images() const { return made("scanned-atlas.pdf", AtlasMaker::WriteImageAtlas); }
    std::string Truncated() const { return made("truncated.pdf", AtlasMaker::WriteTruncated); }
    std::string TextFile() const { return made("notes.pdf", AtlasMaker::WriteTextFile); }
    std::string Encrypted() const { return made("locked.pdf", AtlasMaker::WriteEncrypted); }
    std::string OtherBook() const { return made("tide-tables.pdf", AtlasMaker::WriteOtherBook); }
    std::string Missing() const { return (folder_ / "no-such-atlas.pdf").string(); }
    std::filesystem::path Folder() const { return folder_; }

private:
    AtlasFiles()
    {
        folder_ = std::filesystem::temp_directory_path() / ("korvale-atlases-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
    }
    ~AtlasFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string made(const char* name, void (*write)(const std::string&)) const
    {
        const std::string path = (folder_ / name).string();
        if (!std::filesystem::exists(path))
            write(path);
        return path;
    }

    std::filesystem::path folder_;
};
