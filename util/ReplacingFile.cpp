/*
 * Creates a hidden temporary file beside the target with O_EXCL and registers it with PendingPart
 * so a signal handler can unlink it. Write streams bytes into it, and finishWriting then fsyncs
 * and closes it. Commit renames it over the target, while CommitIfFree moves it only onto a name
 * that nobody holds. committed empties temporary_ and the PendingPart slot, so the destructor's
 * discard leaves the moved file alone. If anything throws before that point, discard closes and
 * unlinks the temporary file.
 */
#include "ReplacingFile.h"

#include "PendingPart.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <stdio.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

[[noreturn]] void fail(int error, const std::string& what)
{
    throw std::system_error(error, std::generic_category(), what);
}

std::string folderOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    // For "/x" the slash sits at 0, so one character is kept and the result is "/". A path without
    // any slash gives ".".
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

std::string nameOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string randomSuffix()
{
    // Seeded once per run. Each call then draws 8 characters from the 36 digits and letters.
    static std::mt19937_64 generator { std::random_device {}() };
    static constexpr char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    std::string suffix(8, '0');
    for (char& c : suffix)
        c = digits[generator() % 36];
    return suffix;
}

} // namespace

ReplacingFile::ReplacingFile(std::string path)
    : path_(std::move(path))
{
    // For "/d/f.txt" the temporary name becomes "/d/.f.txt.<8 chars>.part".
    const std::string stem = folderOf(path_) + "/." + nameOf(path_) + ".";
    // Only EEXIST leads to another name, with at most 100 tries. Any other open error throws at
    // once.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temporary_ = stem + randomSuffix() + ".part";
        // 0666 less the umask: the finished file gets the user's usual permissions.
        fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd_ < 0 && errno != EEXIST)
            fail(errno, "Cannot create a file in the folder " + folderOf(path_));
    }
    if (fd_ < 0)
        fail(EEXIST, "Cannot find a free temporary name beside " + path_);
    // Only a file this object created (O_EXCL) is ever removed on a signal.
    PendingPart::Track(temporary_.c_str());
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

void ReplacingFile::Write(const void* data, size_t length)
{
    const char* bytes = static_cast<const char*>(data);
    // write may take fewer bytes than asked for, so the pointer advances and the loop goes on.
    // EINTR retries the same bytes.
    while (length > 0) {
        const ssize_t written = ::write(fd_, bytes, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            fail(errno, "Cannot write " + path_);
        bytes += written;
        length -= static_cast<size_t>(written);
    }
}

void ReplacingFile::finishWriting()
{
    // A closed descriptor with a remaining name means an earlier CommitIfFree returned false or
    // failed after closing. An empty name means the file was already committed.
    if (fd_ < 0) {
        if (temporary_.empty())
            fail(EBADF, "Nothing to save for " + path_);
        return; // flushed and closed by an earlier attempt
    }
    // On any failure the destructor removes the temporary file.
    if (::fsync(fd_) != 0)
        fail(errno, "Cannot save " + path_);
    // fd_ becomes -1 before close, so discard never closes this descriptor a second time, even
    // when close fails.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0)
        fail(errno, "Cannot save " + path_);
}

void ReplacingFile::committed(const std::string& target) noexcept
{
    // Once the name is cleared, discard no longer unlinks the file, which now sits at the target.
    temporary_.clear();
    PendingPart::Clear();
    // Best effort: makes the rename itself durable.
    if (const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void ReplacingFile::Commit()
{
    finishWriting();
    if (::rename(temporary_.c_str(), path_.c_str()) != 0)
        fail(errno, "Cannot save " + path_);
    committed(path_);
}

bool ReplacingFile::CommitIfFree(const std::string& target)
{
    finishWriting();
    // RENAME_NOREPLACE checks the name and moves the file in one step, failing with EEXIST when
    // the name is taken.
    if (::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        committed(target);
        return true;
    }
    if (errno == EEXIST)
        return false;
    // EINVAL and ENOSYS mean the file system or kernel lacks RENAME_NOREPLACE. Any other error is
    // final.
    if (errno != EINVAL && errno != ENOSYS)
        fail(errno, "Cannot save " + target);
    // A file system without the no-replace rename: a hard link fails on a
    // taken name just the same.
    if (::link(temporary_.c_str(), target.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        fail(errno, "Cannot save " + target);
    }
    ::unlink(temporary_.c_str());
    committed(target);
    return true;
}

void ReplacingFile::discard() noexcept
{
    // Runs from the destructor. After a commit, temporary_ is empty and nothing is unlinked.
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
        PendingPart::Clear();
    }
}
