// Paths on Windows: "\" separates folders, the module's own file name is the executable's
// path, and the shell gives the long name of a short one.
#include "SystemPaths.h"

#include "WideText.h"

#include <windows.h>
#include <shellapi.h>

const char* const kBuilderProFallbackFolder = "C:\\Program Files\\zelvo\\Screensaver Pro\\";
const char* const kBuilderFallbackFolder = "C:\\Program Files\\zelvo\\Screensaver\\";

namespace {

std::string programArgument0;

// "C:\..." or "\\server\share\...".
[[nodiscard]] bool IsAbsolute(std::string_view path) {
    return (path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/')) || path.starts_with("\\\\");
}

}  // namespace

char FolderSeparator() { return '\\'; }

void SetProgramArgument0(std::string argument0) { programArgument0 = std::move(argument0); }

std::string GetExePath() {
    if (IsAbsolute(programArgument0)) return programArgument0;
    // The path may exceed MAX_PATH in a long-path folder: grow until it fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return Narrow(std::wstring_view(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

std::string ShellDisplayName(std::string_view path) {
    SHFILEINFOW info{};
    if (SHGetFileInfoW(Widen(path).c_str(), 0, &info, sizeof info, SHGFI_DISPLAYNAME) == 0 ||
        info.szDisplayName[0] == L'\0')
        return std::string(path);
    return Narrow(info.szDisplayName);
}

std::vector<std::string> TemporaryFolders() {
    wchar_t folder[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return {};
    return {Narrow(std::wstring_view(folder, length))};  // ends in "\\"
}
