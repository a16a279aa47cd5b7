/*
 * Turns the entries of the media list sections into the file paths and web addresses the show
 * plays. LoadListSection walks a section's keys and lets ResolveEntry rewrite and test each one.
 * It drops disabled or unusable entries and hands folders to AddFolderPictures or
 * AddFolderShortcuts, which append what the folder holds. ShuffleLists then reorders each list
 * whose sequence setting is 2, through ShuffleList. Everything reads SettingsFile and fills
 * ScreensaverSettings, both of which LocateFiles prepares.
 */
#include "MediaLists.h"

#include "FileHelpers.h"
#include "Random.h"
#include "TextCase.h"

#include <algorithm>
#include <unordered_set>

namespace {

// Entry prefixes are matched with exact letter case by starts_with, and each one includes its
// trailing space.
constexpr std::string_view kUrlPrefix = "(URL) ";
constexpr std::string_view kFavoritesPrefix = "(Favorites) ";
constexpr std::string_view kFilePrefix = "(File) ";
constexpr std::string_view kResourcePrefix = "(Resource) ";
constexpr std::string_view kExternalPrefix = "(External) ";

// The masks are searched in this order, which sets the order of the groups that AddFolderPictures
// appends.
constexpr std::string_view kPictureMasks[] = {"*.jpg", "*.gif", "*.bmp"};

// Left to right, without overlaps: "***" becomes "=*".
[[nodiscard]] std::string ReplaceAll(std::string_view text, std::string_view from,
                                     std::string_view to) {
    std::string result;
    result.reserve(text.size());
    // Each pass copies the text before the match plus the replacement, then drops the match, so a
    // replacement is never searched again: "a**b**" gives "a=b=".
    for (auto pos = text.find(from); pos != std::string_view::npos; pos = text.find(from)) {
        result.append(text.substr(0, pos)).append(to);
        text.remove_prefix(pos + from.size());
    }
    result.append(text);
    return result;
}


}  // namespace

std::string StripPrefix(std::string& entry, std::string_view prefix, bool rewrite) {
    if (!entry.starts_with(prefix)) return entry;
    std::string rest = entry.substr(prefix.size());
    if (rewrite) entry = rest;
    return rest;
}

bool ResolveEntry(std::string& entry) {
    // This runs first, so every prefix test and file test below sees "=" where the key had "**".
    entry = ReplaceAll(entry, "**", "=");
    if (entry.empty()) return false;

    // Any "://" marks a web address, accepted with no lookup. It is tested before the folder case,
    // so an address ending in "/" is not taken for a folder.
    if (entry.find("://") != std::string::npos) {
        StripPrefix(entry, kUrlPrefix, true);
        return true;
    }
    // A folder is usable as written, or after "(Favorites) " is removed. The entry is rewritten
    // whenever that prefix is present, even if the folder then proves missing.
    if (EndsWithFolderSeparator(entry)) {
        if (FolderExists(entry)) return true;
        return FolderExists(StripPrefix(entry, kFavoritesPrefix, true));
    }
    if (entry.starts_with(kUrlPrefix)) return FileExists(StripPrefix(entry, kUrlPrefix, true));
    if (entry.starts_with(kFilePrefix)) return FileExists(StripPrefix(entry, kFilePrefix, true));
    // The file is tested without the prefix, but the entry keeps it, so LoadListSection can still
    // tell these two forms apart.
    if (entry.starts_with(kResourcePrefix)) return FileExists(entry.substr(kResourcePrefix.size()));
    if (entry.starts_with(kExternalPrefix)) return FileExists(entry.substr(kExternalPrefix.size()));
    if (FileExists(entry)) return true;

    // This is a fallback by bare name. For a missing "D:/old/a.jpg", it tries BuilderFolder +
    // "sample" + separator + "a.jpg", then ExeFolder + "a.jpg". The first one found replaces the
    // entry.
    const std::string name = ExtractFileName(entry);
    for (const std::string& folder : {BuilderFolder + "sample" + FolderSeparator(), ExeFolder}) {
        if (std::string candidate = folder + name; FileExists(candidate)) {
            entry = std::move(candidate);
            return true;
        }
    }
    return false;
}

void LoadListSection(std::string_view section, TMediaList& list) {
    const std::vector<std::string> keys = SettingsFile.ReadSectionKeys(section);
    const bool isPictures = EqualsIgnoringCase(section, "Pictures");
    const bool isWeb = EqualsIgnoringCase(section, "Web");
    const bool isFlash = EqualsIgnoringCase(section, "Flash");
    list.clear();
    for (const std::string& key : keys) {
        std::string entry = key;
        // Resolution comes before the enabled test. Both use key as written, because entry is a
        // separate copy.
        if (!ResolveEntry(entry)) continue;
        if (!SettingsFile.ReadBool(section, key, true)) continue;
        if (isPictures && FolderExists(entry)) {
            AddFolderPictures(entry, list);
            continue;
        }
        if (isWeb && FolderExists(entry)) {
            AddFolderShortcuts(entry, list);
            continue;
        }
        // Only these two forms keep their prefix after ResolveEntry, which is why these tests can
        // still see it.
        if (isWeb && entry.starts_with(kResourcePrefix)) continue;
        if (isFlash && entry.starts_with(kExternalPrefix)) continue;
        list.push_back(std::move(entry));
    }
}

void AddFolderPictures(std::string_view folder, TMediaList& list) {
    if (!FolderExists(folder)) return;
    const std::string prefix = WithFolderSeparator(folder);
    // Lower-case forms of the list's entries: a large folder must not cost a scan per picture.
    std::unordered_set<std::string> held;
    for (const std::string& item : list) held.insert(AsciiLowerCase(item));
    std::vector<std::string> names;
    for (const std::string_view mask : kPictureMasks) {
        ListFiles(prefix, mask, names);
        // Names that differ only in letter case (possible here, not where the lists are made)
        // keep a fixed order.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            const int order = CompareIgnoringCase(a, b);
            // Names equal under case-insensitive order fall back to byte order, which keeps the
            // ordering strict: "B.jpg" sorts before "b.jpg" because 'B' is 66 and 'b' is 98.
            return order != 0 ? order < 0 : a < b;
        });
        for (const std::string& name : names) {
            std::string path = prefix + name;
            // insert reports false when the lower-case path is already held. So a picture matched
            // again, or already listed as "X.JPG", is not added twice.
            if (held.insert(AsciiLowerCase(path)).second) list.push_back(std::move(path));
        }
    }
}

void AddFolderShortcuts(std::string_view folder, TMediaList& list) {
    if (!FolderExists(folder)) return;
    const std::string prefix = WithFolderSeparator(folder);
    std::vector<std::string> names;
    ListFiles(prefix, "*.url", names);
    for (const std::string& name : names) {
        const ProfileFile shortcut(prefix + name);
        std::string address = shortcut.ReadString("InternetShortcut", "URL", "");
        if (!address.empty()) list.push_back(std::move(address));
    }
}

void ShuffleList(TMediaList& list) {
    Randomize();
    TMediaList shuffled;
    shuffled.reserve(list.size());
    while (!list.empty()) {
        // Each step moves the element at the drawn index into shuffled and erases it from list.
        // Erasing from the middle shifts the rest, so the cost grows with the square of the list
        // size. An empty list skips the loop.
        const auto pick = static_cast<std::size_t>(Random(static_cast<int>(list.size())));
        shuffled.push_back(std::move(list[pick]));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    list = std::move(shuffled);
}

void ShuffleLists() {
    TSaverSetting& settings = ScreensaverSettings;
    // Only value 2 reorders here; the show then walks the list in order, so the random order is
    // fixed once per load.
    if (settings.ImageSequence == 2) ShuffleList(settings.Pictures);
    if (settings.FlashSequence == 2) ShuffleList(settings.Flash);
    if (settings.VideoSequence == 2) ShuffleList(settings.Video);
    if (settings.WebSequence == 2) ShuffleList(settings.Web);
}
