// Read only by the leak checker of a sanitizer build. The desktop libraries that Qt loads
// (the accessibility bus connection of libdbus, fontconfig's configuration) keep allocations
// for the life of the process; they are not leaks of this program, and without this every run
// of a sanitizer build would end with an error.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:libfontconfig.so\n"; }
