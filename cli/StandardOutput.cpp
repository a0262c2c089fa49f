#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace StandardOutput {

void HoldClosedStreams()
{
    for (const int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one.
        const int held = ::open("/dev/null", O_RDONLY);
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

int CheckedStatus(int status, std::ostream& out, std::FILE* file, std::ostream& err)
{
    errno = 0;
    out.flush();
    int error = errno;
    const bool streamFailed = !out;
    if (std::fflush(file) != 0 && error == 0)
        error = errno;
    if (!streamFailed && !std::ferror(file))
        return status;
    err << "korvale-current: cannot write the answer to standard output: " << std::strerror(error ? error : EIO)
        << "\n";
    return 1;
}

} // namespace StandardOutput
