#pragma once
// Reading the current user's registry. Here the registry is a profile file (see ProfileFile)
// at $XDG_CONFIG_HOME/tovalin/registry.ini, by default ~/.config/tovalin/registry.ini: one
// section per key, named by the key's path below HKEY_CURRENT_USER written with "\"
// ("[Software\Tovalin\ZelvoPro]"), whose entries are the key's named values; the entry "@" is
// the key's default (unnamed) value. Key paths are matched ignoring letter case and a leading
// or final "\". The file is read afresh on every call, so it can change while the program runs.
#include <optional>
#include <string>
#include <string_view>

// The file that stands for the registry. Tests point it elsewhere with SetRegistryFileName;
// std::nullopt restores the default place.
[[nodiscard]] std::string RegistryFileName();
void SetRegistryFileName(std::optional<std::string> fileName);

// Whether the key exists (opening it without creating it succeeds).
[[nodiscard]] bool RegistryKeyExists(std::string_view keyPath);
// A named value of the key; std::nullopt when the key or the value does not exist.
// The name "@" (or an empty name) gives the default value.
[[nodiscard]] std::optional<std::string> ReadRegistryValue(std::string_view keyPath,
                                                           std::string_view valueName);
// The key's default value: std::nullopt when the key does not exist, an empty text when the key
// exists without a default value.
[[nodiscard]] std::optional<std::string> ReadRegistryDefault(std::string_view keyPath);
