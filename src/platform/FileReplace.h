#pragma once
// Replacing a file's whole content so that the file on disk is always either the old or the new
// version: the text goes to a fresh temporary file ".<name>.XXXXXX" beside the target (exclusive
// create, so no existing file or link is opened in its place), is synced, and is renamed over the
// target. The target of a symbolic link is replaced rather than the link, and an existing file
// keeps its permission bits; a new one gets the usual ones of the umask. A temporary file left by
// a replacement that was killed is removed by the next one.
#include <string>
#include <string_view>

// False, with errno set, when the text could not be put in place; the old file is then as it was.
// A target that exists but is no regular file is refused (EISDIR).
[[nodiscard]] bool ReplaceFileText(const std::string& fileName, std::string_view text);
