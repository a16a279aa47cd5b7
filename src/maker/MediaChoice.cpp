/*
 * Turns the picture and music sources named on the command line into the entries the runtime will
 * use. Each source is made absolute and classified with stat, and each problem becomes a refusal
 * naming the source as given. A picture file must decode. A picture folder is accepted as soon as
 * one of the pictures the runtime would take from it decodes. A music file is taken as is. A music
 * folder is expanded into its files, with MP3 first and then the other formats, each group sorted
 * by name.
 */
#include "MediaChoice.h"

#include "FileHelpers.h"
#include "MakerError.h"
#include "MediaLists.h"
#include "PictureFile.h"
#include "TextCase.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <filesystem>
#include <new>
#include <span>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// The music the runtime plays: MP3 through its decoder, the rest through its media player.
constexpr const char* kMp3Masks[] = {"*.mp3"};
// Kept apart from kMp3Masks so MusicEntriesFor can put every MP3 file ahead of the WAV, Ogg and
// FLAC files.
constexpr const char* kOtherAudioMasks[] = {"*.wav", "*.ogg", "*.flac"};

// When exists is false, error holds the errno of the failed stat.
struct FileKind {
    bool exists = false;
    bool folder = false;
    bool regular = false;
    int error = 0;
};

// stat follows symbolic links, so a link to a folder counts as a folder and a dangling link as
// missing.
[[nodiscard]] FileKind KindOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {.error = errno};
    return {.exists = true, .folder = S_ISDIR(st.st_mode), .regular = S_ISREG(st.st_mode)};
}

[[nodiscard]] MakerError Missing(const std::string& source, const FileKind& kind, const char* what) {
    // ENOTDIR covers a path through a file, such as "a.jpg/x"; other errors are shown with their
    // system message.
    if (kind.error == ENOENT || kind.error == ENOTDIR) return Refusal(Shown(source) + ": no such " + what);
    return Refusal(Shown(source) + ": " + std::strerror(kind.error));
}

// A folder the maker cannot list would look empty; say why instead.
void CheckFolderOpens(const std::string& source, const std::string& folder) {
    // Opened only to learn the errno of a folder that cannot be read, then closed at once.
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) throw Refusal(Shown(source) + ": cannot open this folder: " + std::strerror(errno));
    ::closedir(dir);
}

void SortByName(std::vector<std::string>& names) {
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const int order = CompareIgnoringCase(a, b);
        // Names equal apart from case fall back to byte order, so "A.jpg" sorts before "a.jpg" and
        // the order never depends on the sort.
        return order != 0 ? order < 0 : a < b;
    });
}

// All masks are merged before sorting, so "a.ogg" comes before "b.wav" within one group.
[[nodiscard]] std::vector<std::string> FolderFiles(const std::string& folder, std::span<const char* const> masks) {
    std::vector<std::string> all;
    for (const char* mask : masks) {
        std::vector<std::string> names;
        ListFiles(folder, mask, names);
        all.insert(all.end(), names.begin(), names.end());
    }
    SortByName(all);
    return all;
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
    const fs::path given(path);
    std::error_code error;
    const fs::path absolute = fs::absolute(given, error);
    // When the current folder cannot be found, the path is returned unchanged.
    if (error) return path;
    const bool climbs = std::any_of(given.begin(), given.end(), [](const fs::path& part) { return part == ".."; });
    // weakly_canonical resolves symbolic links in the existing part of the path; a path without
    // ".." is only tidied lexically.
    fs::path clean = climbs ? fs::weakly_canonical(absolute, error) : absolute.lexically_normal();
    // If resolving fails, the lexical form is used instead.
    if (error) clean = absolute.lexically_normal();
    std::string text = clean.string();
    while (text.size() > 1 && text.back() == '/') text.pop_back();
    return text;
}

std::optional<std::string> PictureReadFailure(const std::string& file) {
    // The smallest decode that still reads every byte of the picture data.
    const CoverRequest tiny = [](TSize) { return std::optional<TSize>(TSize{1, 1}); };
    try {
        DecodedPicture decoded;
        // A false return from the reader is reported as a missing file rather than a format error.
        if (!ReadPictureFile(file, Color24{}, tiny, decoded)) return "no such file";
    } catch (const EPictureError& error) {
        return error.what();
    } catch (const std::bad_alloc&) {
        return "not enough memory to read it";
    }
    return std::nullopt;
}

std::string PictureEntryFor(const std::string& source) {
    const std::string path = AbsolutePath(source);
    const FileKind kind = KindOf(path);
    if (!kind.exists) throw Missing(source, kind, "folder or picture");
    if (kind.regular) {
        if (const auto failure = PictureReadFailure(path))
            throw Refusal(Shown(source) + ": not a picture the show can read (" + Shown(*failure) + ")");
        // A picture file is returned without a trailing "/", which is how the entry differs from a
        // folder.
        return path;
    }
    if (!kind.folder) throw Refusal(Shown(source) + ": neither a folder nor a picture file");

    // Folder entries end in "/", and every picture path below is built from this form.
    const std::string folder = WithFolderSeparator(path);
    CheckFolderOpens(source, folder);
    // The pictures the runtime will take from this folder entry, in its order.
    TMediaList pictures;
    AddFolderPictures(folder, pictures);
    if (pictures.empty())
        throw Refusal(Shown(source) + ": no JPEG, GIF or BMP picture in this folder (only the JPEG, GIF and BMP "
                      "files of a folder are shown: *.jpg, *.gif, *.bmp)");
    // Only the first reason is kept; it goes into the refusal when no picture reads.
    std::string firstFailure;
    for (const std::string& picture : pictures) {
        const auto failure = PictureReadFailure(picture);
        // The first picture that decodes accepts the folder, so the rest are not read.
        if (!failure) return folder;
        if (firstFailure.empty()) firstFailure = *failure;
    }
    // With three pictures that all fail, this reads "none of the 3 JPEG, GIF and BMP files ...".
    throw Refusal(Shown(source) + ": none of the " + std::to_string(pictures.size()) +
                  " JPEG, GIF and BMP files in this folder can be read (" + Shown(firstFailure) +
                  "); only the JPEG, GIF and BMP files of a folder are shown");
}

std::vector<std::string> MusicEntriesFor(const std::string& source) {
    const std::string path = AbsolutePath(source);
    const FileKind kind = KindOf(path);
    if (!kind.exists) throw Missing(source, kind, "music file or folder");
    // A music file is not checked for its format; only folders are filtered by extension.
    if (kind.regular) return {path};
    if (!kind.folder) throw Refusal(Shown(source) + ": neither a music file nor a folder");

    const std::string folder = WithFolderSeparator(path);
    CheckFolderOpens(source, folder);
    std::vector<std::string> names = FolderFiles(folder, kMp3Masks);
    const std::vector<std::string> others = FolderFiles(folder, kOtherAudioMasks);
    names.insert(names.end(), others.begin(), others.end());
    if (names.empty()) throw Refusal(Shown(source) + ": no MP3, WAV, Ogg or FLAC file in this music folder");
    std::vector<std::string> entries;
    // folder already ends in "/", so plain concatenation gives a full path.
    for (const std::string& name : names) entries.push_back(folder + name);
    return entries;
}
