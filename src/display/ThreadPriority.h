#pragma once
// Gives the calling thread (the animation thread) the scheduling priority the control asks for.
// Lowering always works; raising may need privileges the program lacks, and then the thread
// stays at the normal level. posix/ and win32/ each implement this once.
#include "Zelvoscreen.h"

void ApplyThreadPriority(TThreadPriority priority);
