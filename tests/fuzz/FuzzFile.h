#pragma once
// The fuzz input as a file: the readers under test take file names. The bytes go to an
// anonymous in-memory file, named through /proc/self/fd, so no disk is touched per input.
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzFile {
public:
    FuzzFile(const std::uint8_t* data, std::size_t size);
    ~FuzzFile();
    FuzzFile(const FuzzFile&) = delete;
    FuzzFile& operator=(const FuzzFile&) = delete;
    [[nodiscard]] const std::string& Path() const { return path_; }

private:
    int fd_ = -1;
    std::string path_;
};

// A fresh folder for fixtures that live as long as the fuzzer; its path ends in "/".
[[nodiscard]] std::string MakeFixtureFolder(const char* name);
