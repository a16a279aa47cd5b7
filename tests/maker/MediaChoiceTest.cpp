// Command-line paths made absolute before they become list entries.
#include "MediaChoice.h"

#include "MakerFixture.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(MediaChoice, AbsolutePathsAreCleanAndKeepLinks) {
    MakerWorld world;
    world.Folder("real/inner");
    std::filesystem::create_directory_symlink(world.File("real/inner"), world.File("link"));
    const std::string cwd = std::filesystem::current_path().string();
    std::filesystem::current_path(world.Root());
    struct Case {
        std::string given;
        std::string absolute;
    } const cases[] = {
        {"photos", world.File("photos")},
        {"./photos//", world.File("photos")},
        {world.File("link"), world.File("link")},                // a link is kept as the user named it
        {world.File("link/.."), world.File("real")},            // ".." is taken on the file system
        {"link/../inner/../inner", world.File("real/inner")},
        {"/", "/"},
    };
    for (const Case& c : cases) EXPECT_EQ(AbsolutePath(c.given), c.absolute) << c.given;
    std::filesystem::current_path(cwd);
}

// A GIF of one pixel: Qt's writer makes none, and the maker reads GIFs through a plugin of
// Qt's image reader, without an application object.
constexpr char kOnePixelGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00"
    ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

TEST(MediaChoice, PicturesAreReadAsTheShowReadsThem) {
    MakerWorld world;
    EXPECT_EQ(PictureReadFailure(world.Text("a.gif", std::string(kOnePixelGif, sizeof kOnePixelGif - 1))),
              std::nullopt);
    EXPECT_EQ(PictureEntryFor(world.File("")), world.Root() + "/") << "a folder whose only picture is that GIF";
    EXPECT_EQ(PictureReadFailure(world.Picture("a.jpg")), std::nullopt);
    EXPECT_EQ(PictureReadFailure(world.Picture("a.bmp")), std::nullopt);
    EXPECT_EQ(PictureReadFailure(world.Picture("a.png")), std::nullopt);
    EXPECT_NE(PictureReadFailure(world.Text("junk.bmp", "BMnot really")), std::nullopt);
    EXPECT_NE(PictureReadFailure(world.Text("a.txt", "text")), std::nullopt) << "no picture format";
    EXPECT_NE(PictureReadFailure(world.File("missing.jpg")), std::nullopt);
}

}  // namespace
