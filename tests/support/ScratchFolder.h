#pragma once
// A fresh private folder under the system's temporary folder, removed with everything in it
// when the object goes. Made under a random name by a create that fails when the name exists,
// so no other process can have picked the same one, and opened to its owner only; write
// permission is given back before removal so that read-only fixtures inside go too.
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix = "zelvo-test") : path(Make(prefix)) {}
    ~ScratchFolder() {
        namespace fs = std::filesystem;
        std::error_code ignored;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path, ignored); it != fs::recursive_directory_iterator();
             it.increment(ignored)) {
            if (it->is_directory(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path path;

    // The full name of name inside the folder.
    [[nodiscard]] std::string File(const std::string& name) const { return (path / name).string(); }

private:
    static std::filesystem::path Make(const std::string& prefix) {
        namespace fs = std::filesystem;
        std::random_device entropy;
        constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string name = prefix + "-";
            for (int i = 0; i < 8; ++i) name += kLetters[entropy() % (sizeof kLetters - 1)];
            const fs::path candidate = fs::temp_directory_path() / name;
            std::error_code error;
            if (fs::create_directory(candidate, error)) {
                fs::permissions(candidate, fs::perms::owner_all, fs::perm_options::replace, error);
                return candidate;
            }
            if (error) break;
        }
        throw std::runtime_error("cannot make a scratch folder under " + fs::temp_directory_path().string());
    }
};
