#pragma once
// A screensaver installed in a temporary folder: <tmp>/saver/My Saver.scr with its settings
// file "My Saver.002", a builder folder <tmp>/builder/ named by the registry stand-in, and the
// program's global configuration reset before and after each test.
#include "FileHelpers.h"
#include "Registry.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetConfiguration();
        exeFolder_ = folder_.MakeFolder("saver");
        builderFolder_ = folder_.MakeFolder("builder");
        SetProgramArgument0(exeFolder_ + "My Saver.scr");
        SetRegistry("[Software\\Tovalin\\My Saver]\n@=" +
                    builderFolder_.substr(0, builderFolder_.size() - 1) + "\n");
    }
    void TearDown() override {
        ResetConfiguration();
        SetRegistryFileName(std::nullopt);
        SetProgramArgument0("");
    }

    void SetRegistry(const std::string& text) {
        SetRegistryFileName(folder_.Write("registry.ini", text));
    }
    std::string SettingsPath() const { return exeFolder_ + "My Saver.002"; }
    void WriteSettings(const std::string& text) const { folder_.Write("saver/My Saver.002", text); }
    // The start-up sequence up to the media lists.
    static void Load() {
        LocateFiles();
        LoadSettings();
    }

    TempFolder folder_;
    std::string exeFolder_;      // ends in "/"
    std::string builderFolder_;  // ends in "/"
};
