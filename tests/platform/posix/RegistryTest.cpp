/*
 * Tests how keys and values are read from an INI-style file whose sections are key paths and whose
 * "@" entries hold default values. Each fixture test writes its own file into a temporary folder
 * and points the registry at it. TearDown clears that choice again. The last test has no file set
 * and checks where the file is looked for by default, which follows XDG_CONFIG_HOME or HOME.
 */
#include "Registry.h"
#include "RegistryFile.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second section differs in case from its lookups and has backslashes at both ends, so
        // the reads below show that key paths ignore case and outer backslashes.
        SetRegistryFileName(folder_.Write("registry.ini",
                                          "[Software\\Tovalin\\ZelvoPro]\n"
                                          "@=/opt/zelvo pro\n"
                                          "Version=\"3\"\n"
                                          "[\\software\\tovalin\\My Saver\\]\n"
                                          "@=\n"
                                          "[Software\\Tovalin\\NoDefault]\n"
                                          "Other=1\n"));
    }
    void TearDown() override { SetRegistryFileName(std::nullopt); }

    TempFolder folder_;
};

TEST_F(RegistryTest, DefaultValueIsTheAtEntry) {
    EXPECT_EQ(ReadRegistryDefault("\\Software\\Tovalin\\ZelvoPro"), "/opt/zelvo pro");
    EXPECT_EQ(ReadRegistryDefault("SOFTWARE\\tovalin\\zelvopro"), "/opt/zelvo pro");
    // An empty "@=" still makes a default: the empty text, not nullopt.
    EXPECT_EQ(ReadRegistryDefault("\\Software\\Tovalin\\My Saver"), "");
}

TEST_F(RegistryTest, KeyWithoutDefaultReadsEmptyAndMissingKeyReadsNothing) {
    EXPECT_EQ(ReadRegistryDefault("\\Software\\Tovalin\\NoDefault"), "");
    EXPECT_TRUE(RegistryKeyExists("\\Software\\Tovalin\\NoDefault"));
    EXPECT_EQ(ReadRegistryDefault("\\Software\\Tovalin\\Missing"), std::nullopt);
    // Only keys with a section of their own exist; being the parent of one is not enough.
    EXPECT_FALSE(RegistryKeyExists("\\Software\\Tovalin"));
}

TEST_F(RegistryTest, NamedValues) {
    // Value names ignore case too, and the quotes around 3 in the file are not part of the value.
    EXPECT_EQ(ReadRegistryValue("\\Software\\Tovalin\\ZelvoPro", "version"), "3");
    EXPECT_EQ(ReadRegistryValue("\\Software\\Tovalin\\ZelvoPro", "Missing"), std::nullopt);
    // An empty name reads the default value, while "@" on a key without an "@" line finds nothing.
    EXPECT_EQ(ReadRegistryValue("\\Software\\Tovalin\\ZelvoPro", ""), "/opt/zelvo pro");
    EXPECT_EQ(ReadRegistryValue("\\Software\\Tovalin\\NoDefault", "@"), std::nullopt);
}

TEST_F(RegistryTest, FileChangesAreSeenAtOnce) {
    folder_.Write("registry.ini", "[Software\\Tovalin\\ZelvoPro]\n@=/elsewhere\n");
    // The file is rewritten after SetUp, so reading the new value shows that no copy is kept
    // between calls.
    EXPECT_EQ(ReadRegistryDefault("\\Software\\Tovalin\\ZelvoPro"), "/elsewhere");
}

TEST(RegistryPlace, FollowsXdgConfigHomeElseHome) {
    // Clears any file set earlier so that RegistryFileName falls back to its derived place.
    SetRegistryFileName(std::nullopt);
    const char* savedXdg = std::getenv("XDG_CONFIG_HOME");
    // The texts are copied because a pointer from getenv may not stay valid once setenv changes
    // the same variable.
    const std::string keepXdg = savedXdg ? savedXdg : "";
    const char* savedHome = std::getenv("HOME");
    const std::string keepHome = savedHome ? savedHome : "";

    ::setenv("XDG_CONFIG_HOME", "/cfg", 1);
    EXPECT_EQ(RegistryFileName(), "/cfg/tovalin/registry.ini");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    ::setenv("HOME", "/home/u", 1);
    EXPECT_EQ(RegistryFileName(), "/home/u/.config/tovalin/registry.ini");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(RegistryFileName(), "/home/u/.config/tovalin/registry.ini");

    // Both variables are restored as they were, so later tests see the same environment.
    if (savedXdg) ::setenv("XDG_CONFIG_HOME", keepXdg.c_str(), 1);
    if (savedHome) ::setenv("HOME", keepHome.c_str(), 1); else ::unsetenv("HOME");
}

}  // namespace
