// Windows threads take one of the system's seven priority levels, as the control names them.
#include "ThreadPriority.h"

#include <windows.h>

void ApplyThreadPriority(TThreadPriority priority) {
    static constexpr int kLevel[] = {THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL,
                                     THREAD_PRIORITY_NORMAL,       THREAD_PRIORITY_ABOVE_NORMAL,
                                     THREAD_PRIORITY_HIGHEST,      THREAD_PRIORITY_TIME_CRITICAL};
    SetThreadPriority(GetCurrentThread(), kLevel[priority <= tpTimeCritical ? priority : tpNormal]);
}
