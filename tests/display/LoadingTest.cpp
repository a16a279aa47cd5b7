// Reading picture files and preparing them: the fit, crop, placement, caption and cover
// geometry with the numbers users see, then whole loads of real files of every format.
#include "DisplayFixtures.h"

#include "CaptionText.h"
#include "PictureFile.h"
#include "PictureFitting.h"
#include "PictureScaling.h"
#include "Random.h"

#include <QImage>
#include <QImageWriter>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// --- Geometry ----------------------------------------------------------------------------

TEST(Fitting, FittedSizeByMode) {
    // Each case pairs a picture size, a control size and a fit mode with the size FittedSize
    // returns; nullopt means the mode leaves the picture unscaled, as for mode 0 with a picture
    // that already fits (800 x 600 in 1024 x 768) or for modes 1 and 7.
    struct Case {
        TSize picture, control;
        int mode;
        std::optional<TSize> expected;
    };
    // The divisor s is the larger of the two ratios: for 6000 x 4000 in 1920 x 1080 it is 4000 /
    // 1080 = 3.7037, so height lands on 1080 and the width is truncated, not rounded.
    for (const Case& k : std::vector<Case>{
             {{1600, 1200}, {1024, 768}, 0, TSize{1024, 768}},
             // s is a little above 10/9 as a double, so 1600 / s is just below 1440.
             {{1600, 1200}, {1920, 1080}, 0, TSize{1439, 1080}},
             {{800, 600}, {1024, 768}, 0, std::nullopt},
             {{800, 600}, {1024, 768}, 2, TSize{1024, 768}},
             {{2000, 500}, {1024, 768}, 0, TSize{1024, 256}},
             {{6000, 4000}, {1920, 1080}, 0, TSize{1619, 1080}},  // 6000 / s just below 1620
             {{1600, 1200}, {1024, 768}, 1, std::nullopt},
             {{1600, 1200}, {1024, 768}, 7, std::nullopt},
             // A sliver keeps one pixel instead of vanishing; no control, no fit.
             {{10000, 1}, {100, 100}, 0, TSize{100, 1}},
             {{500, 500}, {0, 0}, 2, std::nullopt},
         }) {
        SCOPED_TRACE(::testing::Message() << k.picture.Width << "x" << k.picture.Height << " mode " << k.mode);
        EXPECT_EQ(FittedSize(k.picture, k.control, k.mode), k.expected);
    }
}

TEST(Fitting, CropKeepsTheMiddle) {
    // Mode 1 crops instead of shrinking: 2000 x 500 keeps its height, and the middle 1024 columns
    // start at (2000 - 1024) / 2 = 488.
    const std::optional<CropPlan> plan = CropToControl({2000, 500}, {1024, 768}, 1);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->Source, (TRect{488, 0, 1512, 500}));
    // The 500 kept rows are centred vertically in the control: (768 - 500) / 2 = 134, so rows 134
    // to 633 are filled.
    EXPECT_EQ(plan->Target, (TRect{0, 134, 1024, 634}));
    // No crop plan for a picture that already fits the control, nor for any mode other than 1.
    EXPECT_FALSE(CropToControl({800, 600}, {1024, 768}, 1));
    EXPECT_FALSE(CropToControl({2000, 500}, {1024, 768}, 0));
}

// The text is centred horizontally, (1024 - 200) / 2 = 412, and a margin of 10 pixels separates it
// from the content or the control's edges; content of height h starts at (768 - h) / 2.
TEST(Fitting, CaptionPositions) {
    const TSize control{1024, 768};
    const TSize text{200, 20};
    struct Case {
        int position, contentHeight, x, y;
        TPoint expected;
    };
    // Position 5 places the caption at CaptionX and CaptionY, pulling back only values below 0 or
    // past the control's size: -20 becomes 0, 2000 becomes 768 - 20 = 748 rows or 1024 - 200 = 824
    // columns.
    for (const Case k : {
             Case{1, 600, 0, 0, {412, 694}},   // under: 84 + 600 + 10
             Case{1, 760, 0, 0, {412, 738}},   // limited to 768 - 30
             Case{2, 600, 0, 0, {412, 54}},    // above: 84 - 30
             Case{2, 768, 0, 0, {412, 10}},    // raised to 10
             Case{3, 600, 0, 0, {412, 738}},   // control bottom
             Case{9, 600, 0, 0, {412, 738}},   // above 5 behaves like 3
             Case{4, 600, 0, 0, {412, 10}},    // control top
             Case{5, 600, -20, 2000, {0, 748}},
             Case{5, 600, 2000, 30, {824, 30}},
             Case{5, 600, 1024, 768, {1024, 768}},  // only beyond the edge moves back
         }) {
        // The position is traced so a failing case can be told apart.
        SCOPED_TRACE(k.position);
        EXPECT_EQ(CaptionOrigin(k.position, control, text, k.contentHeight, k.x, k.y), k.expected);
    }
    // A caption wider than the control starts at the left edge.
    EXPECT_EQ(CaptionOrigin(3, control, {2000, 20}, 600, 0, 0).X, 0);
}

// The cover canvas is 3 pixels larger than the covered area on each side, 1024 + 3 = 1027 and 768
// + 3 = 771, with the picture placed near its middle.
TEST(Fitting, CoverOfThePreviousPicture) {
    const auto a = CoverPrevious({800, 600}, {1024, 768}, {1024, 768}, false);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Size, (TSize{1027, 771}));
    EXPECT_EQ(a->PictureRect, (TRect{114, 86, 914, 686}));
    // With the last argument true the third size, the client area 152 x 112, is covered instead of
    // the control size, giving 155 x 115.
    const auto b = CoverPrevious({100, 75}, {100, 75}, {152, 112}, true);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Size, (TSize{155, 115}));
    EXPECT_EQ(b->PictureRect, (TRect{28, 21, 128, 96}));
    // Nothing to cover when the picture already matches the area (800 x 600 in an 800 x 600
    // control) or is at least as large as the cover canvas would be.
    EXPECT_FALSE(CoverPrevious({800, 600}, {800, 600}, {1024, 768}, false));
    EXPECT_FALSE(CoverPrevious({1027, 771}, {1024, 768}, {1024, 768}, false));
}

// Columns alternate black and white, so shrinking and growing give clearly different results for
// averaging and for nearest-neighbour sampling.
TEST(Scaling, AreaAverageWhenShrinkingNearestWhenGrowing) {
    Bitmap stripes(4, 2);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y) stripes.SetPixel(x, y, x % 2 ? RgbColor(255, 255, 255) : RgbColor(0, 0, 0));
    // Halving the width averages each black and white pair: 127.5 rounds to 128 in every channel.
    const Bitmap half = ScalePicture(stripes, 2, 1);
    EXPECT_EQ(half.Pixel(0, 0), RgbColor(128, 128, 128));
    EXPECT_EQ(half.Pixel(1, 0), RgbColor(128, 128, 128));
    // Doubling copies each source pixel: output column 2 comes from source column 1, which is
    // white.
    const Bitmap twice = ScalePicture(stripes, 8, 4);
    EXPECT_EQ(twice.Pixel(0, 3), RgbColor(0, 0, 0));
    EXPECT_EQ(twice.Pixel(2, 0), RgbColor(255, 255, 255));
    // Three source columns onto two: 1.5 columns each.
    Bitmap ramp(3, 1);
    ramp.SetPixel(0, 0, RgbColor(0, 0, 0));
    ramp.SetPixel(1, 0, RgbColor(90, 90, 90));
    ramp.SetPixel(2, 0, RgbColor(180, 180, 180));
    const Bitmap two = ScalePicture(ramp, 2, 1);
    // Output pixel 0 covers source column 0 and half of column 1, so its value is a weighted mean
    // of the columns it overlaps.
    EXPECT_EQ(two.Pixel(0, 0).Red, 30);   // (0 + 0.5 * 90) / 1.5
    EXPECT_EQ(two.Pixel(1, 0).Red, 150);  // (0.5 * 90 + 180) / 1.5
}

// --- Files -------------------------------------------------------------------------------

bool Near(Color24 a, Color24 b, int tolerance) {
    // Each channel is compared on its own, so a tolerance of 12 allows JPEG ringing in any one
    // channel up to 12 levels.
    return std::abs(a.Red - b.Red) <= tolerance && std::abs(a.Green - b.Green) <= tolerance &&
           std::abs(a.Blue - b.Blue) <= tolerance;
}

// Four flat quadrants: red, green, blue, white (top-left, top-right, bottom-left, bottom-right).
Bitmap Quadrants(int w, int h) {
    // The right half starts at column w / 2 and the bottom half at row h / 2; sample points used
    // below sit well inside one quadrant to avoid JPEG blur at the borders.
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            b.SetPixel(x, y, !bottom ? (right ? RgbColor(0, 255, 0) : RgbColor(255, 0, 0))
                                     : (right ? RgbColor(255, 255, 255) : RgbColor(0, 0, 255)));
        }
    return b;
}

// The same layout as Quadrants, as a QImage to be saved by Qt's writers; the format parameter lets
// a caller ask for alpha.
QImage QuadrantsImage(int w, int h, QImage::Format format = QImage::Format_RGB32) {
    QImage img(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool right = x >= w / 2, bottom = y >= h / 2;
            img.setPixelColor(x, y, !bottom ? (right ? QColor(0, 255, 0) : QColor(255, 0, 0))
                                            : (right ? QColor(255, 255, 255) : QColor(0, 0, 255)));
        }
    return img;
}

// A control with the background colour (9, 8, 7), which appears in no test picture, so any pixel
// of that colour shows canvas not covered by the picture.
struct LoadRig : ControlRig {
    ScratchFolder folder;
    LoadRig(int w, int h) : ControlRig(w, h) { c().SetColor(RgbColor(9, 8, 7)); }
    // Dereferences the graphic unchecked, so it may be used only after a picture has been set or
    // loaded.
    const Bitmap& Shown() { return *c().Picture().Graphic(); }
};

TEST(JpegReading, MissingFileLeavesTheBitmap) {
    Bitmap b(3, 3, RgbColor(1, 2, 3));
    // LoadJpegFile on a path that does not exist neither throws nor touches the bitmap it was
    // given.
    LoadJpegFile(b, "/nonexistent/zelvo.jpg");
    EXPECT_EQ(b, Bitmap(3, 3, RgbColor(1, 2, 3)));
}

TEST(JpegReading, VariantsDecodeUprightInBlueGreenRed) {
    ScratchFolder folder;
    const Bitmap picture = Quadrants(64, 32);
    struct Case {
        const char* name;
        JpegOptions options;
        bool gray;
    };
    // Gray is checked separately because the colours collapse to luma; the CMYK case is written
    // inverted as Adobe writes it, so a reader that skipped the inversion would fail the colour
    // checks.
    for (const Case& k : {Case{"baseline", {}, false}, Case{"progressive", {.progressive = true}, false},
                          Case{"cmyk", {.cmykAdobe = true}, false}, Case{"gray", {.grayscale = true}, true}}) {
        SCOPED_TRACE(k.name);
        const std::string path = folder.File(std::string(k.name) + ".jpg");
        WriteJpeg(path, picture, k.options);
        Bitmap b;
        LoadJpegFile(b, path);
        ASSERT_EQ(b.Width(), 64);
        ASSERT_EQ(b.Height(), 32);
        if (k.gray) {
            // Red's luma is about 0.299 * 255 = 76; bottom-right white stays white in every model.
            EXPECT_TRUE(Near(b.Pixel(8, 8), RgbColor(76, 76, 76), 6));  // red's luma
            EXPECT_TRUE(Near(b.Pixel(56, 24), RgbColor(255, 255, 255), 6));
        } else {
            // Sample points at the centre of the top-left, top-right and bottom-left quadrants
            // check that red, green and blue land in their own channels.
            EXPECT_TRUE(Near(b.Pixel(8, 8), RgbColor(255, 0, 0), 12));
            EXPECT_TRUE(Near(b.Pixel(56, 8), RgbColor(0, 255, 0), 12));
            EXPECT_TRUE(Near(b.Pixel(8, 24), RgbColor(0, 0, 255), 12));
        }
    }
}

TEST(JpegReading, ExifOrientationIsApplied) {
    ScratchFolder folder;
    // Stored 64 x 32 (red top-left); orientation 6 means "turn 90 degrees clockwise to view".
    const std::string path = folder.File("rotated.jpg");
    // Turning 64 x 32 clockwise makes it 32 x 64: the stored top-left (red) goes to the top-right,
    // the stored bottom-left (blue) to the top-left and the stored top-right (green) to the
    // bottom-right.
    WriteJpeg(path, Quadrants(64, 32), {.exifOrientation = 6});
    Bitmap b;
    LoadJpegFile(b, path);
    ASSERT_EQ(b.Width(), 32);
    ASSERT_EQ(b.Height(), 64);
    EXPECT_TRUE(Near(b.Pixel(24, 8), RgbColor(255, 0, 0), 12));     // top-right: red
    EXPECT_TRUE(Near(b.Pixel(8, 8), RgbColor(0, 0, 255), 12));      // top-left: blue
    EXPECT_TRUE(Near(b.Pixel(24, 56), RgbColor(0, 255, 0), 12));    // bottom-right: green
    const std::string mirrored = folder.File("mirrored.jpg");
    // Orientation 2 mirrors left to right without changing the size, so red moves to the top-right
    // quadrant; b is reused and must be replaced by the second load.
    WriteJpeg(mirrored, Quadrants(64, 32), {.exifOrientation = 2});
    LoadJpegFile(b, mirrored);
    ASSERT_EQ(b.Width(), 64);
    EXPECT_TRUE(Near(b.Pixel(56, 8), RgbColor(255, 0, 0), 12));
}

TEST(JpegReading, DecodesAtTheSmallestDctScaleThatCovers) {
    ScratchFolder folder;
    const std::string path = folder.File("big.jpg");
    // 1600 x 1200 decodes at n / 8 of its size for n from 1 to 8: 200 x 150, 400 x 300, 600 x 450
    // and so on.
    WriteJpeg(path, Quadrants(1600, 1200), {.quality = 50});
    struct Case {
        TSize cover, decoded;
    };
    // The smallest n whose result is at least the cover size on both axes wins: 201 columns need
    // 2/8 (400), 500 columns need 3/8 (600), and 1439 needs 8/8 since 7/8 gives only 1400.
    for (const Case k : {Case{{200, 150}, {200, 150}}, Case{{201, 150}, {400, 300}}, Case{{500, 300}, {600, 450}},
                         Case{{1439, 1080}, {1600, 1200}}}) {
        DecodedPicture d;
        // The callback is handed the size from the file's header and returns the size the decode
        // must cover.
        ASSERT_TRUE(ReadJpegPicture(path, [&](TSize s) {
            EXPECT_EQ(s, (TSize{1600, 1200}));
            return std::optional<TSize>(k.cover);
        }, d));
        EXPECT_EQ((TSize{d.Pixels.Width(), d.Pixels.Height()}), k.decoded);
        // FileSize records the header's size whatever scale was decoded.
        EXPECT_EQ(d.FileSize, (TSize{1600, 1200}));
    }
}

// A JPEG whose frame header claims `w` x `h`.
std::string JpegClaiming(const std::string& path, int w, int h) {
    // The 16 x 16 picture is written with default options, so the frame header found below is a
    // baseline one.
    WriteJpeg(path, Quadrants(16, 16));
    std::string bytes = ReadBytes(path);
    // After the two marker bytes of the baseline frame header come the length (2 bytes) and the
    // precision (1 byte), then height and width, each big-endian, at offsets 5 and 7.
    const std::size_t sof = bytes.find("\xFF\xC0");
    bytes[sof + 5] = char(h >> 8);
    bytes[sof + 6] = char(h & 255);
    bytes[sof + 7] = char(w >> 8);
    bytes[sof + 8] = char(w & 255);
    return bytes;
}

std::uint32_t Crc32(const std::string& data) {
    // CRC-32 as PNG chunks use it, with the reflected polynomial 0xEDB88320; 0u - (crc & 1u) is
    // all ones when the low bit is set and zero otherwise.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const unsigned char c : data) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

TEST(PictureReading, HugeHeadersAreRefused) {
    ScratchFolder folder;
    const std::string jpeg = folder.File("huge.jpg");
    // A JPEG claiming 65000 x 65000 is refused when no cover callback allows a reduced decode.
    WriteBytes(jpeg, JpegClaiming(jpeg, 65000, 65000));
    DecodedPicture d;
    EXPECT_THROW(ReadJpegPicture(jpeg, nullptr, d), EPictureError);

    // A PNG cannot be read reduced, so its own size counts.
    const std::string png = folder.File("huge.png");
    ASSERT_TRUE(QuadrantsImage(16, 16).save(QString::fromStdString(png)));
    std::string bytes = ReadBytes(png);
    const std::size_t ihdr = bytes.find("IHDR");
    // Width and height follow the chunk type as two big-endian 32-bit values, at ihdr + 4 and ihdr
    // + 8, both set to 20000.
    for (int i = 0; i < 4; ++i) {
        bytes[ihdr + 4 + i] = char((20000 >> (24 - 8 * i)) & 255);
        bytes[ihdr + 8 + i] = char((20000 >> (24 - 8 * i)) & 255);
    }
    // The chunk's CRC covers its type and 13 data bytes, 17 bytes in all, and follows right after
    // them, so it must be recomputed or the file would be refused as corrupt instead of as too
    // large.
    const std::uint32_t crc = Crc32(bytes.substr(ihdr, 17));
    for (int i = 0; i < 4; ++i) bytes[ihdr + 17 + i] = char((crc >> (24 - 8 * i)) & 255);
    WriteBytes(png, bytes);
    EXPECT_THROW(ReadQtPicture(png, ".PNG", {}, true, nullptr), EPictureError);

    LoadRig rig(100, 100);
    rig.SetPicture(Bitmap(5, 5, RgbColor(1, 1, 1)));
    rig.c().FitMode = 1;  // no reduction: the claimed size stands
    rig.c().LoadFromFile(jpeg);
    // The refused file leaves the shown 5 x 5 picture untouched.
    EXPECT_EQ(rig.Shown(), Bitmap(5, 5, RgbColor(1, 1, 1)));
}

TEST(Loading, FitsALargeJpegExactlyFromTheFilesOwnSize) {
    LoadRig rig(1920, 1080);
    const std::string path = rig.folder.File("wide.jpg");
    WriteJpeg(path, Quadrants(1600, 1200), {.quality = 60});
    // Counts OnChange calls so the test can hold the load to exactly two notifications.
    int changes = 0;
    rig.c().OnChange = [&](TCustomZelvoscreen&) { ++changes; };
    rig.c().LoadFromFile(path);
    // 1439 x 1080 is the FittedSize result for 1600 x 1200 in 1920 x 1080, which needs the file's
    // own size, not the reduced decode's.
    ASSERT_EQ(rig.Shown().Width(), 1439);
    ASSERT_EQ(rig.Shown().Height(), 1080);
    EXPECT_EQ(rig.c().ContentRect(), (TRect{0, 0, 1439, 1080}));
    EXPECT_TRUE(Near(rig.Shown().Pixel(100, 100), RgbColor(255, 0, 0), 12));
    EXPECT_TRUE(Near(rig.Shown().Pixel(1400, 1000), RgbColor(255, 255, 255), 12));
    EXPECT_EQ(changes, 2);  // read, fit
    ASSERT_NE(rig.c().PrevPicture(), nullptr);
    // The previous picture kept for the next load is the fitted one, not the file's full size.
    EXPECT_EQ(rig.c().PrevPicture()->Width(), 1439);
}

TEST(Loading, CropKeepsTheCentredPart) {
    LoadRig rig(1024, 768);
    const std::string path = rig.folder.File("strip.bmp");
    QImage strip(2000, 500, QImage::Format_RGB32);
    for (int x = 0; x < 2000; ++x)
        for (int y = 0; y < 500; ++y) strip.setPixel(x, y, qRgb(x & 255, x >> 8, y & 255));
    ASSERT_TRUE(strip.save(QString::fromStdString(path)));
    rig.c().FitMode = 1;
    rig.c().LoadFromFile(path);
    ASSERT_EQ(rig.Shown().Width(), 1024);
    ASSERT_EQ(rig.Shown().Height(), 768);
    // Shown column 0 holds source column 488 and shown column 1023 holds 488 + 1023 = 1511,
    // matching CropToControl's plan.
    EXPECT_EQ(rig.Shown().Pixel(0, 134), RgbColor(488 & 255, 488 >> 8, 0));
    EXPECT_EQ(rig.Shown().Pixel(1023, 633), RgbColor(1511 & 255, 1511 >> 8, 499 & 255));
    // Rows just outside the target band 134 to 633 keep the background colour.
    EXPECT_EQ(rig.Shown().Pixel(0, 133), RgbColor(9, 8, 7));
    EXPECT_EQ(rig.Shown().Pixel(0, 634), RgbColor(9, 8, 7));
}

TEST(Loading, SmallerPictureCoversThePreviousOne) {
    LoadRig rig(1024, 768);
    const std::string first = rig.folder.File("first.png");
    // The uppercase extension checks that the reader is chosen regardless of the extension's case.
    const std::string second = rig.folder.File("second.PNG");
    ASSERT_TRUE(QuadrantsImage(1024, 768).save(QString::fromStdString(first)));
    ASSERT_TRUE(QuadrantsImage(800, 600).save(QString::fromStdString(second), "PNG"));
    rig.c().LoadFromFile(first);
    ASSERT_EQ(rig.Shown().Width(), 1024);
    rig.c().LoadFromFile(second);
    // 800 x 600 after a 1024 x 768 picture gives a 1027 x 771 canvas with the picture's corners at
    // (114, 86) and (913, 685), as in CoverPrevious.
    ASSERT_EQ(rig.Shown().Width(), 1027);
    ASSERT_EQ(rig.Shown().Height(), 771);
    EXPECT_EQ(rig.Shown().Pixel(114, 86), RgbColor(255, 0, 0));
    EXPECT_EQ(rig.Shown().Pixel(913, 685), RgbColor(255, 255, 255));
    EXPECT_EQ(rig.Shown().Pixel(113, 86), RgbColor(9, 8, 7));
    EXPECT_EQ(rig.Shown().Pixel(914, 685), RgbColor(9, 8, 7));
    ASSERT_NE(rig.c().PrevPicture(), nullptr);
    // The previous picture kept is the loaded 800 x 600, not the cover canvas.
    EXPECT_EQ(rig.c().PrevPicture()->Width(), 800);
    EXPECT_EQ(rig.c().PrevPicture()->Height(), 600);
}

TEST(Loading, PadToClientCoversTheClientArea) {
    LoadRig rig(152, 112);
    const std::string path = rig.folder.File("small.bmp");
    ASSERT_TRUE(QuadrantsImage(100, 75).save(QString::fromStdString(path)));
    rig.c().PadToClient = true;
    rig.c().LoadFromFile(path);
    // 100 x 75 in a 152 x 112 client gives 155 x 115 with the picture from (28, 21) to (127, 95).
    ASSERT_EQ(rig.Shown().Width(), 155);
    ASSERT_EQ(rig.Shown().Height(), 115);
    EXPECT_EQ(rig.Shown().Pixel(28, 21), RgbColor(255, 0, 0));
    EXPECT_EQ(rig.Shown().Pixel(27, 21), RgbColor(9, 8, 7));
    EXPECT_EQ(rig.Shown().Pixel(127, 95), RgbColor(255, 255, 255));
}

TEST(Loading, BackdropTiledOrStretchedBehindTheCentredPicture) {
    LoadRig rig(40, 30);
    const std::string path = rig.folder.File("p.bmp");
    ASSERT_TRUE(QuadrantsImage(10, 10).save(QString::fromStdString(path)));
    // The backdrop's pixels name their own position, with 77 in blue, so a shown pixel reveals
    // which backdrop pixel and which tile it came from.
    rig.c().BackdropPicture = std::make_unique<TPicture>(PictureOf(NumberedPicture(16, 16, 77)));
    rig.c().BackdropMode = 1;
    rig.c().LoadFromFile(path);
    ASSERT_EQ(rig.Shown().Width(), 40);
    ASSERT_EQ(rig.Shown().Height(), 30);
    // A 16 x 16 tile repeats every 16 pixels: (35, 20) falls in the tile starting at (32, 16),
    // giving (3, 4, 77); the 10 x 10 picture is centred at ((40 - 10) / 2, (30 - 10) / 2).
    EXPECT_EQ(rig.Shown().Pixel(35, 20), RgbColor(35 - 32, 20 - 16, 77));  // third tile, second row
    EXPECT_EQ(rig.Shown().Pixel(15, 10), RgbColor(255, 0, 0));             // the picture at (15, 10)
    EXPECT_EQ(rig.c().PrevPicture()->Width(), 40);  // made by the first load, not replaced
    rig.c().BackdropMode = 2;
    rig.c().LoadFromFile(path);
    // Stretched over 40 x 30, the last shown pixel maps to the backdrop's last pixel (15, 15).
    EXPECT_EQ(rig.Shown().Pixel(39, 29), RgbColor(15, 15, 77));  // stretched: the last pixel
}

TEST(Loading, RandomPlacementDrawsFromTheProgramsGenerator) {
    LoadRig rig(40, 30);
    const std::string path = rig.folder.File("p.bmp");
    ASSERT_TRUE(QuadrantsImage(10, 10).save(QString::fromStdString(path)));
    rig.c().RandomPlacement = true;
    RandSeed(7);
    // The free room is 40 - 10 = 30 columns and 30 - 10 = 20 rows; reseeding with 7 makes the load
    // draw the same x then y, so the order of the two draws matters.
    const int x = Random(30), y = Random(20);
    RandSeed(7);
    rig.c().LoadFromFile(path);
    ASSERT_EQ(rig.Shown().Width(), 40);
    EXPECT_EQ(rig.Shown().Pixel(x, y), RgbColor(255, 0, 0));
    EXPECT_EQ(rig.Shown().Pixel(x + 9, y + 9), RgbColor(255, 255, 255));
}

TEST(Loading, EveryFormatIsReadAndFlattenedOntoColor) {
    LoadRig rig(64, 64);
    QImage img = QuadrantsImage(16, 16, QImage::Format_ARGB32);
    // The transparent corner shows whether a format's alpha is flattened onto the background
    // colour.
    img.setPixelColor(0, 0, QColor(0, 0, 0, 0));  // transparent corner
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    for (const char* format : {"png", "tiff", "webp", "bmp", "ppm", "xpm"}) {
        SCOPED_TRACE(format);
        // Formats the installed Qt cannot write are skipped silently.
        if (!writable.contains(format)) continue;
        const std::string path = rig.folder.File(std::string("pic.") + format);
        // WebP is saved at quality 100 so its colours stay within the tolerance of 8.
        ASSERT_TRUE(img.save(QString::fromStdString(path), format, format == std::string("webp") ? 100 : -1));
        // Resetting to a 1 x 1 picture means a width of 16 can only come from the new load.
        rig.SetPicture(Bitmap(1, 1));
        rig.c().LoadFromFile(path);
        ASSERT_EQ(rig.Shown().Width(), 16);
        EXPECT_TRUE(Near(rig.Shown().Pixel(12, 12), RgbColor(255, 255, 255), 8));
        EXPECT_TRUE(Near(rig.Shown().Pixel(4, 12), RgbColor(0, 0, 255), 8));
        // Only PNG and TIFF are checked for the corner, as the formats among these that keep its
        // alpha when written from this image.
        if (format == std::string("png") || format == std::string("tiff")) {
            EXPECT_EQ(rig.Shown().Pixel(0, 0), RgbColor(9, 8, 7));
        }
    }
}

TEST(Loading, GifWithMixedCaseExtensionIsFlattened) {
    LoadRig rig(64, 64);
    const std::string path = rig.folder.File("anim.Gif");
    // The 8 x 8 GIF is transparent except for a red rectangle over columns 4 to 7.
    const std::string cmd = "convert -size 8x8 xc:none -fill red -draw 'rectangle 4,0 7,7' 'gif:" + path + "' 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) GTEST_SKIP() << "ImageMagick is not installed";
    rig.c().LoadFromFile(path);
    ASSERT_EQ(rig.Shown().Width(), 8);
    EXPECT_EQ(rig.Shown().Pixel(6, 3), RgbColor(255, 0, 0));
    EXPECT_EQ(rig.Shown().Pixel(1, 3), RgbColor(9, 8, 7));
}

TEST(Loading, FailuresLeaveThePictureAsItWas) {
    LoadRig rig(32, 32);
    const Bitmap before(6, 6, RgbColor(3, 3, 3));
    const std::string corrupt = rig.folder.File("corrupt.jpg");
    // Starts like a JPEG (start of image and an APP0 marker) so the failure comes from decoding,
    // not from the format check.
    WriteBytes(corrupt, "\xFF\xD8\xFF\xE0 definitely not a picture");
    const std::string corruptPng = rig.folder.File("corrupt.png");
    WriteBytes(corruptPng, "\x89PNG\r\n\x1A\n garbage");
    const std::string unknown = rig.folder.File("notes.xyz");
    WriteBytes(unknown, "text");
    // A missing PNG is among the failures, unlike a missing JPEG, which the next test shows does
    // not throw.
    for (const std::string& path : {corrupt, corruptPng, unknown, rig.folder.File("missing.png")}) {
        SCOPED_TRACE(path);
        rig.SetPicture(before);
        rig.c().LoadFromFile(path);
        EXPECT_EQ(rig.Shown(), before);
        TPicture p;
        EXPECT_THROW(rig.c().LoadPictureFile(p, path), EPictureError);
    }
}

TEST(Loading, MissingJpegRunsTheRemainingStepsOnTheShownPicture) {
    LoadRig rig(32, 32);
    rig.SetPicture(Bitmap(10, 10, RgbColor(3, 3, 3)));
    rig.c().PadToClient = true;
    rig.c().LoadFromFile(rig.folder.File("missing.jpg"));
    // The shown 10 x 10 picture is still covered to the 32 x 32 client: 32 + 3 = 35.
    EXPECT_EQ(rig.Shown().Width(), 35);  // covered to the client area
    TPicture p;
    EXPECT_NO_THROW(rig.c().LoadPictureFile(p, rig.folder.File("missing.jpg")));
    EXPECT_FALSE(p.HasGraphic());
}

TEST(Loading, LoadingDuringATransitionLeavesItsNewImage) {
    LoadRig rig(16, 16);
    const std::string path = rig.folder.File("p.bmp");
    ASSERT_TRUE(QuadrantsImage(16, 16).save(QString::fromStdString(path)));
    rig.SetPicture(NumberedPicture(16, 16, kNewTag));
    // Manual mode with Execute leaves a transition pending, with the tagged picture as its new
    // image.
    rig.c().SetManual(true);
    rig.c().Execute();
    rig.c().LoadFromFile(path);
    // The load must not overwrite the pending transition's new image, while the shown picture
    // becomes the loaded file's red top-left.
    EXPECT_EQ(*rig.c().NewImage(), NumberedPicture(16, 16, kNewTag));
    EXPECT_EQ(rig.Shown().Pixel(0, 0), RgbColor(255, 0, 0));
}

// --- Caption -------------------------------------------------------------------------------

// Pixels of `b` inside `area` that differ from `background`.
int InkIn(const Bitmap& b, const TRect& area, Color24 background) {
    int n = 0;
    // The area is clamped to the bitmap, so boxes partly off the picture count only pixels that
    // exist.
    for (int y = std::max(area.Top, 0); y < std::min(area.Bottom, b.Height()); ++y)
        for (int x = std::max(area.Left, 0); x < std::min(area.Right, b.Width()); ++x) n += b.Pixel(x, y) != background;
    return n;
}

class Caption : public ::testing::Test {
protected:
    // Text is drawn and measured through the widget toolkit, which needs its application before
    // any caption test runs.
    void SetUp() override { EnsureGuiApplication(); }
};

TEST_F(Caption, DrawnWhereItsPositionSays) {
    LoadRig rig(300, 200);
    // A black picture on a black background leaves the caption as the only non-black ink.
    rig.c().SetColor(RgbColor(0, 0, 0));
    const std::string path = rig.folder.File("p.bmp");
    QImage black(100, 80, QImage::Format_RGB32);
    black.fill(Qt::black);
    ASSERT_TRUE(black.save(QString::fromStdString(path)));
    rig.c().CaptionText = "Harbour at dusk";
    rig.c().CaptionFont.Size = 12;
    rig.c().CaptionFont.Color = RgbColor(255, 255, 0);
    const TSize text = MeasureCaption(rig.c().CaptionFont, rig.c().CaptionText);
    ASSERT_GT(text.Width, 40);
    ASSERT_GT(text.Height, 8);
    for (const int position : {1, 2, 3, 4, 5}) {
        SCOPED_TRACE(position);
        rig.c().CaptionPosition = std::uint8_t(position);
        rig.c().CaptionX = 7;
        rig.c().CaptionY = 9;
        rig.c().LoadFromFile(path);
        ASSERT_EQ(rig.Shown().Width(), 300);
        // The expected origin uses content height 80, the height of the loaded picture, and the
        // same CaptionX and CaptionY as the control.
        const TPoint at = CaptionOrigin(position, {300, 200}, text, 80, 7, 9);
        const TRect box{at.X, at.Y, at.X + text.Width, at.Y + text.Height};
        const int inside = InkIn(rig.Shown(), box, RgbColor(0, 0, 0));
        const int all = InkIn(rig.Shown(), rig.Shown().Bounds(), RgbColor(0, 0, 0));
        EXPECT_GT(inside, 50);
        // At least 95 percent of all ink must fall inside the box, which also catches a caption
        // drawn twice or elsewhere.
        EXPECT_GE(inside * 100, all * 95);  // nearly all ink lies in the caption's box
        // The ink has the font's colour: red and green, no blue.
        Color24 brightest{};
        for (int y = box.Top; y < box.Bottom; ++y)
            for (int x = box.Left; x < box.Right; ++x)
                if (rig.Shown().Pixel(x, y).Red > brightest.Red) brightest = rig.Shown().Pixel(x, y);
        EXPECT_GT(brightest.Green, 200);
        EXPECT_LT(brightest.Blue, 30);
    }
}

TEST_F(Caption, FontStylesChangeTheInk) {
    Bitmap canvas(400, 60);
    TFont font;
    font.Size = 16;
    font.Color = RgbColor(255, 255, 255);
    // Each call draws on a fresh copy of the same canvas, so ink counts compare the styles alone.
    auto ink = [&](TFontStyles style) {
        font.Style = style;
        Bitmap c = canvas;
        DrawCaptionText(c, 5, 5, font, "Zelvo caption");
        return InkIn(c, c.Bounds(), RgbColor(0, 0, 0));
    };
    const int plain = ink({});
    EXPECT_GT(plain, 100);
    EXPECT_GT(ink({.Bold = true}), plain);
    EXPECT_GT(ink({.Underline = true}), plain);
    EXPECT_GT(ink({.StrikeOut = true}), plain);
    // Italic slants the same strokes without necessarily adding ink, so it is checked by the
    // pixels differing rather than by a count.
    Bitmap upright = canvas, slanted = canvas;
    font.Style = {};
    DrawCaptionText(upright, 5, 5, font, "Zelvo caption");
    font.Style = {.Italic = true};
    DrawCaptionText(slanted, 5, 5, font, "Zelvo caption");
    EXPECT_NE(upright, slanted);
}

TEST_F(Caption, NoCaptionWithoutTextOrPosition) {
    LoadRig rig(100, 100);
    const std::string path = rig.folder.File("p.bmp");
    ASSERT_TRUE(QuadrantsImage(20, 20).save(QString::fromStdString(path)));
    rig.c().CaptionText = "x";
    rig.c().CaptionPosition = 0;
    rig.c().LoadFromFile(path);
    // Neither a caption with position 0 nor a position without text changes the shown picture's
    // width from the picture's own 20 pixels.
    EXPECT_EQ(rig.Shown().Width(), 20);
    rig.c().CaptionText.clear();
    rig.c().CaptionPosition = 3;
    rig.c().LoadFromFile(path);
    EXPECT_EQ(rig.Shown().Width(), 20);
}

}  // namespace
