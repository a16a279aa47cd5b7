// Paths as list keys: every path that is accepted reads back through the runtime's own list
// loading as the same path; the others are refused, and so is a list too long to be read whole.
#include "ListEntries.h"

#include "MakerError.h"
#include "MakerFixture.h"
#include "MediaLists.h"
#include "ProfileFile.h"
#include "Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ListEntries, KeysReadBackAsTheirPathsThroughTheRuntime) {
    MakerWorld world;
    const std::vector<std::string> paths = {
        world.Text("plain.jpg", "x"),   world.Text("a=b.jpg", "x"),    world.Text("a==b.jpg", "x"),
        world.Text("star*.jpg", "x"),   world.Text(" lead.jpg", "x"),  world.Text("[bracket].jpg", "x"),
        world.Text(";semi.jpg", "x"),   world.Text("quote\".jpg", "x"), world.Folder("folder=x") + "/",
    };
    ResetConfiguration();
    SettingsFile.Open(world.File("lists.002"));
    for (const std::string& path : paths) SettingsFile.WriteString("Music", ListEntryKey(path), "1");
    ASSERT_TRUE(SettingsFile.Flush());
    SettingsFile.Open(world.File("lists.002"));
    TMediaList loaded;
    LoadListSection("Music", loaded);
    ResetConfiguration();
    EXPECT_EQ(loaded, paths);
}

TEST(ListEntries, RefusesPathsNoKeyStandsFor) {
    for (const char* path : {"/p/two\nlines.jpg", "/p/cr\r.jpg", "/p/a**b.jpg", "/p/a*=b.jpg", "/p/x://y.jpg",
                             "/p/blank.jpg ", "/p/tab.jpg\t"}) {
        EXPECT_THROW((void)ListEntryKey(path), MakerError) << path;
    }
}

TEST(ListEntries, AListMustFitTheBufferItsKeysAreReadThrough) {
    // Each key of 99 characters takes 100 places with its terminator.
    const std::vector<std::string> fits(163, std::string(99, 'k'));
    EXPECT_NO_THROW(CheckListFits(fits, "picture"));
    std::vector<std::string> full = fits;
    full.push_back(std::string(83, 'k'));  // 16300 + 84 = 16384, one more than the room
    EXPECT_THROW(CheckListFits(full, "picture"), MakerError);
    full.back().pop_back();
    EXPECT_NO_THROW(CheckListFits(full, "picture"));
}

TEST(ListEntries, RepeatsGoIgnoringLetterCase) {
    EXPECT_EQ(WithoutRepeats({"/a/x.jpg", "/b/", "/A/X.JPG", "/b/", "/c.jpg"}),
              (std::vector<std::string>{"/a/x.jpg", "/b/", "/c.jpg"}));
}

}  // namespace
