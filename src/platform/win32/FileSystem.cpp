// The file system through the wide-character Windows API; names are UTF-8 inside the program.
#include "FileSystem.h"

#include "WideText.h"

#include <windows.h>

#include <string>

namespace {

// Closes a handle of CreateFileW when it goes.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle() { Close(); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    [[nodiscard]] bool Valid() const { return handle_ != INVALID_HANDLE_VALUE; }
    [[nodiscard]] HANDLE Get() const { return handle_; }
    bool Close() {
        if (!Valid()) return true;
        const bool closed = CloseHandle(handle_) != 0;
        handle_ = INVALID_HANDLE_VALUE;
        return closed;
    }

private:
    HANDLE handle_;
};

[[nodiscard]] DWORD AttributesOf(std::string_view path) {
    std::wstring wide = Widen(path);
    // "C:\pictures\" names the folder as "C:\pictures" does; "C:\" keeps its separator.
    while (wide.size() > 3 && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    return GetFileAttributesW(wide.c_str());
}

[[nodiscard]] bool IsFolder(DWORD attributes) {
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

[[nodiscard]] std::wstring FolderOf(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

[[nodiscard]] std::wstring NameOf(const std::wstring& path) {
    const auto separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? path : path.substr(separator + 1);
}

[[nodiscard]] bool WriteAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<DWORD>(bytes.size());
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// A save cut short by a kill or a power loss leaves its temporary ".<name>.<number>.tmp"
// behind; the next save removes such leftovers so that they never pile up.
void RemoveLeftoverTemporaries(const std::wstring& folder, const std::wstring& name) {
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((folder + L"." + name + L".*.tmp").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// A fresh file named head + a number + tail, created exclusively (CREATE_NEW) so that no
// existing file is ever opened in its place. Its name goes to fileName.
[[nodiscard]] HANDLE CreateFreshFile(const std::wstring& head, const std::wstring& tail, std::wstring& fileName) {
    const unsigned long long seed = GetTickCount64() ^ (static_cast<unsigned long long>(GetCurrentProcessId()) << 32);
    for (unsigned attempt = 0; attempt < 100; ++attempt) {
        fileName = head + std::to_wstring(seed + attempt) + tail;
        const HANDLE file = CreateFileW(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS) return file;
    }
    return INVALID_HANDLE_VALUE;
}

// A fresh temporary file ".<name>.<number>.tmp" beside the target.
[[nodiscard]] HANDLE CreateTemporaryBeside(const std::wstring& folder, const std::wstring& name, std::wstring& tempName) {
    return CreateFreshFile(folder + L"." + name + L".", L".tmp", tempName);
}

}  // namespace

std::optional<std::string> ReadFileBytes(const std::string& fileName) {
    // A folder cannot be opened this way; a device or a pipe is refused by its type below.
    FileHandle file(CreateFileW(Widen(fileName).c_str(), GENERIC_READ,
                                FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid() || GetFileType(file.Get()) != FILE_TYPE_DISK) return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size)) return std::nullopt;
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size.QuadPart));
    char buffer[65536];
    for (;;) {
        DWORD got = 0;
        if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        bytes.append(buffer, got);
    }
    return bytes;
}

std::optional<std::uint64_t> RegularFileSize(const std::string& fileName) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExW(Widen(fileName).c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool FileExists(const std::string& path) {
    if (path.empty()) return false;
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(std::string_view path) { return !path.empty() && IsFolder(AttributesOf(path)); }

std::vector<std::string> FindFilesByMask(const std::string& folder, std::string_view mask) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found;
    const HANDLE search = FindFirstFileW((Widen(folder) + Widen(mask)).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::wstring_view name = found.cFileName;
        if (name == L"." || name == L".." || (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
        names.push_back(Narrow(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

bool ReplaceFileContents(const std::string& fileName, std::string_view bytes) {
    const std::wstring target = Widen(fileName);
    // A read-only settings file stays as it is. Windows refuses to move over one, but Wine
    // does not, so the rule is kept here rather than left to the move.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    const std::wstring folder = FolderOf(target);
    const std::wstring name = NameOf(target);
    RemoveLeftoverTemporaries(folder, name);

    std::wstring tempName;
    FileHandle temp(CreateTemporaryBeside(folder, name, tempName));
    if (!temp.Valid()) return false;
    bool ok = WriteAll(temp.Get(), bytes) && FlushFileBuffers(temp.Get()) != 0;
    if (!temp.Close()) ok = false;
    // WRITE_THROUGH: the move itself is on disk before the call returns.
    if (ok) ok = MoveFileExW(tempName.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) {
        const DWORD failure = GetLastError();
        DeleteFileW(tempName.c_str());
        SetLastError(failure);
    }
    return ok;
}

std::optional<std::string> WriteFreshFile(const std::string& folder, std::string_view prefix, std::string_view suffix,
                                          std::string_view bytes) {
    std::wstring fileName;
    // The user's own folders are closed to other users already; the file inherits that.
    FileHandle file(CreateFreshFile(Widen(folder) + Widen(prefix), Widen(suffix), fileName));
    if (!file.Valid()) return std::nullopt;
    (void)WriteAll(file.Get(), bytes);
    return Narrow(fileName);
}

bool RemoveFile(const std::string& fileName) { return DeleteFileW(Widen(fileName).c_str()) != 0; }
