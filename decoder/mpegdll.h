#ifndef MPEGDLL_H
#define MPEGDLL_H
/*
 * The MPEG audio decoder library "mpegdll.so": 19 plain C functions that the MPEG player
 * component binds by name at run time. One stream at a time per process; playback runs on
 * the library's own thread and "Play" returns at once.
 *
 * Units
 *   Positions and lengths ("Play" range, "GetCurrentPos", "GetLength", "Seek") are
 *   milliseconds from the start of the stream. An end position of 0 or less means "to the
 *   end of the stream". "GetFrequency" answers Hz, "GetBitrate" kbit/s, "GetLayer" 1..3.
 *
 * Results
 *   Every call first clears the error code and then sets it when it fails; "LastError"
 *   answers the code of the last call (MPEG_ERR_* below; 0 = none). Calls whose result the
 *   component ignores answer 0 on success and the error code on failure. "init" answers 1
 *   when the library is ready, 0 otherwise. Every call except "init" fails with
 *   MPEG_ERR_INTERNAL until "init" succeeded.
 *
 * Output devices ("SetOutputDevice", used by the next "Play" or "Restart")
 *   MPEG_DEVICE_DEFAULT (0): the default sound output, tried as PulseAudio, then ALSA, then
 *     OSS. A machine without sound fails at once with MPEG_ERR_OUTPUT.
 *   MPEG_DEVICE_PCMFILE (2): the decoded sound is written to the named file as a RIFF WAVE
 *     file: 16-bit signed little-endian PCM at the stream's own sample rate and channel
 *     count. The header's sizes are completed when the play ends or is stopped. An empty or
 *     missing name fails with MPEG_ERR_OUTPUT.
 *   Tests only: when the environment variable ZELVO_TEST_AUDIO_DRIVER is set and not
 *   empty, device 0 uses that list of libout123 drivers instead. Its driver "test" discards
 *   the sound; the library then paces the play to real time, so a stream lasts as long as
 *   it would on a sound card.
 *
 * Player modes ("GetPlayerMode"): MPEG_MODE_*.
 *
 * Stream mode ("Open" with stream flag 1): the library reads through the six callbacks,
 * each called with the component pointer given to "Open" as first argument, on the
 * library's own thread while playing. The byte count of a seek is relative to the move
 * method (0 from the start, 1 from the current position, 2 from the end) and the result is
 * the new position from the start, -1 on failure. A null seek callback, or a stream whose
 * open callback reports it non-seekable, makes "Seek" fail with MPEG_ERR_NONSEEKABLE; its
 * "Restart" asks the restart callback to rewind it.
 *
 * The finished flag: "Play" receives the address of one byte that the library sets to 1,
 * from its own thread, when the play reaches its end (not when it is stopped). The address
 * stays in use until the next "Play", "Close" or "deinit"; "Restart" reuses it. Readers on
 * other threads should load it atomically.
 */
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    MPEG_ERR_NONE = 0,
    MPEG_ERR_INTERNAL = 1,
    MPEG_ERR_MODE = 2,
    MPEG_ERR_INPUT = 3,
    MPEG_ERR_NONSEEKABLE = 4,
    MPEG_ERR_OUTPUT = 5
};

enum {
    MPEG_MODE_CLOSED = 0,   /* nothing opened */
    MPEG_MODE_STOPPED = 1,  /* opened, not playing */
    MPEG_MODE_PAUSED = 2,
    MPEG_MODE_PLAYING = 3,
    MPEG_MODE_FINISHED = 4  /* played to the end; "ResetPlayerMode" makes it STOPPED */
};

enum { MPEG_DEVICE_DEFAULT = 0, MPEG_DEVICE_PCMFILE = 2 };

/* Booleans passed by address are one byte, 0 or 1. */
typedef void (*MpegOpenStreamProc)(void* component, unsigned char* nonseekable, void** context);
typedef void (*MpegCloseStreamProc)(void* component, void* context);
typedef void (*MpegRestartStreamProc)(void* component, void* context, unsigned char* res);
typedef void (*MpegReadStreamProc)(void* component, void* context, void* buffer,
                                   uint32_t bytesToRead, uint32_t* bytesRead, unsigned char* res);
typedef void (*MpegSeekStreamProc)(void* component, void* context, int32_t numBytes,
                                   uint32_t moveMethod, int32_t* res);
typedef void (*MpegGetStreamSizeProc)(void* component, void* context, int32_t* res);

/* The exports' types, for binding them by name. */
typedef int32_t (*MpegInitFn)(void);
typedef void (*MpegDeinitFn)(void);
typedef int32_t (*MpegOpenFn)(const char* fileName, int32_t fromStream, MpegOpenStreamProc openProc,
                              MpegCloseStreamProc closeProc, MpegRestartStreamProc restartProc,
                              MpegReadStreamProc readProc, MpegSeekStreamProc seekProc,
                              MpegGetStreamSizeProc sizeProc, void* component);
typedef int32_t (*MpegPauseFn)(int32_t resume);
typedef int32_t (*MpegStopFn)(void);
typedef int32_t (*MpegPlayFn)(int32_t startPos, int32_t endPos, unsigned char* finished);
typedef int32_t (*MpegRestartFn)(void);
typedef int32_t (*MpegSetPriorityFn)(int32_t level);
typedef int32_t (*MpegSetOutputDeviceFn)(int32_t device, const char* outFileName);
typedef int32_t (*MpegCloseFn)(void);
typedef int32_t (*MpegGetPlayerModeFn)(void);
typedef int32_t (*MpegGetCurrentPosFn)(void);
typedef int32_t (*MpegGetLengthFn)(void);
typedef int32_t (*MpegLastErrorFn)(void);
typedef int32_t (*MpegGetFrequencyFn)(void);
typedef int32_t (*MpegGetBitrateFn)(void);
typedef int32_t (*MpegGetLayerFn)(void);
typedef int32_t (*MpegResetPlayerModeFn)(void);
typedef int32_t (*MpegSeekFn)(int32_t pos);

#if defined(MPEGDLL_BUILDING)
#define MPEGDLL_API __attribute__((visibility("default")))

MPEGDLL_API int32_t init(void);
/* Stops and closes everything; "init" makes the library usable again. */
MPEGDLL_API void deinit(void);
MPEGDLL_API int32_t Open(const char* fileName, int32_t fromStream, MpegOpenStreamProc openProc,
                         MpegCloseStreamProc closeProc, MpegRestartStreamProc restartProc,
                         MpegReadStreamProc readProc, MpegSeekStreamProc seekProc,
                         MpegGetStreamSizeProc sizeProc, void* component);
/* resume: 0 pauses a playing stream, 1 resumes a paused one. */
MPEGDLL_API int32_t Pause(int32_t resume);
MPEGDLL_API int32_t Stop(void);
MPEGDLL_API int32_t Play(int32_t startPos, int32_t endPos, unsigned char* finished);
/* Plays the opened stream again from the start position of the last "Play". */
MPEGDLL_API int32_t Restart(void);
/* level: a thread priority level -15 (idle) .. 0 (normal) .. 15 (time critical); the playing
 * thread gets the matching nice value where the system allows it. */
MPEGDLL_API int32_t SetPriority(int32_t level);
MPEGDLL_API int32_t SetOutputDevice(int32_t device, const char* outFileName);
MPEGDLL_API int32_t Close(void);
MPEGDLL_API int32_t GetPlayerMode(void);
MPEGDLL_API int32_t GetCurrentPos(void);
/* 0 when unknown (a non-seekable stream of unknown size). */
MPEGDLL_API int32_t GetLength(void);
MPEGDLL_API int32_t LastError(void);
MPEGDLL_API int32_t GetFrequency(void);
MPEGDLL_API int32_t GetBitrate(void);
MPEGDLL_API int32_t GetLayer(void);
MPEGDLL_API int32_t ResetPlayerMode(void);
/* Moves the play position, also while playing. */
MPEGDLL_API int32_t Seek(int32_t pos);
#endif

#ifdef __cplusplus
}
#endif

#endif
