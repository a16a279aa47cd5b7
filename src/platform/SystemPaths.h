#pragma once
// What the system says about paths: its folder separator, the executable's own path, the name
// under which the desktop shows a file, and the building tool's fixed install folders.
// posix/ and win32/ each implement this once; paths are UTF-8 on every system.
#include <string>
#include <string_view>
#include <vector>

// The separator the program writes between folders: "/" on Linux, "\" on Windows.
[[nodiscard]] char FolderSeparator();

// Argument 0 of the command line, set once at start-up before the first GetExePath. Tests
// set it to place a screensaver in a folder of their own; an empty text restores the default.
void SetProgramArgument0(std::string argument0);
// The executable's full path. Linux: argument 0 made absolute (a program started through a
// symbolic link named after a screensaver keeps that name, and so finds its own settings file;
// a bare name is looked up on PATH), else the file /proc/self/exe names. Windows: an absolute
// argument 0 when one was set, else the module's own file name.
[[nodiscard]] std::string GetExePath();

// The name under which the desktop shows the file, or the path itself when it has none. Linux
// file managers show the real name, so there it is the path itself; Windows answers with the
// long name of a short "MYSAVE~1.SCR", possibly without its extension.
[[nodiscard]] std::string ShellDisplayName(std::string_view path);

// The building tool's fixed install folders, tried when the registry names none: the "Pro"
// folder when it exists, else the plain one. Both end in FolderSeparator().
extern const char* const kBuilderProFallbackFolder;
extern const char* const kBuilderFallbackFolder;

// The folders for short-lived files of this user, best first, each ending in FolderSeparator().
// Linux: the user's runtime folder ($XDG_RUNTIME_DIR) when set, then $TMPDIR or "/tmp/".
// Windows: the user's temporary folder.
[[nodiscard]] std::vector<std::string> TemporaryFolders();
