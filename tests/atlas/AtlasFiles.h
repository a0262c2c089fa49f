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

    std::string Text() const { return path("atlas.pdf"); }
    std::string Images() const { return path("scanned-atlas.pdf"); }
    std::string Truncated() const { return path("truncated.pdf"); }
    std::string TextFile() const { return path("notes.pdf"); }
    std::string Encrypted() const { return path("locked.pdf"); }
    std::string OtherBook() const { return path("tide-tables.pdf"); }
    std::string Missing() const { return path("no-such-atlas.pdf"); }
    std::filesystem::path Folder() const { return folder_; }

private:
    AtlasFiles()
    {
        folder_ = std::filesystem::temp_directory_path() / ("korvale-atlases-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        AtlasMaker::WriteTextAtlas(Text());
        AtlasMaker::WriteImageAtlas(Images());
        AtlasMaker::WriteTruncated(Truncated());
        AtlasMaker::WriteTextFile(TextFile());
        AtlasMaker::WriteEncrypted(Encrypted());
        AtlasMaker::WriteOtherBook(OtherBook());
    }
    ~AtlasFiles()
    {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string path(const char* name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};
