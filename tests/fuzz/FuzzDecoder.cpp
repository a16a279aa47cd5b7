// The decoder library on arbitrary bytes in stream mode, read from memory: open (which reads
// up to the first frame), the length, a seek, and a whole play into a WAVE file that is
// thrown away.
#include "mpegdll.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

// Read cursor over the fuzz input, shared by the callbacks; pos stays within 0..size because Read
// clamps and Seeked refuses targets outside.
struct Stream {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

// Reports the stream as seekable and stores the component pointer as the context.
void Opened(void* component, unsigned char* nonseekable, void** context) {
    *nonseekable = 0;
    *context = component;
}
void Closed(void*, void*) {}
void Restarted(void* component, void*, unsigned char* res) {
    static_cast<Stream*>(component)->pos = 0;
    *res = 1;
}
// Copies at most what is left, so at the end it reports 0 bytes with success rather than an error.
void Read(void* component, void*, void* buffer, std::uint32_t count, std::uint32_t* got, unsigned char* res) {
    auto* s = static_cast<Stream*>(component);
    const std::size_t n = std::min<std::size_t>(count, s->size - s->pos);
    if (n > 0) std::memcpy(buffer, s->data + s->pos, n);
    s->pos += n;
    *got = static_cast<std::uint32_t>(n);
    *res = 1;
}
// Method 0 counts from the start, 1 from the current position, any other from the end; with size
// 100 and pos 40, method 1 and bytes -50 give -10, which is refused.
void Seeked(void* component, void*, std::int32_t bytes, std::uint32_t method, std::int32_t* res) {
    auto* s = static_cast<Stream*>(component);
    const long base = method == 0 ? 0 : method == 1 ? long(s->pos) : long(s->size);
    const long target = base + bytes;
    if (target < 0 || target > long(s->size)) {
        *res = -1;
        return;
    }
    s->pos = std::size_t(target);
    *res = std::int32_t(target);
}
void Sized(void* component, void*, std::int32_t* res) { *res = std::int32_t(static_cast<Stream*>(component)->size); }

// Aborts on a missing symbol, so a broken library stops the fuzzer at once instead of calling
// through null.
template <class Fn>
Fn Get(void* library, const char* name) {
    void* symbol = ::dlsym(library, name);
    if (symbol == nullptr) std::abort();
    return reinterpret_cast<Fn>(symbol);
}

struct Library {
    void* handle = ::dlopen(MPEGDLL_FILE, RTLD_NOW | RTLD_LOCAL);
    MpegOpenFn open = Get<MpegOpenFn>(handle, "Open");
    MpegPlayFn play = Get<MpegPlayFn>(handle, "Play");
    MpegCloseFn close = Get<MpegCloseFn>(handle, "Close");
    MpegGetLengthFn length = Get<MpegGetLengthFn>(handle, "GetLength");
    MpegSeekFn seek = Get<MpegSeekFn>(handle, "Seek");
    MpegGetPlayerModeFn mode = Get<MpegGetPlayerModeFn>(handle, "GetPlayerMode");
    MpegSetOutputDeviceFn output = Get<MpegSetOutputDeviceFn>(handle, "SetOutputDevice");
};

// Loads and initialises the library once per process on first use; the object is never freed, so
// it stays valid for every later input.
Library& Dll() {
    static Library* library = [] {
        auto* l = new Library;
        if (Get<MpegInitFn>(l->handle, "init")() != 1) std::abort();
        return l;
    }();
    return *library;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Library& dll = Dll();
    Stream stream{data, size, 0};
    if (dll.open(nullptr, 1, Opened, Closed, Restarted, Read, Seeked, Sized, &stream) != 0) return 0;
    const std::int32_t length = dll.length();
    // Seeks to the middle only when a positive length was reported.
    if (length > 0) (void)dll.seek(length / 2);
    // Decoded output goes to a PCM file on /dev/null, so the whole play runs without a sound
    // device.
    dll.output(MPEG_DEVICE_PCMFILE, "/dev/null");
    unsigned char finished = 0;
    // The loop polls every 200 microseconds until finished is set or the mode leaves playing;
    // finished is loaded atomically because the play thread writes it.
    if (dll.play(0, 0, &finished) == 0) {
        // The play thread decodes at full speed into the file; a stuck one shows as a timeout.
        while (__atomic_load_n(&finished, __ATOMIC_ACQUIRE) == 0 && dll.mode() == MPEG_MODE_PLAYING)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    // Reached after any successful open, whether or not play started.
    dll.close();
    return 0;
}
