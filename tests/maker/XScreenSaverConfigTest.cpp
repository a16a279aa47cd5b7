// Adding a program to ~/.xscreensaver: first in the programs: resource, every other line kept
// byte for byte, a missing file or resource made, a listed program left alone.
#include "XScreenSaverConfig.h"

#include "MakerFixture.h"

#include <gtest/gtest.h>

namespace {

// Has no blanks, so its XScreenSaver line leaves the path unquoted.
constexpr const char* kProgram = "/home/me/.local/share/zelvoscreen/garden/garden";
// The quoted name, two blanks, the path and -root, then a literal backslash-n and a trailing
// backslash that continues the resource onto the next line.
constexpr const char* kLine = "\"Garden\"  /home/me/.local/share/zelvoscreen/garden/garden -root \\n\\";

struct EditCase {
    const char* what;
    std::string before;
    // std::nullopt means the text is left as it was and nothing is written.
    std::optional<std::string> after;  // nothing: left alone
};

// A short name, so the expected texts below can be built with +.
const std::string L = kLine;

// The new line always goes first, straight after the "programs:" line. A list that starts on that
// line is split, and its remainder keeps its leading blank. A resource that is missing is appended
// after a blank line, and the missing final line end is added. A program counts as listed only as
// a command in the programs list, named or not, even when "\n" follows it directly. It does not
// count in a comment, in another resource, or when it is only the prefix of a longer path. A
// "programs:" text reached through a continued line is no resource.
const EditCase kEditCases[] = {
    {"a missing file", "", "programs:\t\\\n" + L + "\n\n"},
    {"the programs list as XScreenSaver writes it",
     "# XScreenSaver Preferences File\n"
     "timeout:\t0:10:00\n"
     "programs:\t\t\t\t\t\t\t      \\\n"
     "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
     "  - GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
     "\n"
     "\n"
     "pointerHysteresis:\t10\n",
     "# XScreenSaver Preferences File\n"
     "timeout:\t0:10:00\n"
     "programs:\t\t\t\t\t\t\t      \\\n" +
         L + "\n"
     "\t\t\t\tmaze -root\t\t\t\t    \\n\\\n"
     "  - GL: \t\t\t\tsuperquadrics -root\t\t\t    \\n\\\n"
     "\n"
     "\n"
     "pointerHysteresis:\t10\n"},
    {"a list starting on the programs: line",
     "programs: maze -root \\n\\\n\tqix -root \\n\nlock: False\n",
     "programs:\t\\\n" + L + "\n maze -root \\n\\\n\tqix -root \\n\nlock: False\n"},
    {"an empty programs resource", "mode: one\nprograms:\nlock: False\n",
     "mode: one\nprograms:\t\\\n" + L + "\n\nlock: False\n"},
    {"no programs resource, the last line without a line end", "timeout: 0:05:00\nlock: False",
     "timeout: 0:05:00\nlock: False\n\nprograms:\t\\\n" + L + "\n\n"},
    {"the program listed already",
     "programs:\t\\\n  \"Old name\"  /home/me/.local/share/zelvoscreen/garden/garden -root \\n\\\n  maze -root \\n\\\n\n",
     std::nullopt},
    {"the program listed without a name, last in the list",
     "programs:\t\\\n  maze -root \\n\\\n  /home/me/.local/share/zelvoscreen/garden/garden\\n\n", std::nullopt},
    {"the path only in a comment and in another resource",
     "! /home/me/.local/share/zelvoscreen/garden/garden -root\n"
     "textProgram: /home/me/.local/share/zelvoscreen/garden/garden\n"
     "programs:\t\\\n  maze -root \\n\\\n\n",
     "! /home/me/.local/share/zelvoscreen/garden/garden -root\n"
     "textProgram: /home/me/.local/share/zelvoscreen/garden/garden\n"
     "programs:\t\\\n" + L + "\n  maze -root \\n\\\n\n"},
    {"a longer path that starts with the program's path",
     "programs:\t\\\n  /home/me/.local/share/zelvoscreen/garden/garden-old -root \\n\\\n\n",
     "programs:\t\\\n" + L + "\n  /home/me/.local/share/zelvoscreen/garden/garden-old -root \\n\\\n\n"},
    {"a line continued into a \"programs:\" text is no resource",
     "textLiteral: one \\\nprograms: two\n",
     "textLiteral: one \\\nprograms: two\n\nprograms:\t\\\n" + L + "\n\n"},
};

TEST(XScreenSaverConfig, AddsTheProgramFirstAndKeepsEveryOtherLine) {
    for (const EditCase& c : kEditCases) {
        SCOPED_TRACE(c.what);
        // Each case compares the whole returned text, so every kept line must match byte for byte.
        EXPECT_EQ(WithXScreenSaverProgram(c.before, "Garden", kProgram), c.after);
    }
}

TEST(XScreenSaverConfig, QuotesAPathWithBlanks) {
    // A path with blanks is put in double quotes, like the name.
    EXPECT_EQ(XScreenSaverProgramLine("My Garden", "/home/me/savers/My Garden/My Garden"),
              "\"My Garden\"  \"/home/me/savers/My Garden/My Garden\" -root \\n\\");
    const std::string text = "programs:\t\\\n  \"My Garden\"  \"/s/My Garden/My Garden\" -root \\n\\\n\n";
    // A program already listed under a quoted path is still found, so the text is left alone.
    EXPECT_EQ(WithXScreenSaverProgram(text, "My Garden", "/s/My Garden/My Garden"), std::nullopt);
}

TEST(XScreenSaverConfig, WritesTheFileOnceAndKeepsALinkedFileLinked) {
    MakerWorld world;
    const std::string real = world.Text("dotfiles/xscreensaver", "lock: False\n");
    const std::string link = world.File("home/.xscreensaver");
    std::filesystem::create_symlink(real, link);

    // Returns true when it wrote. The write goes through the link to its target, and the link
    // stays a link.
    EXPECT_TRUE(AddToXScreenSaver(link, "Garden", kProgram));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    const std::string written = MakerWorld::ReadAll(real);
    EXPECT_EQ(written, "lock: False\n\nprograms:\t\\\n" + L + "\n\n");
    // The second call finds the program listed already, returns false and leaves the file's bytes
    // unchanged.
    EXPECT_FALSE(AddToXScreenSaver(link, "Garden", kProgram));
    EXPECT_EQ(MakerWorld::ReadAll(real), written);
}

}  // namespace
