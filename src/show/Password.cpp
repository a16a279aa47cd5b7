#include "Password.h"

#include "CursorDisplay.h"
#include "IntegerText.h"
#include "Registry.h"

#include <dlfcn.h>

#include <utility>

namespace {

std::string systemFolder;

using VerifyScreenSavePwdProc = int (*)(std::uintptr_t window);
using PwdChangePasswordProc = std::uint32_t (*)(const char* provider, std::uintptr_t parent, std::uint32_t,
                                                std::uint32_t);

// A library loaded by full path, released when it goes out of scope.
class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& path)
        : handle_(path.empty() ? nullptr : dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~LoadedLibrary() {
        if (handle_) dlclose(handle_);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    [[nodiscard]] bool Loaded() const { return handle_ != nullptr; }
    template <typename Proc>
    [[nodiscard]] Proc Find(const char* name) const {
        return handle_ ? reinterpret_cast<Proc>(dlsym(handle_, name)) : nullptr;
    }

private:
    void* handle_;
};

}  // namespace

std::string SystemFolder() { return systemFolder.empty() ? std::string(kDefaultSystemFolder) : systemFolder; }

void SetSystemFolder(std::string folder) { systemFolder = std::move(folder); }

std::string SystemLibraryPath(const char* libraryName) {
    std::string folder = SystemFolder();
    // A relative folder would load from wherever the program was started.
    if (folder.empty() || folder.front() != '/') return {};
    if (folder.back() != '/') folder += '/';
    return folder + libraryName;
}

bool ScreensaverPasswordInUse() {
    const auto value = ReadRegistryValue(kPasswordFlagKey, kPasswordFlagValue);
    if (!value) return false;
    const auto number = ParseProfileInteger(*value);
    return number && *number != 0;
}

bool VerifyPassword(std::uintptr_t window, bool changeCursor) {
    if (!ScreensaverPasswordInUse()) return true;
    if (changeCursor) ShowCursor(true);
    bool mayEnd = true;
    {
        const LoadedLibrary library(SystemLibraryPath(kPasswordCheckLibrary));
        if (const auto verify = library.Find<VerifyScreenSavePwdProc>("VerifyScreenSavePwd"))
            mayEnd = verify(window) != 0;
    }
    if (changeCursor) ShowCursor(false);
    return mayEnd;
}

void ChangeScreensaverPassword(std::uintptr_t parentWindow) {
    const LoadedLibrary library(SystemLibraryPath(kPasswordChangeLibrary));
    if (const auto change = library.Find<PwdChangePasswordProc>("PwdChangePasswordA"))
        (void)change("SCRSAVE", parentWindow, 0, 0);
}
