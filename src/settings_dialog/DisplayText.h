#pragma once
// Texts of the settings file and the readme as the dialog shows them. The files are bytes
// written by a tool of another system: UTF-8 when the bytes are valid UTF-8, else one byte per
// character (Latin-1).
#include <QString>

#include <string_view>

[[nodiscard]] QString DisplayText(std::string_view bytes);
