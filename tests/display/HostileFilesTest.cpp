// Picture files a settings file may name that are broken, hostile or no files at all. Each is
// read in a child process under a limit of its address space and a watchdog alarm, so that a
// crash, a hang or a runaway allocation fails the case instead of the test program. The
// picture is read twice: as the show does (fitted into a small control, which lets JPEG decode
// reduced) and in full (which tells how the reader judged it).
#include "DisplayFixtures.h"

#include "PictureFile.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

namespace {

// Sanitizers reserve terabytes of address space for their shadow memory, so the address-space
// limit cannot be set under them.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// How the full read judged the file.
enum class Outcome { Loaded = 10, Refused = 11, Missing = 12, OtherError = 13 };

const char* OutcomeName(int code) {
    switch (code) {
        case int(Outcome::Loaded): return "loaded";
        case int(Outcome::Refused): return "refused";
        case int(Outcome::Missing): return "missing";
        case int(Outcome::OtherError): return "other error";
        default: return "crashed or killed";
    }
}

constexpr rlim_t kAddressSpaceLimit = rlim_t(1200) << 20;  // bytes; the test program's own share included
constexpr unsigned kWatchdogSeconds = 20;
constexpr long kResidentGoalKb = 500L << 10;  // what a show may hold while judging one file

struct ChildRun {
    int code = -1;        // exit code, -1 when killed by a signal
    int signal = 0;
    long peakKb = 0;      // resident set high-water mark of the child
};

// Under a sanitizer the body runs in this process: the sanitizer reports a crash itself, and
// forking a process that may already run threads is not supported there.
ChildRun RunInChild(const std::function<int()>& body) {
    if (kSanitized) {
        ChildRun run;
        run.code = body();
        return run;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
        ::setrlimit(RLIMIT_AS, &limit);
        ::alarm(kWatchdogSeconds);
        ::_exit(body());
    }
    ChildRun run;
    int status = 0;
    rusage usage {};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child) return run;
    run.peakKb = usage.ru_maxrss;
    if (WIFEXITED(status)) run.code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    return run;
}

int LoadBothWays(const std::string& path) {
    ControlRig rig(64, 48);
    rig.SetPicture(Bitmap(5, 5, RgbColor(1, 2, 3)));
    rig.c().LoadFromFile(path);
    try {
        TPicture p;
        rig.c().LoadPictureFile(p, path);
        return int(p.HasGraphic() ? Outcome::Loaded : Outcome::Missing);
    } catch (const EPictureError&) {
        return int(Outcome::Refused);
    } catch (...) {
        return int(Outcome::OtherError);
    }
}

// --- Files --------------------------------------------------------------------------------

std::string Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

QImage SmallImage() {
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgb(x * 4, y * 5, 128));
    return image;
}

std::string SmallJpeg(const ScratchFolder& folder) {
    const std::string path = folder.File("source.jpg");
    WriteJpeg(path, NumberedPicture(256, 192, 7));
    return ReadBytes(path);
}

// A 2 x 2 GIF of two colours, written out by hand (Qt writes no GIF).
std::string SmallGif() {
    const unsigned char bytes[] = {
        'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0x80, 0, 0,   // screen 2 x 2, 2-colour table
        255, 0, 0, 0, 0, 255,                                   // red, blue
        ',', 0, 0, 0, 0, 2, 0, 2, 0, 0,                         // image 2 x 2
        2, 3, 0x44, 0x34, 0x05, 0,                              // LZW minimum 2; data; end
        ';'};
    return std::string(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

void PutLe16(std::string& s, std::size_t at, unsigned v) {
    s[at] = char(v & 255);
    s[at + 1] = char((v >> 8) & 255);
}
void PutLe32(std::string& s, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + std::size_t(i)] = char((v >> (8 * i)) & 255);
}
void PutBe32(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i) s += char((v >> (8 * i)) & 255);
}

std::string PngChunk(const char* type, const std::string& data) {
    std::string chunk;
    PutBe32(chunk, std::uint32_t(data.size()));
    const std::string typed = std::string(type, 4) + data;
    chunk += typed;
    PutBe32(chunk, std::uint32_t(::crc32(0, reinterpret_cast<const Bytef*>(typed.data()), uInt(typed.size()))));
    return chunk;
}

// A gray PNG of side x side pixels, all zero: a few hundred kilobytes that decode to side^2
// bytes and more.
std::string PngBomb(int side) {
    std::string ihdr;
    PutBe32(ihdr, std::uint32_t(side));
    PutBe32(ihdr, std::uint32_t(side));
    ihdr += std::string("\x08\x00\x00\x00\x00", 5);  // 8 bits, gray, deflate, no filter, no interlace
    z_stream z {};
    deflateInit(&z, 1);
    const std::string row(std::size_t(side) + 1, '\0');  // filter byte "none" and the row
    std::string idat;
    std::string out(1 << 16, '\0');
    for (int y = 0; y < side; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == side ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, flush);
            idat.append(out.data(), out.size() - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return std::string("\x89PNG\r\n\x1A\n", 8) + PngChunk("IHDR", ihdr) + PngChunk("IDAT", idat) +
           PngChunk("IEND", "");
}

std::string Half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

struct HostileCase {
    const char* name;       // file name; its extension picks the reader
    Outcome expected;       // of the full read
    std::function<void(const ScratchFolder&, const std::string& path)> make;
    bool skipWhenSanitized = false;  // needs the address-space limit
};

void Bytes(const std::string& path, const std::string& bytes) { WriteBytes(path, bytes); }

const std::vector<HostileCase>& Cases() {
    static const std::vector<HostileCase> cases = {
        {"empty.jpg", Outcome::Refused, [](auto&, auto& p) { Bytes(p, ""); }},
        {"empty.gif", Outcome::Refused, [](auto&, auto& p) { Bytes(p, ""); }},
        {"empty.bmp", Outcome::Refused, [](auto&, auto& p) { Bytes(p, ""); }},
        {"empty.png", Outcome::Refused, [](auto&, auto& p) { Bytes(p, ""); }},
        // libjpeg fills the missing part of a cut JPEG with gray, as viewers show it.
        {"truncated.jpg", Outcome::Loaded, [](auto& f, auto& p) { Bytes(p, Half(SmallJpeg(f))); }},
        {"truncated.gif", Outcome::Refused, [](auto&, auto& p) { Bytes(p, Half(SmallGif())); }},
        // Qt's reader keeps the rows it got of a cut BMP.
        {"truncated.bmp", Outcome::Loaded, [](auto&, auto& p) { Bytes(p, Half(Encoded(SmallImage(), "BMP"))); }},
        {"truncated.png", Outcome::Refused, [](auto&, auto& p) { Bytes(p, Half(Encoded(SmallImage(), "PNG"))); }},
        {"claims-65535.jpg", Outcome::Refused,
         [](auto& f, auto& p) {
             std::string bytes = SmallJpeg(f);
             const std::size_t sof = bytes.find("\xFF\xC0");
             for (int i = 5; i <= 8; ++i) bytes[sof + std::size_t(i)] = char(0xFF);
             Bytes(p, bytes);
         }},
        {"huge-screen.gif", Outcome::Refused,
         [](auto&, auto& p) {
             std::string bytes = SmallGif();
             PutLe16(bytes, 6, 0xFFFF);
             PutLe16(bytes, 8, 0xFFFF);
             Bytes(p, bytes);
         }},
        {"huge-width.bmp", Outcome::Refused,
         [](auto&, auto& p) {
             std::string bytes = Encoded(SmallImage(), "BMP");
             PutLe32(bytes, 18, 0x7FFFFFFF);
             Bytes(p, bytes);
         }},
        {"negative-width.bmp", Outcome::Refused,
         [](auto&, auto& p) {
             std::string bytes = Encoded(SmallImage(), "BMP");
             PutLe32(bytes, 18, std::uint32_t(-64));
             Bytes(p, bytes);
         }},
        {"most-negative-height.bmp", Outcome::Refused,
         [](auto&, auto& p) {
             std::string bytes = Encoded(SmallImage(), "BMP");
             PutLe32(bytes, 22, 0x80000000u);
             Bytes(p, bytes);
         }},
        // Qt's reader judges a BMP by its header and reads the pixel rows it finds: a wrong
        // pixel offset gives a wrong picture of the header's size, nothing worse.
        {"offset-past-end.bmp", Outcome::Loaded,
         [](auto&, auto& p) {
             std::string bytes = Encoded(SmallImage(), "BMP");
             PutLe32(bytes, 10, 0xFFFFFF00u);
             Bytes(p, bytes);
         }},
        {"offset-inside-header.bmp", Outcome::Loaded,
         [](auto&, auto& p) {
             std::string bytes = Encoded(SmallImage(), "BMP");
             PutLe32(bytes, 10, 2);
             Bytes(p, bytes);
         }},
        // 400 megapixels of zeros in 400 KB: refused by its header before any decoding.
        {"bomb-20000.png", Outcome::Refused, [](auto&, auto& p) { Bytes(p, PngBomb(20000)); }},
        // 67 megapixels, under the limit of what is decoded: read, in bounded memory.
        {"bomb-8192.png", Outcome::Loaded, [](auto&, auto& p) { Bytes(p, PngBomb(8192)); }, true},
        // Found by the picture fuzzer: 27 bytes read as a GIF whose screen of 18 000 x 32 768
        // pixels took seconds and gigabytes to fill.
        {"fuzz-gif-screen-bomb.gif", Outcome::Refused,
         [](auto&, auto& p) { Bytes(p, ReadBytes(std::string(ZELVO_TEST_DATA_DIR) + "/hostile/gif-screen-bomb.gif")); }},
        // Found by the picture fuzzer: a frame of width 0 made Qt report 0 x 259 pixels while
        // it filled a screen of 17 923 x 13 380.
        {"fuzz-gif-empty-frame.gif", Outcome::Refused,
         [](auto&, auto& p) {
             Bytes(p, ReadBytes(std::string(ZELVO_TEST_DATA_DIR) + "/hostile/gif-empty-frame-screen-bomb.gif"));
         }},
        // Found by the picture fuzzer: a GIF named .png, which Qt reads by its signature, with a
        // screen 4 096 pixels wide and 0 high, filled as wide as the screen and as high as a
        // frame of 65 284 rows.
        {"fuzz-gif-named-png.png", Outcome::Refused,
         [](auto&, auto& p) {
             Bytes(p, ReadBytes(std::string(ZELVO_TEST_DATA_DIR) + "/hostile/gif-named-png-zero-height-screen.png"));
         }},
        {"folder.jpg", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_directory(p); }},
        {"folder.png", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_directory(p); }},
        {"fifo.jpg", Outcome::Refused, [](auto&, auto& p) { ::mkfifo(p.c_str(), 0600); }},
        {"fifo.bmp", Outcome::Refused, [](auto&, auto& p) { ::mkfifo(p.c_str(), 0600); }},
        {"zero.jpg", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"zero.png", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_symlink("/dev/zero", p); }},
        {"loop.jpg", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_symlink(p, p); }},
        {"loop.gif", Outcome::Refused, [](auto&, auto& p) { std::filesystem::create_symlink(p, p); }},
        // A dangling link is a missing JPEG, which leaves the picture as it was.
        {"dangling.jpg", Outcome::Missing,
         [](auto& f, auto& p) { std::filesystem::create_symlink(f.File("nowhere.jpg"), p); }},
    };
    return cases;
}

class HostileFiles : public ::testing::TestWithParam<std::size_t> {};

TEST_P(HostileFiles, AreJudgedWithoutCrashHangOrRunawayMemory) {
    const HostileCase& c = Cases()[GetParam()];
    if (kSanitized && c.skipWhenSanitized) GTEST_SKIP() << "needs the address-space limit";
    ScratchFolder folder;
    const std::string path = folder.File(c.name);
    c.make(folder, path);
    const ChildRun run = RunInChild([&] { return LoadBothWays(path); });
    EXPECT_EQ(run.signal, 0) << c.name << ": killed by signal " << run.signal
                             << (run.signal == SIGALRM ? " (hang)" : "");
    EXPECT_EQ(run.code, int(c.expected)) << c.name << ": " << OutcomeName(run.code) << ", expected "
                                         << OutcomeName(int(c.expected));
    EXPECT_LT(run.peakKb, kResidentGoalKb) << c.name << ": peak resident memory";
    RecordProperty("peak_kb", std::to_string(run.peakKb));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileFiles, ::testing::Range<std::size_t>(0, Cases().size()),
                         [](const auto& info) {
                             std::string name = Cases()[info.param].name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// A file nobody may read: refused like any unreadable picture (root reads it anyway).
TEST(HostileFilesPermissions, UnreadablePictureIsRefused) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads files without read permission";
    ScratchFolder folder;
    const std::string path = folder.File("locked.jpg");
    WriteBytes(path, SmallJpeg(folder));
    ::chmod(path.c_str(), 0);
    const ChildRun run = RunInChild([&] { return LoadBothWays(path); });
    EXPECT_EQ(run.code, int(Outcome::Refused)) << OutcomeName(run.code);
}

}  // namespace
