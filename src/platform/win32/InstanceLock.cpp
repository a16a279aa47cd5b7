// The named mutex of the system: the first instance creates it, every later one is told that
// it already existed.
#include "InstanceLock.h"

#include <windows.h>

namespace {

constexpr DWORD kLockRetryMs = 50;

}  // namespace

InstanceLock::InstanceLock(const std::string& place, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const HANDLE mutex = CreateMutexA(nullptr, FALSE, place.c_str());
        if (mutex == nullptr) return;  // Unavailable: run without the lock
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            handle_ = reinterpret_cast<std::intptr_t>(mutex);
            result_ = InstanceLockResult::Acquired;
            return;
        }
        CloseHandle(mutex);
        result_ = InstanceLockResult::HeldByAnotherInstance;
        if (std::chrono::steady_clock::now() >= deadline) return;
        Sleep(kLockRetryMs);
    }
}

// The handle is held until the process ends; closing it here ends that hold with the object,
// which in the program lives as long as the process.
InstanceLock::~InstanceLock() {
    if (result_ == InstanceLockResult::Acquired) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

std::string InstanceLockPath() { return InstanceMutexName; }
