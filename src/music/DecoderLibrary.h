#pragma once
// Finding, loading and binding the decoder library "mpegdll.so" (its interface: mpegdll.h).
#include <optional>
#include <string>
#include <vector>

#include "SharedLibrary.h"
#include "mpegdll.h"

inline constexpr const char* kDecoderLibraryName = "mpegdll.so";

// The 19 exports, bound by name.
struct TDecoderExports {
    MpegInitFn init = nullptr;
    MpegDeinitFn deinit = nullptr;
    MpegOpenFn Open = nullptr;
    MpegPauseFn Pause = nullptr;
    MpegStopFn Stop = nullptr;
    MpegPlayFn Play = nullptr;
    MpegRestartFn Restart = nullptr;
    MpegSetPriorityFn SetPriority = nullptr;
    MpegSetOutputDeviceFn SetOutputDevice = nullptr;
    MpegCloseFn Close = nullptr;
    MpegGetPlayerModeFn GetPlayerMode = nullptr;
    MpegGetCurrentPosFn GetCurrentPos = nullptr;
    MpegGetLengthFn GetLength = nullptr;
    MpegLastErrorFn LastError = nullptr;
    MpegGetFrequencyFn GetFrequency = nullptr;
    MpegGetBitrateFn GetBitrate = nullptr;
    MpegGetLayerFn GetLayer = nullptr;
    MpegResetPlayerModeFn ResetPlayerMode = nullptr;
    MpegSeekFn Seek = nullptr;
};

// The files tried, in order, for a library folder setting. An empty folder gives the
// program's own folder, then the bare name for the system's library search. A folder gets a
// "/" before the name unless it ends with one; a relative folder is taken from the program's
// folder. The current folder is never searched.
[[nodiscard]] std::vector<std::string> DecoderLibraryCandidates(const std::string& pathToDll,
                                                                const std::string& programFolder);

// The folder of the running executable, ending with "/"; empty when unknown.
[[nodiscard]] std::string ProgramFolder();

// The first candidate that loads; nothing loaded when none does.
[[nodiscard]] SharedLibrary LoadDecoderLibrary(const std::string& pathToDll);

// Binds every export; std::nullopt when any is missing.
[[nodiscard]] std::optional<TDecoderExports> BindDecoderExports(const SharedLibrary& library);
