#pragma once
// Hands work from any thread to the main thread: the call runs later from the main thread's
// event loop, in the order posted. Without an application object nothing runs.
#include <functional>

void PostToMainThread(std::function<void()> call);

// True on the thread that runs the application's event loop.
[[nodiscard]] bool IsMainThread();
