/*
 * Finds and loads the decoder shared library, then binds every function the player calls from it.
 * Candidate paths come from an optional configured folder and the folder of the running program's
 * real file, and the first candidate that loads is used. Binding is all or nothing, so a library
 * missing any export gives no table at all.
 */
#include "DecoderLibrary.h"

#include <filesystem>
#include <system_error>

namespace {

// Find supplies a pointer of the target's own function type, so each field gets its matching
// signature; a null pointer means the name is missing.
template <typename Fn>
bool Bind(const SharedLibrary& library, const char* name, Fn& target) {
    target = library.Find<Fn>(name);
    return target != nullptr;
}

std::string WithSlash(std::string folder) {
    // An empty folder stays empty instead of becoming "/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::vector<std::string> DecoderLibraryCandidates(const std::string& pathToDll,
                                                  const std::string& programFolder) {
    std::vector<std::string> candidates;
    // A relative or empty program folder is ignored, because joining it would make a path relative
    // to the current folder.
    const bool haveProgramFolder = !programFolder.empty() && programFolder.front() == '/';
    if (pathToDll.empty()) {
        // With no configured path and the program in "/opt/z/", this tries "/opt/z/" plus the
        // library name first, then the bare name.
        if (haveProgramFolder) candidates.push_back(WithSlash(programFolder) + kDecoderLibraryName);
        // No "/" in it: the dynamic loader's own search, which leaves out the current folder.
        candidates.emplace_back(kDecoderLibraryName);
    } else if (pathToDll.front() == '/') {
        // An absolute configured path is the only candidate; the dynamic loader's own search is
        // not tried.
        candidates.push_back(WithSlash(pathToDll) + kDecoderLibraryName);
    } else if (haveProgramFolder) {
        // A relative configured path such as "lib" is taken from the program folder, giving
        // "/opt/z/lib/" plus the library name; without a program folder there are no candidates at
        // all.
        candidates.push_back(WithSlash(programFolder) + WithSlash(pathToDll) + kDecoderLibraryName);
    }
    return candidates;
}

std::string ProgramFolder() {
    std::error_code error;
    // /proc/self/exe names the real file, so a program started through a link still looks beside
    // the runtime's own file.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty result makes DecoderLibraryCandidates skip the program folder.
    if (error || !exe.is_absolute()) return {};
    return WithSlash(exe.parent_path().string());
}

SharedLibrary LoadDecoderLibrary(const std::string& pathToDll) {
    for (const std::string& candidate : DecoderLibraryCandidates(pathToDll, ProgramFolder())) {
        // Libraries that fail to load are destroyed at the end of their iteration; the first
        // loaded one is returned.
        if (SharedLibrary library(candidate); library.Loaded()) return library;
    }
    // A default library is returned when no candidate loads.
    return {};
}

std::optional<TDecoderExports> BindDecoderExports(const SharedLibrary& library) {
    TDecoderExports e;
    // The && chain stops at the first missing export, leaving later fields unbound.
    const bool all = Bind(library, "init", e.init) && Bind(library, "deinit", e.deinit) &&
                     Bind(library, "Open", e.Open) && Bind(library, "Pause", e.Pause) &&
                     Bind(library, "Stop", e.Stop) && Bind(library, "Play", e.Play) &&
                     Bind(library, "Restart", e.Restart) &&
                     Bind(library, "SetPriority", e.SetPriority) &&
                     Bind(library, "SetOutputDevice", e.SetOutputDevice) &&
                     Bind(library, "Close", e.Close) &&
                     Bind(library, "GetPlayerMode", e.GetPlayerMode) &&
                     Bind(library, "GetCurrentPos", e.GetCurrentPos) &&
                     Bind(library, "GetLength", e.GetLength) &&
                     Bind(library, "LastError", e.LastError) &&
                     Bind(library, "GetFrequency", e.GetFrequency) &&
                     Bind(library, "GetBitrate", e.GetBitrate) &&
                     Bind(library, "GetLayer", e.GetLayer) &&
                     Bind(library, "ResetPlayerMode", e.ResetPlayerMode) &&
                     Bind(library, "Seek", e.Seek);
    // A partly bound table is discarded instead of being returned.
    if (!all) return std::nullopt;
    return e;
}
