#pragma once
// A library loaded at run time, unloaded when the object goes. The program loads its libraries
// by full path, so that only the file it means is ever loaded: posix/ through dlopen, win32/
// through LoadLibraryExW with the library's own folder searched for what it needs in turn
// (LOAD_WITH_ALTERED_SEARCH_PATH). A name without a folder is left to the system's own search.
#include <string>
#include <utility>

class SharedLibrary {
public:
    SharedLibrary() = default;
    // Loads the file; an empty name loads nothing. Loaded() says whether it worked.
    explicit SharedLibrary(const std::string& fileName);
    ~SharedLibrary();
    SharedLibrary(SharedLibrary&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    SharedLibrary& operator=(SharedLibrary&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    [[nodiscard]] bool Loaded() const { return handle_ != nullptr; }
    // The export of that name as the function type Proc; nullptr when there is none or nothing
    // is loaded.
    template <typename Proc>
    [[nodiscard]] Proc Find(const char* name) const {
        return reinterpret_cast<Proc>(Symbol(name));
    }
    // Keeps the library loaded for the rest of the run: the object lets go of it and holds
    // nothing after. The handle is only good for telling that something was loaded.
    void* Release() { return std::exchange(handle_, nullptr); }

private:
    [[nodiscard]] void* Symbol(const char* name) const;

    void* handle_ = nullptr;
};
