#pragma once
// The profile file that stands for the registry on Linux: $XDG_CONFIG_HOME/tovalin/registry.ini,
// by default ~/.config/tovalin/registry.ini. One section per key, named by the key's path below
// HKEY_CURRENT_USER written with "\" ("[Software\Tovalin\ZelvoPro]"), whose entries are the
// key's named values; the entry "@" is the key's default (unnamed) value.
#include <optional>
#include <string>

[[nodiscard]] std::string RegistryFileName();
// Tests point the registry elsewhere; std::nullopt restores the default place.
void SetRegistryFileName(std::optional<std::string> fileName);
