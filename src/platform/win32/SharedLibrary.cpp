// Libraries through LoadLibraryExW; names are UTF-8 inside the program.
#include "SharedLibrary.h"

#include "WideText.h"

#include <windows.h>

namespace {

[[nodiscard]] bool IsFullPath(const std::wstring& name) {
    return (name.size() >= 3 && name[1] == L':' && (name[2] == L'\\' || name[2] == L'/')) ||
           (name.size() >= 2 && (name[0] == L'\\' || name[0] == L'/') && (name[1] == L'\\' || name[1] == L'/'));
}

[[nodiscard]] HMODULE Load(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    const std::wstring wide = Widen(fileName);
    // The altered search (the library's own folder first for its own imports) is defined for
    // full paths only; a bare name takes the system's standard search.
    const DWORD flags = IsFullPath(wide) ? LOAD_WITH_ALTERED_SEARCH_PATH : 0;
    // No "cannot find the library" message box in front of the screensaver.
    const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    const HMODULE module = LoadLibraryExW(wide.c_str(), nullptr, flags);
    SetErrorMode(oldMode);
    return module;
}

}  // namespace

SharedLibrary::SharedLibrary(const std::string& fileName) : handle_(Load(fileName)) {}

SharedLibrary::~SharedLibrary() {
    if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(handle_));
}

void* SharedLibrary::Symbol(const char* name) const {
    return handle_ != nullptr ? reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name)) : nullptr;
}
