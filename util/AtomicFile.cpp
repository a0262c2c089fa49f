#include "AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace AtomicFile {

namespace fs = std::filesystem;

namespace {

fs::path folderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

// Opens a new, uniquely named hidden file beside the target. -1 on failure.
int openTemp(const fs::path& folder, fs::path& temp)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = folder / (".korvale-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Flushes the file to disk and closes it; the rename then publishes whole content.
bool syncAndClose(int fd)
{
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

bool syncPath(const fs::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd >= 0 && syncAndClose(fd);
}

bool publish(const fs::path& temp, const fs::path& target)
{
    if (std::rename(temp.c_str(), target.c_str()) != 0)
        return false;
    // Best effort: makes the rename itself durable.
    syncPath(folderOf(target));
    return true;
}

void discard(const fs::path& temp)
{
    std::error_code ignored;
    fs::remove(temp, ignored);
}

} // namespace

bool WriteText(const fs::path& target, std::string_view bytes)
{
    fs::path temp;
    const int fd = openTemp(folderOf(target), temp);
    if (fd < 0)
        return false;
    const bool written = writeAll(fd, bytes);
    if (syncAndClose(fd) && written && publish(temp, target))
        return true;
    discard(temp);
    return false;
}

bool Replace(const fs::path& target, const std::function<bool(const fs::path& temp)>& writeTemp)
{
    fs::path temp;
    const int fd = openTemp(folderOf(target), temp);
    if (fd < 0)
        return false;
    if (::close(fd) != 0) {
        discard(temp);
        return false;
    }
    try {
        if (writeTemp(temp) && syncPath(temp) && publish(temp, target))
            return true;
    } catch (...) {
        discard(temp);
        throw;
    }
    discard(temp);
    return false;
}

} // namespace AtomicFile
