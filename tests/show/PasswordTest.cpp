// The password check and change through the registry flag and the system libraries: stand-in
// libraries built for the test answer yes or no, or record the change request.
#include "Password.h"

#include "CursorDisplay.h"
#include "Registry.h"
#include "RegistryFile.h"
#include "ShowFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

class PasswordTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    void SetUp() override {
        SetRegistryFileName(folder.File("registry.ini"));
        ResetCursorDisplay();
    }
    void TearDown() override {
        SetRegistryFileName(std::nullopt);
        SetSystemFolder("");
        ResetCursorDisplay();
    }
    void SetFlag(const std::string& value) {
        WriteTextFile(folder.File("registry.ini"), "[Control Panel\\desktop]\nScreenSaveUsePassword=" + value + "\n");
    }
};

TEST_F(PasswordTest, FlagAbsentZeroOrNoNumberMeansNoCheck) {
    SetSystemFolder(FAKE_PASSWORD_NO_DIR);  // would refuse if asked
    EXPECT_TRUE(VerifyPassword(1, true));
    for (const char* value : {"0", "", "abc"}) {
        SetFlag(value);
        EXPECT_FALSE(ScreensaverPasswordInUse()) << value;
        EXPECT_TRUE(VerifyPassword(1, true)) << value;
    }
    EXPECT_EQ(CursorDisplayCount(), 0);
}

TEST_F(PasswordTest, FlagSetAsksTheLibraryOfTheSystemFolder) {
    SetFlag("1");
    SetSystemFolder(FAKE_PASSWORD_NO_DIR);
    EXPECT_FALSE(VerifyPassword(1, true));
    SetSystemFolder(FAKE_PASSWORD_YES_DIR);
    EXPECT_TRUE(VerifyPassword(1, true));
    // The cursor shows only while the check runs.
    EXPECT_EQ(CursorDisplayCount(), 0);
}

TEST_F(PasswordTest, MissingLibraryOrRelativeFolderMeansTheShowMayEnd) {
    SetFlag("1");
    SetSystemFolder(folder.path.string());  // no PASSWORD.CPL there
    EXPECT_TRUE(VerifyPassword(1, true));
    // A relative folder is never used: it would load from the current folder.
    SetSystemFolder("relative/");
    EXPECT_EQ(SystemLibraryPath(kPasswordCheckLibrary), "");
    EXPECT_TRUE(VerifyPassword(1, false));
    SetSystemFolder("");
    EXPECT_EQ(SystemLibraryPath(kPasswordCheckLibrary), std::string(kDefaultSystemFolder) + "PASSWORD.CPL");
}

TEST_F(PasswordTest, ChangeCallsTheSystemWithTheProviderAndTheParent) {
    const std::string log = folder.File("mpr.log");
    ::setenv("ZELVO_FAKE_MPR_LOG", log.c_str(), 1);
    SetSystemFolder(FAKE_PASSWORD_YES_DIR);
    ChangeScreensaverPassword(4242);
    SetSystemFolder(folder.path.string());  // no MPR.DLL: nothing happens
    ChangeScreensaverPassword(7);
    ::unsetenv("ZELVO_FAKE_MPR_LOG");
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text, "SCRSAVE 4242 0 0\n");
}

TEST(CursorDisplayTest, CountAndScreensaverFlag) {
    ResetCursorDisplay();
    int changes = 0;
    SetCursorVisibilityObserver([&](bool) { ++changes; });
    SetScreensaverRunning(true, true);
    EXPECT_TRUE(ScreensaverRunning());
    EXPECT_FALSE(CursorVisible());
    ShowCursor(true);
    ShowCursor(false);
    SetScreensaverRunning(false, true);
    EXPECT_FALSE(ScreensaverRunning());
    EXPECT_EQ(CursorDisplayCount(), 0);
    EXPECT_EQ(changes, 4);
    SetScreensaverRunning(true, false);
    EXPECT_TRUE(CursorVisible());
    ResetCursorDisplay();
}

}  // namespace
