// Standard output as a command's answer: an answer that could not be written
// (a full disk, a closed stream) is a failure, never a silent success.
#pragma once

#include <array>
#include <ostream>
#include <streambuf>

namespace StandardOutput {

// Before anything is opened: a standard stream the caller closed gets a
// read-only /dev/null in its place, so no file the program opens takes its
// number and a write to it fails as a write to a closed stream would.
void HoldClosedStreams();

// A buffer over a file descriptor that keeps the reason of the first write
// that failed; what follows a failure is dropped.
class CheckedBuffer : public std::streambuf {
public:
    explicit CheckedBuffer(int fd);
    ~CheckedBuffer() override;
    CheckedBuffer(const CheckedBuffer&) = delete;
    CheckedBuffer& operator=(const CheckedBuffer&) = delete;

    // The errno of the first failed write; 0 while every write succeeded.
    int Error() const { return error_; }

protected:
    int_type overflow(int_type c) override;
    int sync() override;

private:
    bool drain();

    int fd_;
    int error_ = 0;
    std::array<char, 8192> bytes_ {};
};

// After the answer: flushes `out` (writing through `buffer`) and returns
// `status`, or 1 with a one-line message on `err` when any part of the
// answer was not written.
int CheckedStatus(int status, std::ostream& out, const CheckedBuffer& buffer, std::ostream& err);

} // namespace StandardOutput
