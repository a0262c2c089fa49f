/*
 * Makes failed writes to standard output count as failures. HoldClosedStreams fills closed
 * standard descriptors with /dev/null at start-up. CheckedBuffer collects output in a fixed array
 * and writes it to its descriptor on overflow, on sync and on destruction, remembering the first
 * error. CheckedStatus then turns that error into exit status 1 once the answer has been flushed.
 */
#include "StandardOutput.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace StandardOutput {

void HoldClosedStreams()
{
    for (const int fd : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO }) {
        // Skips a descriptor that is open, and one whose check failed for any reason other than
        // EBADF.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() takes the lowest free number, which is this one.
        const int held = ::open("/dev/null", O_RDONLY);
        // If open failed, nothing is held. If it landed on another number, dup2 moves it onto fd.
        if (held >= 0 && held != fd) {
            ::dup2(held, fd);
            ::close(held);
        }
    }
}

CheckedBuffer::CheckedBuffer(int fd)
    : fd_(fd)
{
    setp(bytes_.data(), bytes_.data() + bytes_.size());
}

CheckedBuffer::~CheckedBuffer()
{
    drain();
}

bool CheckedBuffer::drain()
{
    const char* at = pbase();
    // Once error_ is set the loop no longer runs, and the reset below throws away whatever was
    // buffered.
    while (error_ == 0 && at < pptr()) {
        const ssize_t written = ::write(fd_, at, static_cast<size_t>(pptr() - at));
        if (written < 0 && errno == EINTR)
            continue;
        // A write that returns 0 is recorded as EIO, so the loop cannot spin forever.
        if (written <= 0)
            error_ = written < 0 ? errno : EIO;
        else
            at += written;
    }
    setp(bytes_.data(), bytes_.data() + bytes_.size());
    return error_ == 0;
}

CheckedBuffer::int_type CheckedBuffer::overflow(int_type c)
{
    if (!drain())
        return traits_type::eof();
    // The character that triggered the overflow goes into the buffer, which has just been emptied.
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    return traits_type::not_eof(c);
}

int CheckedBuffer::sync()
{
    return drain() ? 0 : -1;
}

int CheckedStatus(int status, std::ostream& out, const CheckedBuffer& buffer, std::ostream& err)
{
    out.flush();
    if (buffer.Error() == 0 && out)
        return status;
    err << "korvale-current: cannot write the answer to standard output: "
        << std::strerror(buffer.Error() ? buffer.Error() : EIO) << "\n";
    return 1;
}

} // namespace StandardOutput
