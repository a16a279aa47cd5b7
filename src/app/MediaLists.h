#pragma once
// The media lists of the settings file and the resolution of single entries.
//
// Every key of the sections "Pictures", "Music", "Flash", "Video" and "Web" is one entry; its
// value enables it ("0" disables; missing, empty or not a number enables). Entry forms:
//   a file path                 the file; else the same name in BuilderFolder + "sample/",
//                               then in ExeFolder
//   a path ending in "/" or "\" a folder: its JPEG, GIF and BMP files in "Pictures", the
//                               addresses of its internet shortcuts in "Web", itself elsewhere
//   "(Favorites) " folder path  a folder that exists only without the prefix
//   text containing "://"       a web address, taken untested; a leading "(URL) " is removed
//   "(URL) " / "(File) " path   a file; the prefix is removed
//   "(Resource) " path          a file; the entry keeps the prefix; dropped from "Web"
//   "(External) " path          a file; the entry keeps the prefix; dropped from "Flash"
// In every form "**" stands for "=", which a key cannot hold.
#include "Settings.h"

#include <string>
#include <string_view>

// When entry begins with prefix (exact letter case), the rest after it, also stored into entry
// when rewrite is true; otherwise entry unchanged.
std::string StripPrefix(std::string& entry, std::string_view prefix, bool rewrite);

// Whether the entry is usable; rewrites it in place into the form the show uses ("**" to "=",
// prefix removed, the path where the file was found). Callers keep the rewritten text.
[[nodiscard]] bool ResolveEntry(std::string& entry);

// Empties list and fills it from the section of SettingsFile: usable, enabled entries in key
// order, folders expanded for "Pictures" and "Web". Duplicate entries are kept.
void LoadListSection(std::string_view section, TMediaList& list);

// Appends the folder's "*.jpg", then "*.gif", then "*.bmp" files (masks ignore letter case),
// each group sorted by name ignoring letter case, skipping paths the list already holds
// (compared ignoring letter case). Sub-folders are not searched; a missing folder adds nothing.
void AddFolderPictures(std::string_view folder, TMediaList& list);

// Appends the "URL" value of section "InternetShortcut" of each "*.url" file in the folder, in
// the order the folder search returns them; files without a value add nothing.
void AddFolderShortcuts(std::string_view folder, TMediaList& list);

// Reseeds the generator from the clock and puts list into a uniformly random order.
void ShuffleList(TMediaList& list);
// Shuffles Pictures, Flash, Video and Web, each when its sequence setting is 2 ("Intelligent
// Random": the show then walks the list in order). Music is never shuffled here.
void ShuffleLists();
