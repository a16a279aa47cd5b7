#pragma once
// A headless application object for the suites that need timers or main-thread calls, and a
// way to let its event loop run while a condition is awaited.
#include <functional>

// Creates the application object on first use; it lives until the process ends.
void EnsureTestApplication();

// Runs the event loop until done() or timeoutMs passed; answers done().
bool RunEventsUntil(const std::function<bool()>& done, int timeoutMs);

// Runs the event loop for durationMs.
void RunEventsFor(int durationMs);
