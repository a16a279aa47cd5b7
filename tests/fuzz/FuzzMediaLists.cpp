// The media list sections and single entries over a small fixture tree: pictures of each
// kind, a sub-folder, an internet shortcut, a link loop and a FIFO. The input is the settings
// file; each of its lines is also resolved as an entry, with "@" standing for the tree.
#include "FuzzFile.h"
#include "MediaLists.h"
#include "Settings.h"

#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string tree;

void Put(const std::string& name, const std::string& text) { std::ofstream(tree + name) << text; }

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tree = MakeFixtureFolder("zelvo-fuzz-lists");
    Put("a.jpg", "x");
    Put("b.GIF", "x");
    Put("c.bmp", "x");
    Put("song.mp3", "x");
    Put("site.url", "[InternetShortcut]\nURL=http://example.invalid/\n");
    ::mkdir((tree + "sub").c_str(), 0700);
    ::mkdir((tree + "sample").c_str(), 0700);
    Put("sub/d.jpg", "x");
    Put("sample/e.jpg", "x");
    ::symlink((tree + "loop").c_str(), (tree + "loop").c_str());
    ::mkfifo((tree + "fifo.jpg").c_str(), 0600);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + tree.size()))
        text.replace(at, 1, tree);
    const FuzzFile file(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ResetConfiguration();
    ExeFolder = tree;
    BuilderFolder = tree;
    SettingsFile.Open(file.Path());
    TMediaList list;
    for (const char* section : {"Pictures", "Music", "Flash", "Video", "Web"}) LoadListSection(section, list);
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string entry = text.substr(start, end - start);
        (void)ResolveEntry(entry);
        start = end + 1;
    }
    ResetConfiguration();
    return 0;
}
