/*
 * Answers registry questions from a profile file. Each call opens the file named by
 * RegistryFileName() afresh. FindKeySection then looks through its section names for the key.
 * Named values are entries of that section, and "@" holds the default value. A test override of
 * the file name takes precedence over the environment.
 */
#include "Registry.h"
#include "RegistryFile.h"

#include "ProfileFile.h"
#include "TextCase.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::optional<std::string> registryFileOverride;

constexpr std::string_view kDefaultValueName = "@";

// Only outer backslashes go: "\Software\X\" becomes "Software\X", and backslashes inside stay.
[[nodiscard]] std::string_view WithoutOuterBackslashes(std::string_view path) {
    while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
    while (!path.empty() && path.back() == '\\') path.remove_suffix(1);
    return path;
}

[[nodiscard]] std::string HomeFolder() {
    // An empty HOME counts as unset; without a password entry either, the home folder is "/".
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir != nullptr)
        return entry->pw_dir;
    return "/";
}

// The section of the registry file that stands for keyPath, if there is one.
[[nodiscard]] std::optional<std::string> FindKeySection(const ProfileFile& registry,
                                                        std::string_view keyPath) {
    // The section name is returned as the file spells it, so later reads use that spelling. The
    // first match wins when two sections differ only in case or outer backslashes.
    const std::string_view wanted = WithoutOuterBackslashes(keyPath);
    for (const std::string& section : registry.ReadSectionNames()) {
        if (EqualsIgnoringCase(WithoutOuterBackslashes(section), wanted)) return section;
    }
    return std::nullopt;
}

}  // namespace

std::string RegistryFileName() {
    if (registryFileOverride) return *registryFileOverride;
    // A relative XDG_CONFIG_HOME is invalid and ignored, as the base-directory rules say.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && config[0] == '/')
        return std::string(config) + "/tovalin/registry.ini";
    return HomeFolder() + "/.config/tovalin/registry.ini";
}

void SetRegistryFileName(std::optional<std::string> fileName) {
    registryFileOverride = std::move(fileName);
}

bool RegistryKeyExists(std::string_view keyPath) {
    const ProfileFile registry(RegistryFileName());
    return FindKeySection(registry, keyPath).has_value();
}

std::optional<std::string> ReadRegistryValue(std::string_view keyPath,
                                             std::string_view valueName) {
    const ProfileFile registry(RegistryFileName());
    const auto section = FindKeySection(registry, keyPath);
    if (!section) return std::nullopt;
    const std::string_view name = valueName.empty() ? kDefaultValueName : valueName;
    // Checked first, so a missing value gives std::nullopt rather than the empty default passed to
    // ReadString.
    if (!registry.KeyExists(*section, name)) return std::nullopt;
    return registry.ReadString(*section, name, "");
}

std::optional<std::string> ReadRegistryDefault(std::string_view keyPath) {
    const ProfileFile registry(RegistryFileName());
    const auto section = FindKeySection(registry, keyPath);
    if (!section) return std::nullopt;
    // Without an existence check, a key lacking "@" yields empty text here.
    return registry.ReadString(*section, kDefaultValueName, "");
}
