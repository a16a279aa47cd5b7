#pragma once
// What the soak reports of its own memory: the resident set as the kernel counts it, and the
// bytes the allocator has handed out and not taken back.
#include <cstdint>
#include <optional>

// VmRSS of /proc/self/status, in KiB; nothing when the file or the line is missing.
[[nodiscard]] std::optional<std::int64_t> ResidentKiB();

// Bytes in use on the allocator's heap, in KiB (what is allocated, not what is mapped).
// Nothing under AddressSanitizer, whose allocator the C library does not see.
[[nodiscard]] std::optional<std::int64_t> HeapInUseKiB();
