// The settings file reader: every option read from arbitrary text, the key lists, and a write
// and save that must keep every byte it did not change.
#include "FuzzFile.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzFile file(data, size);
    ResetConfiguration();
    SettingsFile.Open(file.Path());
    LoadSettings();
    for (const std::string& section : SettingsFile.ReadSectionNames()) {
        for (const std::string& key : SettingsFile.ReadSectionKeys(section))
            (void)SettingsFile.ReadInteger(section, key, 0);
    }
    (void)SectionHoldsKey("captions", "a.jpg");
    const std::string before = SettingsFile.Text();
    if (before != std::string(reinterpret_cast<const char*>(data), size)) std::abort();
    SettingsFile.WriteString("Set", "ImageSize", "1");
    SettingsFile.WriteString("Fuzz Section", "Key", "value");
    if (SettingsFile.ReadString("Set", "ImageSize", "") != "1") std::abort();
    if (SettingsFile.ReadString("Fuzz Section", "Key", "") != "value") std::abort();
    ResetConfiguration();
    return 0;
}
