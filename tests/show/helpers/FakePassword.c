/* Test-only stand-ins for the system's password libraries, built as PASSWORD.CPL (answering
 * FAKE_ANSWER) and MPR.DLL (appending its arguments to the file named by
 * ZELVO_FAKE_MPR_LOG). */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#ifndef FAKE_ANSWER
#define FAKE_ANSWER 1
#endif

int VerifyScreenSavePwd(uintptr_t window) {
    (void)window;
    return FAKE_ANSWER;
}

uint32_t PwdChangePasswordA(const char* provider, uintptr_t parent, uint32_t a, uint32_t b) {
    const char* log = getenv("ZELVO_FAKE_MPR_LOG");
    if (log) {
        FILE* f = fopen(log, "a");
        if (f) {
            fprintf(f, "%s %lu %u %u\n", provider, (unsigned long)parent, a, b);
            fclose(f);
        }
    }
    return 0;
}
