// A stand-in decoder library for the MPEG player's tests: it records every call and lets the
// test choose results and errors. Built twice: complete, and without "Seek"
// (FAKE_WITHOUT_SEEK) to be refused. The Fake* functions steer it.
#include <cstdint>
#include <map>
#include <string>

// Exports C-named entry points shaped like the decoder library's interface, plus Fake* controls
// that tests look up by name. Every decoder entry except LastError and the getters below it goes
// through Call, which logs the call and sets lastError from the failures map, so a test arms
// FakeFail first and reads FakeCallLog afterwards. Entries move the shared mode only on success
// and mostly return lastError; Play instead returns playResult and keeps the caller's flag pointer
// for FakeFinish to set. All state lives in file-level globals until FakeReset restores each of
// them.
#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
std::string callLog;
std::map<std::string, std::int32_t> failures;  // export name -> error code it leaves
// Overwritten on every logged call, so a failure armed with FakeFail applies to every later call
// of that name until FakeReset.
std::int32_t lastError = 0;
// 1 lets init succeed; FakeSetInitResult(0) makes it fail.
std::int32_t initResult = 1;
std::int32_t playResult = 0;
std::int32_t mode = 0;
// The flag the caller handed to Play; Close forgets it, so FakeFinish after Close writes nothing.
unsigned char* finished = nullptr;
std::int32_t lastDevice = -1;
std::string lastOutFile;
std::string lastOpenName;

// The log entry may carry arguments, but failures are looked up by bare name, so "Pause(0)" and
// "Pause(1)" share one armed code.
void Call(const std::string& entry, const std::string& name) {
    callLog += entry + " ";
    const auto failure = failures.find(name);
    lastError = failure != failures.end() ? failure->second : 0;
}
}  // namespace

EXPORT void FakeReset() {
    callLog.clear();
    failures.clear();
    lastError = 0;
    initResult = 1;
    playResult = 0;
    mode = 0;
    finished = nullptr;
    lastDevice = -1;
    lastOutFile.clear();
    lastOpenName.clear();
}
// Calls in order, separated by blanks, with arguments where they matter: "Pause(0)".
EXPORT const char* FakeCallLog() { return callLog.c_str(); }
EXPORT void FakeClearLog() { callLog.clear(); }
EXPORT void FakeFail(const char* name, std::int32_t code) { failures[name] = code; }
EXPORT void FakeSetInitResult(std::int32_t result) { initResult = result; }
EXPORT void FakeSetPlayResult(std::int32_t result) { playResult = result; }
// Ends the play as the decoder's thread would.
EXPORT void FakeFinish() {
    mode = 4;
    if (finished != nullptr) *finished = 1;
}
EXPORT std::int32_t FakeLastDevice() { return lastDevice; }
EXPORT const char* FakeLastOutFile() { return lastOutFile.c_str(); }
EXPORT const char* FakeLastOpenName() { return lastOpenName.c_str(); }

EXPORT std::int32_t init() {
    Call("init", "init");
    // A failed init with no armed code still reports error 1, so the caller never sees failure
    // with error 0.
    if (initResult == 0 && lastError == 0) lastError = 1;
    return initResult;
}
EXPORT void deinit() { Call("deinit", "deinit"); }
EXPORT std::int32_t Open(const char* fileName, std::int32_t fromStream, void*, void*, void*, void*,
                         void*, void*, void*) {
    Call("Open(" + std::to_string(fromStream) + ")", "Open");
    lastOpenName = fileName != nullptr ? fileName : "";
    // The mode moves only on success; a failed Open leaves the previous mode.
    if (lastError == 0) mode = 1;
    return lastError;
}
EXPORT std::int32_t Pause(std::int32_t resume) {
    Call("Pause(" + std::to_string(resume) + ")", "Pause");
    if (lastError == 0) mode = resume != 0 ? 3 : 2;
    return lastError;
}
EXPORT std::int32_t Stop() {
    Call("Stop", "Stop");
    if (lastError == 0) mode = 1;
    return lastError;
}
EXPORT std::int32_t Play(std::int32_t startPos, std::int32_t endPos, unsigned char* flag) {
    Call("Play(" + std::to_string(startPos) + "," + std::to_string(endPos) + ")", "Play");
    // Kept even when Play fails, and overwritten by each Play.
    finished = flag;
    // The result is playResult alone: FakeFail("Play", 5) sets LastError to 5 while Play still
    // returns 0, and the mode moves only when both are 0.
    if (lastError == 0 && playResult == 0) mode = 3;
    return playResult;
}
EXPORT std::int32_t Restart() {
    Call("Restart", "Restart");
    if (lastError == 0) mode = 3;
    return lastError;
}
EXPORT std::int32_t SetPriority(std::int32_t level) {
    Call("SetPriority(" + std::to_string(level) + ")", "SetPriority");
    return lastError;
}
EXPORT std::int32_t SetOutputDevice(std::int32_t device, const char* outFile) {
    Call("SetOutputDevice(" + std::to_string(device) + ")", "SetOutputDevice");
    lastDevice = device;
    lastOutFile = outFile != nullptr ? outFile : "";
    return lastError;
}
EXPORT std::int32_t Close() {
    Call("Close", "Close");
    // Close always clears the mode and the flag pointer, even when a failure is armed.
    mode = 0;
    finished = nullptr;
    return lastError;
}
EXPORT std::int32_t GetPlayerMode() {
    Call("GetPlayerMode", "GetPlayerMode");
    return mode;
}
EXPORT std::int32_t GetCurrentPos() {
    Call("GetCurrentPos", "GetCurrentPos");
    // Fixed values that the polling test expects as its first report: position 1234 of length
    // 5000.
    return 1234;
}
EXPORT std::int32_t GetLength() {
    Call("GetLength", "GetLength");
    return 5000;
}
// These getters skip Call, so they neither log nor clear lastError.
EXPORT std::int32_t LastError() { return lastError; }
EXPORT std::int32_t GetFrequency() { return 44100; }
EXPORT std::int32_t GetBitrate() { return 128; }
EXPORT std::int32_t GetLayer() { return 3; }
EXPORT std::int32_t ResetPlayerMode() { return 0; }
#ifndef FAKE_WITHOUT_SEEK
// Left out in the FAKE_WITHOUT_SEEK build, giving a library with exactly one export absent.
EXPORT std::int32_t Seek(std::int32_t) { return 0; }
#endif
