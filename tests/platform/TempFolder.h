#pragma once
// A scratch folder with the small file helpers the configuration fixtures use.
#include "ScratchFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class TempFolder {
public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, without a final "/".
    [[nodiscard]] const std::string& Path() const { return path_; }
    // Path() + "/" + relative.
    [[nodiscard]] std::string operator/(const std::string& relative) const {
        return path_ + "/" + relative;
    }

    // Writes a file below the folder, creating its parent folders; returns its full path.
    std::string Write(const std::string& relative, const std::string& content) const {
        const std::string full = *this / relative;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << content;
        return full;
    }
    // Creates a folder below the folder; returns its full path ending in "/".
    std::string MakeFolder(const std::string& relative) const {
        const std::string full = *this / relative;
        std::filesystem::create_directories(full);
        return full.back() == '/' ? full : full + "/";
    }

private:
    ScratchFolder folder_;
    std::string path_ = folder_.path.string();
};

[[nodiscard]] inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
