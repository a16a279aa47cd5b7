/*
 * Tests the effect-render tool through RunEffectRender in-process and, once, as the built program.
 * The fixture makes one QGuiApplication for the suite, plus a temporary folder and fresh output
 * streams for each test. Inputs are the gallery pictures written as PNG and BMP. Expected frames
 * come from ComposeEffectFrame with the same style, step and progress, so the checks cover
 * argument handling and file writing rather than the effects' pixels.
 */
#include "ComposeFrame.h"
#include "Gallery.h"
#include "ImageFiles.h"
#include "Random.h"
#include "RenderCommand.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

class EffectRender : public ::testing::Test {
protected:
    // The static application outlives every test; creation is skipped if another suite already
    // made one.
    static void SetUpTestSuite() {
        if (QGuiApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "tools_tests";
            static char* argv[] = {name, nullptr};
            static QGuiApplication app(argc, argv);
        }
    }

    int Run(const std::vector<std::string>& args) {
        // Cleared first, so out and err hold only this run's text.
        out.str({});
        err.str({});
        return RunEffectRender(args, out, err);
    }

    std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toStdString(); }

    // Writes the gallery's two test pictures as the tool's input.
    void WriteInputs(int w, int h) {
        // An ASSERT failure here returns only from this helper, not from the test.
        ASSERT_TRUE(WritePictureFile(ImageFromBitmap(GalleryOldPicture(w, h)), QString::fromStdString(Path("old.png"))));
        ASSERT_TRUE(WritePictureFile(ImageFromBitmap(GalleryNewPicture(w, h)), QString::fromStdString(Path("new.bmp"))));
    }

    // Removed with its contents when the fixture is destroyed, so each test starts empty.
    QTemporaryDir dir;
    std::ostringstream out, err;
};

}  // namespace

TEST_F(EffectRender, ListsEveryStyleByNumberAndName) {
    ASSERT_EQ(Run({"--list"}), 0);
    std::istringstream lines(out.str());
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        // EffectTable is indexed by style number from 1, and each line must be the number, a tab,
        // then the name.
        EXPECT_EQ(line, std::to_string(n) + "\t" + EffectTable[n].Name);
    }
    EXPECT_EQ(n, 150);
}

TEST_F(EffectRender, RendersTheComposedFrame) {
    WriteInputs(64, 48);
    const Bitmap oldImage = GalleryOldPicture(64, 48);
    const Bitmap newPicture = GalleryNewPicture(64, 48);
    struct Case {
        int style, progress;
        const char* out;
    };
    // Covers PPM, PNG and BMP output and the progress ends 0 and 100.
    for (const Case c : {Case{1, 37, "a.ppm"}, Case{14, 60, "b.png"}, Case{3, 0, "c.bmp"}, Case{9, 100, "d.png"}}) {
        ASSERT_EQ(Run({"--style", std::to_string(c.style), "--progress", std::to_string(c.progress), "--step", "6",
                       Path("old.png"), Path("new.bmp"), Path(c.out)}),
                  0)
            << err.str();
        Bitmap expected;
        ASSERT_TRUE(ComposeEffectFrame(expected, oldImage, newPicture, c.style, 6, c.progress));
        const auto written = ReadPictureFile(QString::fromStdString(Path(c.out)));
        ASSERT_TRUE(written.has_value());
        EXPECT_EQ(*written, expected) << c.style;
    }
    // At progress 0 the file is exactly the old image, and at 100 exactly the new picture.
    EXPECT_EQ(*ReadPictureFile(QString::fromStdString(Path("c.bmp"))), oldImage);
    EXPECT_EQ(*ReadPictureFile(QString::fromStdString(Path("d.png"))), newPicture);
}

// The tool composes through the display control; its frame must be the effect's contract
// applied by hand: the old image, then the procedure drawing the new picture over it, with the
// same random draws.
TEST_F(EffectRender, ControlFrameEqualsTheEffectDrawnOverTheOldImage) {
    const Bitmap oldImage = GalleryOldPicture(48, 36);
    const Bitmap newPicture = GalleryNewPicture(48, 36);
    struct Case {
        int style, step, progress;
    };
    for (const Case c : {Case{5, 4, 50}, Case{84, 2, 33}, Case{105, 6, 70}, Case{118, 10, 20}, Case{123, 4, 60},
                         Case{127, 4, 45}, Case{142, 1, 80}, Case{149, 100, 99}}) {
        SCOPED_TRACE(c.style);
        Bitmap byHand = oldImage;
        // Both paths reseed with 9, so the effect makes the same random draws each time.
        RandSeed(9);
        // The procedure draws in place over byHand, within the new picture's bounds.
        EffectTable[c.style].Proc(byHand, newPicture, newPicture.Bounds(), c.step, c.progress);
        Bitmap viaControl;
        RandSeed(9);
        ASSERT_TRUE(ComposeEffectFrame(viaControl, oldImage, newPicture, c.style, c.step, c.progress));
        EXPECT_EQ(viaControl, byHand);
    }
}

TEST_F(EffectRender, RefusesBadArgumentsWithOneLine) {
    WriteInputs(20, 10);
    ASSERT_TRUE(WritePictureFile(ImageFromBitmap(GalleryNewPicture(21, 10)), QString::fromStdString(Path("odd.png"))));
    // Each list breaks one rule: no arguments, style outside 1..150, progress 101 or not numeric,
    // step 0, negative seed, a missing output path, a .jpg output, a missing input, inputs of 20 x
    // 10 and 21 x 10, a dangling --progress, --list with --gallery, an unknown option, and a zero
    // width.
    const std::vector<std::vector<std::string>> bad = {
        {},
        {"--style", "0", "--progress", "50", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "151", "--progress", "50", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "101", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "5x", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "50", "--step", "0", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "50", "--seed", "-1", Path("old.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "50", Path("old.png"), Path("new.bmp")},
        {"--style", "5", "--progress", "50", Path("old.png"), Path("new.bmp"), Path("o.jpg")},
        {"--style", "5", "--progress", "50", Path("missing.png"), Path("new.bmp"), Path("o.png")},
        {"--style", "5", "--progress", "50", Path("old.png"), Path("odd.png"), Path("o.png")},
        {"--style", "5", "--progress"},
        {"--list", "--gallery", Path("g.png")},
        {"--frobnicate"},
        {"--gallery", Path("g.png"), "--size", "0x10"},
    };
    for (const auto& args : bad) {
        EXPECT_EQ(Run(args), 2) << (args.empty() ? "(none)" : args[0]);
        const std::string message = err.str();
        // Exactly one newline, and rfind at position 0 tests that the message starts with
        // "effect-render: ".
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(message.rfind("effect-render: ", 0), 0u) << message;
    }
}

TEST_F(EffectRender, PendingStylesAreReportedNotFaked) {
    WriteInputs(20, 10);
    for (int style = 1; style <= kEffectCount; ++style) {
        // Checks only the first unimplemented style; if every style is implemented, the test
        // checks nothing.
        if (IsEffectImplemented(style)) continue;
        EXPECT_EQ(Run({"--style", std::to_string(style), "--progress", "50", Path("old.png"), Path("new.bmp"),
                       Path("o.png")}),
                  2);
        EXPECT_NE(err.str().find("pending"), std::string::npos);
        break;
    }
}

TEST_F(EffectRender, GalleryHasACellPerStyle) {
    ASSERT_EQ(Run({"--gallery", Path("sheet.png"), "--size", "40x30"}), 0) << err.str();
    const auto sheet = ReadPictureFile(QString::fromStdString(Path("sheet.png")));
    ASSERT_TRUE(sheet.has_value());
    // Four cells per row, each three 40-pixel frames wide with gaps; 38 rows of cells.
    EXPECT_EQ(sheet->Width(), 4 * (3 * 40 + 4 * 6));
    EXPECT_EQ(sheet->Height(), 28 + 38 * (18 + 30 + 2 * 6));
}

TEST_F(EffectRender, TheProgramKeepsItsOwnOptions) {
    // The program's options must reach it whole, not be taken by the toolkit (which has a
    // --style option of its own).
    WriteInputs(32, 24);
    QProcess program;
    // EFFECT_RENDER_PROGRAM is a compile-time macro giving the built program's path; waits up to
    // 30 seconds.
    program.start(QStringLiteral(EFFECT_RENDER_PROGRAM),
                  {"--style", "52", "--progress", "40", "--step", "10", "--seed", "3",
                   QString::fromStdString(Path("old.png")), QString::fromStdString(Path("new.bmp")),
                   QString::fromStdString(Path("out.ppm"))});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    Bitmap expected;
    ASSERT_TRUE(ComposeEffectFrame(expected, GalleryOldPicture(32, 24), GalleryNewPicture(32, 24), 52, 10, 40));
    const auto written = ReadPictureFile(QString::fromStdString(Path("out.ppm")));
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, expected);

    // Too few arguments in the real program must still exit with 2 and print one line.
    program.start(QStringLiteral(EFFECT_RENDER_PROGRAM), {"--style", "52"});
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitCode(), 2);
    const QString message = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(message.count('\n'), 1) << message.toStdString();
}
