// The library's exported C functions; see mpegdll.h for their contract.
#define MPEGDLL_BUILDING 1
#include "mpegdll.h"

#include "DecoderPlayer.h"

namespace {
// Never destroyed: a program may still call the library from its own exit-time cleanup,
// after this library's static objects would be gone. "deinit" is the way to stop it.
DecoderPlayer& ThePlayer() {
    static DecoderPlayer* const player = new DecoderPlayer;
    return *player;
}
}  // namespace

extern "C" {

int32_t init(void) { return ThePlayer().Init(); }
void deinit(void) { ThePlayer().Deinit(); }

int32_t Open(const char* fileName, int32_t fromStream, MpegOpenStreamProc openProc,
             MpegCloseStreamProc closeProc, MpegRestartStreamProc restartProc,
             MpegReadStreamProc readProc, MpegSeekStreamProc seekProc,
             MpegGetStreamSizeProc sizeProc, void* component) {
    const StreamCallbacks callbacks{openProc, closeProc, restartProc, readProc, seekProc, sizeProc};
    return ThePlayer().Open(fileName, fromStream != 0, callbacks, component);
}

int32_t Pause(int32_t resume) { return ThePlayer().Pause(resume != 0); }
int32_t Stop(void) { return ThePlayer().Stop(); }
int32_t Play(int32_t startPos, int32_t endPos, unsigned char* finished) {
    return ThePlayer().Play(startPos, endPos, finished);
}
int32_t Restart(void) { return ThePlayer().Restart(); }
int32_t SetPriority(int32_t level) { return ThePlayer().SetPriority(level); }
int32_t SetOutputDevice(int32_t device, const char* outFileName) {
    return ThePlayer().SetOutputDevice(device, outFileName);
}
int32_t Close(void) { return ThePlayer().Close(); }
int32_t GetPlayerMode(void) { return ThePlayer().GetPlayerMode(); }
int32_t GetCurrentPos(void) { return ThePlayer().GetCurrentPos(); }
int32_t GetLength(void) { return ThePlayer().GetLength(); }
int32_t LastError(void) { return ThePlayer().LastError(); }
int32_t GetFrequency(void) { return ThePlayer().GetFrequency(); }
int32_t GetBitrate(void) { return ThePlayer().GetBitrate(); }
int32_t GetLayer(void) { return ThePlayer().GetLayer(); }
int32_t ResetPlayerMode(void) { return ThePlayer().ResetPlayerMode(); }
int32_t Seek(int32_t pos) { return ThePlayer().Seek(pos); }

}  // extern "C"
