/*
 * Reads the process's resident set from /proc/self/status and its heap in use from the C library's
 * mallinfo2.
 */
#include "ProcessMemory.h"

#include <malloc.h>

#include <fstream>
#include <sstream>
#include <string>

std::optional<std::int64_t> ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind at position 0 is a prefix test; a line such as "VmRSS:   1234 kB" yields 1234.
        if (line.rfind("VmRSS:", 0) != 0) continue;
        std::istringstream fields(line.substr(6));
        std::int64_t kib = 0;
        if (fields >> kib) return kib;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::int64_t> HeapInUseKiB() {
#if defined(__SANITIZE_ADDRESS__)
    return std::nullopt;
#else
    const struct mallinfo2 info = mallinfo2();
    // uordblks counts bytes in use in the arenas and hblkhd counts bytes in mmapped blocks; their
    // sum is divided by 1024.
    return static_cast<std::int64_t>((info.uordblks + info.hblkhd) / 1024);
#endif
}
