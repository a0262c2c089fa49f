// Writes a file so that readers only ever see the old file or the complete
// new one: bytes go to a hidden temporary file in the same folder, which
// Commit() flushes to disk and renames over the target. Dropped without a
// Commit(), or after a failure, the temporary file is removed.
#pragma once

#include <cstddef>
#include <string>

class ReplacingFile {
public:
    // Creates the temporary file beside `path`; throws std::system_error
    // when the folder cannot take it.
    explicit ReplacingFile(std::string path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Throws std::system_error on a failed write.
    void Write(const void* data, size_t length);

    // Makes the new content the file at `path`; throws std::system_error.
    void Commit();

    const std::string& TemporaryPath() const { return temporary_; }

private:
    void discard() noexcept;

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};
