// The desktop entry of a made screensaver: values escaped as desktop entries require, the
// program's path quoted in Exec, an entry of another program never overwritten.
#include "DesktopEntry.h"

#include "MakerError.h"
#include "MakerFixture.h"

#include <gtest/gtest.h>

namespace {

TEST(DesktopEntry, EscapesValuesAndQuotesTheCommand) {
    struct Case {
        const char* text;
        const char* value;
    } const strings[] = {
        {"Garden", "Garden"},
        {" lead", "\\slead"},
        {"a b", "a b"},
        {"back\\slash", "back\\\\slash"},
        {"two\nlines\tand\r", "two\\nlines\\tand\\r"},
    };
    // A leading space becomes \s and a backslash is doubled, while newline, tab and carriage
    // return become \n, \t and \r. Spaces after the first character stay as they are.
    for (const Case& c : strings) EXPECT_EQ(DesktopStringValue(c.text), c.value) << c.text;

    // A plain path is written bare, but a space, percent sign or quote makes it quoted, and % is
    // doubled to %%.
    const Case execs[] = {
        {"/home/me/s/garden", "/home/me/s/garden -root"},
        {"/home/me/s/My Garden", "\"/home/me/s/My Garden\" -root"},
        {"/home/me/100%/g", "\"/home/me/100%%/g\" -root"},
        {"/home/me/it's/g", "\"/home/me/it's/g\" -root"},
        // Inside the quotes the backslash of the command line, then the string escape.
        {"/home/a\\b/g", "\"/home/a\\\\\\\\b/g\" -root"},
    };
    for (const Case& c : execs) EXPECT_EQ(DesktopExecValue(c.text), c.value) << c.text;
}

TEST(DesktopEntry, IsTheSamplesEntryForTheProgram) {
    // Name takes the title and TryExec the bare path, while Exec quotes the path as
    // DesktopExecValue does and appends -root.
    EXPECT_EQ(DesktopEntryText("My Garden", "/s/My Garden/My Garden"),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=My Garden\n"
              "Comment=A slideshow of your own pictures, made by zelvoscreen-new\n"
              "TryExec=/s/My Garden/My Garden\n"
              "Exec=\"/s/My Garden/My Garden\" -root\n"
              "StartupNotify=false\n"
              "Terminal=false\n"
              "Categories=Screensaver;\n"
              "OnlyShowIn=MATE;XFCE;\n");
    // The entry goes under applications/screensavers of the given data directory, named after the
    // second argument plus .desktop.
    EXPECT_EQ(DesktopEntryPath("/home/me/.local/share", "garden"),
              "/home/me/.local/share/applications/screensavers/garden.desktop");
}

TEST(DesktopEntry, ReplacesOnlyAnEntryOfTheSameProgram) {
    MakerWorld world;
    const std::string path = world.File("garden.desktop");
    EXPECT_NO_THROW(CheckDesktopEntryFree(path, "/s/garden")) << "no entry yet";
    WriteDesktopEntry(path, "Old title", "/s/garden");
    EXPECT_NO_THROW(CheckDesktopEntryFree(path, "/s/garden")) << "a stale entry of the same program";
    // The file now runs /s/garden, so claiming it for /s/garden2 is refused with MakerError.
    EXPECT_THROW(CheckDesktopEntryFree(path, "/s/garden2"), MakerError);
    world.Text("other.desktop", "[Desktop Entry]\nExec=/s/garden -root --other\n");
    // This Exec names the same path but adds an argument, and it is still refused, so a matching
    // path alone does not make the entry the program's own.
    EXPECT_THROW(CheckDesktopEntryFree(world.File("other.desktop"), "/s/garden"), MakerError);
}

}  // namespace
