/*
 * Copies each input into a close-on-exec memory file and names it by a /proc/self/fd path that
 * lasts until the destructor closes the descriptor; MakeFixtureFolder creates a unique folder
 * under /tmp.
 */
#include "FuzzFile.h"

#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>

FuzzFile::FuzzFile(const std::uint8_t* data, std::size_t size) {
    fd_ = ::memfd_create("fuzz-input", MFD_CLOEXEC);
    if (fd_ < 0) std::abort();
    for (std::size_t done = 0; done < size;) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n <= 0) std::abort();
        done += static_cast<std::size_t>(n);
    }
    path_ = "/proc/self/fd/" + std::to_string(fd_);
}

FuzzFile::~FuzzFile() { ::close(fd_); }

std::string MakeFixtureFolder(const char* name) {
    std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
    // mkdtemp fills in the six X characters in place, so the pattern's own buffer is passed and
    // then returned.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern + "/";
}
