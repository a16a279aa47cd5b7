// The show's windows on the offscreen platform: the application-wide hook of the full-screen
// window fed with the window system's own (spontaneous) input events, one per user action;
// the state it restores on closing and after a refused password; the static preview's
// fallback to the screensaver's name.
#include "CursorDisplay.h"
#include "FileHelpers.h"
#include "FullscreenForm.h"
#include "Password.h"
#include "PreviewForm.h"
#include "Registry.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "ShowFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Fontconfig keeps its configuration in globals it never frees; under the leak checker that
// would fail every test that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace {

class ShowWindowsTest : public ::testing::Test {
protected:
    // Qt needs argc and argv to outlive the application object, so they are static. The instance
    // check keeps the suite from creating a second application.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "show_window_tests";
        static char* argv[] = {name, nullptr};
        if (QApplication::instance() == nullptr) new QApplication(argc, argv);
    }

    ScratchFolder folder;

    // Each case starts with default configuration, its own registry file and one red picture.
    // Mouse moves are ignored, while clicks and keys end the show, and the cursor is hidden.
    void SetUp() override {
        ResetConfiguration();
        ResetCursorDisplay();
        SetRegistryFileName(folder.File("registry.ini"));
        WriteSolidBmp(folder.File("red.bmp"), RgbColor(200, 0, 0));
        TSaverSetting& s = ScreensaverSettings;
        s.Pictures = {folder.File("red.bmp")};
        s.ImageInterval = 5;
        s.EffectSpeed2 = 1;
        s.PlayMusic = false;
        s.Back_Mode_UseColor = true;
        s.MouseMove = false;
        s.MousePress = true;
        s.KeyboardPress = true;
        s.ShowCursor = false;
        s.OnlyEscKeyExit = false;
    }
    // Clears the registry and system folder overrides so that later tests see the defaults.
    void TearDown() override {
        SetRegistryFileName(std::nullopt);
        SetSystemFolder("");
        ResetConfiguration();
        ResetCursorDisplay();
    }
};

using Action = std::function<void(QWindow*)>;

Action Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    return [=](QWindow* w) { QTest::keyClick(w, key, modifiers); };
}
Action Click(Qt::MouseButton button) {
    return [=](QWindow* w) { QTest::mouseClick(w, button, Qt::NoModifier, QPoint(50, 50)); };
}
Action Moves(int count) {
    return [=](QWindow* w) {
        // Static, so x carries across every Moves action and every call, and each move lands on a
        // new point. x % 400 + 10 stays within 10..409; for example, x=405 gives 15.
        static int x = 10;
        for (int i = 0; i < count; ++i) QTest::mouseMove(w, QPoint(x++ % 400 + 10, 40 + i));
    };
}

// what labels failure messages. settings runs after SetUp and may override its defaults.
struct Case {
    const char* what;
    std::function<void(TSaverSetting&)> settings;
    std::vector<Action> harmless;  // none of these ends the show
    Action ending;                 // this one does
};

TEST_F(ShowWindowsTest, EachUserActionCountsOnceAndOnlyTheRightOnesEndTheShow) {
    const Case cases[] = {
        {"defaults", [](TSaverSetting&) {}, {Moves(20), Click(Qt::MiddleButton)}, Key(Qt::Key_A)},
        {"defaults, click", [](TSaverSetting&) {}, {Moves(3)}, Click(Qt::LeftButton)},
        {"defaults, right click", [](TSaverSetting&) {}, {}, Click(Qt::RightButton)},
        {"defaults, Alt+key", [](TSaverSetting&) {}, {}, Key(Qt::Key_X, Qt::AltModifier)},
        // One move counted twice would end the show at the fourth.
        {"mouse move", [](TSaverSetting& s) { s.MouseMove = true; }, {Moves(6)}, Moves(1)},
        {"Escape only", [](TSaverSetting& s) { s.OnlyEscKeyExit = true; s.MouseMove = true; },
         {Key(Qt::Key_A), Click(Qt::LeftButton), Moves(12), Key(Qt::Key_X, Qt::AltModifier)}, Key(Qt::Key_Escape)},
        {"visible cursor", [](TSaverSetting& s) { s.ShowCursor = true; s.KeyboardPress = false; s.MouseMove = true; },
         {Click(Qt::LeftButton), Moves(12)}, Key(Qt::Key_B)},
        {"no exit input", [](TSaverSetting& s) { s.MousePress = false; s.KeyboardPress = false; },
         {Click(Qt::LeftButton)}, Key(Qt::Key_C)},
    };
    // One test body runs every case, so it calls SetUp and TearDown itself around each case. A
    // fresh form and fresh settings per case keep one case's counts out of the next.
    for (const Case& c : cases) {
        SetUp();
        c.settings(ScreensaverSettings);
        TFullscreenForm form;
        form.FormShow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form)) << c.what;
        EXPECT_TRUE(ScreensaverRunning()) << c.what;
        // The cursor is shown only when ShowCursor asks for it.
        EXPECT_EQ(CursorVisible(), ScreensaverSettings.ShowCursor) << c.what;
        QWindow* window = form.windowHandle();
        // The harmless actions are applied in order, and the form must still be visible after all
        // of them.
        for (const Action& a : c.harmless) a(window);
        EXPECT_TRUE(form.isVisible()) << c.what << ": ended too early";
        c.ending(window);
        EXPECT_FALSE(form.isVisible()) << c.what << ": did not end";
        // Closing gives back what the show took.
        EXPECT_FALSE(ScreensaverRunning()) << c.what;
        // While the show hides the cursor the count stands at -1, as the password test checks; 0
        // means the hide was undone.
        EXPECT_EQ(CursorDisplayCount(), 0) << c.what;
        EXPECT_FALSE(form.Driver()->Timer->Enabled()) << c.what;
        TearDown();
    }
}

TEST_F(ShowWindowsTest, RefusedPasswordPutsTheShowBackAsItWas) {
    // The registry turns on the screensaver password, and the system folder is pointed at the
    // password check that refuses.
    WriteTextFile(folder.File("registry.ini"), "[Control Panel\\desktop]\nScreenSaveUsePassword=1\n");
    SetSystemFolder(FAKE_PASSWORD_NO_DIR);
    TFullscreenForm form;
    form.FormShow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // This key would end the show. Because the check refuses, the form stays visible, stays on
    // top, hides the cursor again and resets the mouse-move allowance.
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(CursorDisplayCount(), -1) << "hidden again";
    EXPECT_EQ(MouseMoveAllowance, kMouseMoveAllowance);

    // With the accepting check in place, the same key now ends the show and the cursor count
    // returns to 0.
    SetSystemFolder(FAKE_PASSWORD_YES_DIR);
    QTest::keyClick(form.windowHandle(), Qt::Key_A);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(CursorDisplayCount(), 0);
}

TEST_F(ShowWindowsTest, StaticPreviewShowsThePictureOrTheScreensaverName) {
    {
        // With a readable picture, the image fills 152x112 at offset 4,4 and the label stays
        // hidden.
        TCommercePreviewForm form(0, folder.File("red.bmp"));
        ASSERT_TRUE(form.Placed());
        form.FormShow();
        EXPECT_FALSE(form.Label1->isVisible());
        EXPECT_EQ(form.Image1->geometry(), QRect(4, 4, 152, 112));
        EXPECT_FALSE(form.Image1->pixmap().isNull());
        EXPECT_EQ(form.geometry().size(), QSize(696, 480));
    }
    {
        // When the picture is missing, the label shows the executable's name without its extension
        // at 8,8.
        TCommercePreviewForm form(0, folder.File("missing.jpg"));
        form.FormShow();
        EXPECT_TRUE(form.Label1->isVisible());
        EXPECT_EQ(form.Label1->text().toStdString(), NameWithoutExt(GetExePath()));
        EXPECT_EQ(form.Label1->pos(), QPoint(8, 8));
    }
}

TEST_F(ShowWindowsTest, LivePreviewWithoutPanelIsAnOrdinaryWindowRunningTheShow) {
    // Parent 0 means there is no panel, so the preview opens as an ordinary 517x392 window.
    TPreviewForm form(0);
    ASSERT_TRUE(form.Placed());
    form.FormShow();
    EXPECT_EQ(form.geometry().size(), QSize(517, 392));
    EXPECT_EQ(form.windowTitle(), "PreviewForm");
    ASSERT_NE(form.Driver(), nullptr);
    EXPECT_TRUE(form.Driver()->IsPreview);
    EXPECT_TRUE(form.Driver()->Display->PadToClient);
    // Waits up to 3000 ms for the driver to reach the first picture.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Driver()->CurrentIndex == 0; }, 3000));
}

}  // namespace
