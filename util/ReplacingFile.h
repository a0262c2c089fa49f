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

    // Makes the new content the file at `target`, a path in the same folder,
    // only when no file or folder holds that name, without a moment in which
    // another writer could take it between look and rename. False when the
    // name is taken; the content then waits for another name. Throws
    // std::system_error on any other failure.
    bool CommitIfFree(const std::string& target);

    const std::string& TemporaryPath() const { return temporary_; }

private:
    void discard() noexcept;
    // Flushes the content to disk and closes it, once.
    void finishWriting();
    void committed(const std::string& target) noexcept;

    std::string path_;
    std::string temporary_;
    int fd_ = -1;
};
