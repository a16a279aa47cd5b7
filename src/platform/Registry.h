#pragma once
// Reading the current user's registry (HKEY_CURRENT_USER). Key paths are written with "\" and
// matched ignoring letter case and a leading or final "\". On Windows this is the registry
// itself; on Linux a profile file stands in for it (posix/RegistryFile.h says where). Every
// call reads afresh, so a value may change while the program runs.
#include <optional>
#include <string>
#include <string_view>

// Whether the key exists (opening it without creating it succeeds).
[[nodiscard]] bool RegistryKeyExists(std::string_view keyPath);
// A named text value of the key; std::nullopt when the key or the value does not exist.
// The name "@" (or an empty name) gives the default value.
[[nodiscard]] std::optional<std::string> ReadRegistryValue(std::string_view keyPath,
                                                           std::string_view valueName);
// The key's default value: std::nullopt when the key does not exist, an empty text when the key
// exists without a default value.
[[nodiscard]] std::optional<std::string> ReadRegistryDefault(std::string_view keyPath);
