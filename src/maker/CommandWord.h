#pragma once
// One word of a command line as both the shell and a desktop entry's Exec key read it: as it
// is when it holds only plain characters, else between double quotes, inside which ", \, $ and `
// get a backslash. XScreenSaver hands its command lines to the shell; the printed hints are
// pasted into one.
#include <string>
#include <string_view>

[[nodiscard]] std::string CommandWord(std::string_view word);
