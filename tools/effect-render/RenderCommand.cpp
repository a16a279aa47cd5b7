/*
 * Parses the argument list into Options, picks exactly one of three modes (listing, gallery,
 * single frame) and runs it, returning an exit status and writing one-line messages to err. Option
 * values stay strings until the chosen mode turns them into numbers with ParseNumber, each checked
 * against its own range. The frame mode checks all arguments and both files before any rendering.
 */
#include "RenderCommand.h"

#include "ComposeFrame.h"
#include "Gallery.h"
#include "ImageFiles.h"
#include "Random.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace {

constexpr int kBadArguments = 2;
constexpr int kWriteFailed = 1;
constexpr const char* kUsage =
    "usage: effect-render --list | --style N --progress P [--step S] [--seed K] OLD NEW OUT | "
    "--gallery OUT.png [--size WxH]";

// Accepts only a whole decimal number that fills the text and lies within low..high: "50" gives
// 50, while "+5", " 5", "5%" and values too large for Int all give nullopt.
template <typename Int>
std::optional<Int> ParseNumber(const std::string& text, Int low, Int high) {
    Int value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
    return value;
}

// Defaults are strings in the same form as typed values, so they go through the same checks.
struct Options {
    bool list = false;
    std::optional<std::string> gallery;
    std::string size = "160x120";
    std::optional<std::string> style, progress;
    std::string step = "4";
    std::string seed = "1";
    std::vector<std::string> files;
};

// Fills `options`; returns an error message, empty on success.
std::string Parse(const std::vector<std::string>& args, Options& options) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument whatever it is, moving i past it; at the end of the list it
        // reports failure.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size()) return false;
            into = args[++i];
            return true;
        };
        std::string v;
        if (a == "--list") {
            options.list = true;
        } else if (a == "--gallery" || a == "--size" || a == "--style" || a == "--progress" || a == "--step" ||
                   a == "--seed") {
            if (!value(v)) return a + " needs a value";
            if (a == "--gallery") options.gallery = v;
            if (a == "--size") options.size = v;
            if (a == "--style") options.style = v;
            if (a == "--progress") options.progress = v;
            if (a == "--step") options.step = v;
            if (a == "--seed") options.seed = v;
        } else if (a.size() > 1 && a[0] == '-') {
            return "unknown option " + a;
        } else {
            options.files.push_back(a);
        }
    }
    // An empty message means success.
    return {};
}

// Exit status 2 unless the caller passes another.
int Fail(std::ostream& err, const std::string& message, int status = kBadArguments) {
    err << "effect-render: " << message << "\n";
    return status;
}

int List(std::ostream& out) {
    for (int style = 1; style <= kEffectCount; ++style) out << style << '\t' << EffectTable[style].Name << '\n';
    return 0;
}

int Gallery(const Options& o, std::ostream& err) {
    // "160x120" splits at the first x into "160" and "120"; "160" alone or "160x" fails.
    const auto x = o.size.find('x');
    const auto w = x == std::string::npos ? std::nullopt : ParseNumber(o.size.substr(0, x), 1, 2000);
    const auto h = x == std::string::npos ? std::nullopt : ParseNumber(o.size.substr(x + 1), 1, 2000);
    if (!w || !h) return Fail(err, "--size must be WxH with both 1..2000, not \"" + o.size + "\"");
    const QString path = QString::fromStdString(*o.gallery);
    if (!IsWritablePictureName(path)) return Fail(err, "the gallery file must end in .png, .bmp or .ppm");
    // The whole sheet is rendered before the write is tried, so an unwritable path is found only
    // afterwards.
    if (!WritePictureFile(RenderGallery(QSize(*w, *h)), path))
        return Fail(err, "cannot write " + *o.gallery, kWriteFailed);
    return 0;
}

int Render(const Options& o, std::ostream& err) {
    if (!o.style || !o.progress) return Fail(err, std::string("--style and --progress are needed; ") + kUsage);
    const auto style = ParseNumber(*o.style, 1, kEffectCount);
    if (!style) return Fail(err, "--style must be 1..150, not \"" + *o.style + "\"");
    const auto progress = ParseNumber(*o.progress, 0, 100);
    if (!progress) return Fail(err, "--progress must be 0..100, not \"" + *o.progress + "\"");
    const auto step = ParseNumber(o.step, 1, 100);
    if (!step) return Fail(err, "--step must be 1..100, not \"" + o.step + "\"");
    // The explicit type lets the full 64-bit range through; the other numbers are int.
    const auto seed = ParseNumber<std::uint64_t>(o.seed, 0, UINT64_MAX);
    if (!seed) return Fail(err, "--seed must be a non-negative integer, not \"" + o.seed + "\"");
    if (o.files.size() != 3) return Fail(err, std::string("expected OLD NEW OUT; ") + kUsage);
    const QString outPath = QString::fromStdString(o.files[2]);
    if (!IsWritablePictureName(outPath)) return Fail(err, "OUT must end in .png, .bmp or .ppm: " + o.files[2]);
    const auto oldImage = ReadPictureFile(QString::fromStdString(o.files[0]));
    if (!oldImage) return Fail(err, "cannot read the picture " + o.files[0]);
    const auto newPicture = ReadPictureFile(QString::fromStdString(o.files[1]));
    if (!newPicture) return Fail(err, "cannot read the picture " + o.files[1]);
    // ComposeEffectFrame needs both pictures the same size, so this is checked here and both sizes
    // are reported.
    if (oldImage->Width() != newPicture->Width() || oldImage->Height() != newPicture->Height())
        return Fail(err, "the pictures differ in size: " + std::to_string(oldImage->Width()) + "x" +
                             std::to_string(oldImage->Height()) + " and " + std::to_string(newPicture->Width()) +
                             "x" + std::to_string(newPicture->Height()));
    // Seeded just before composing, so the same seed gives the same frame.
    RandSeed(*seed);
    Bitmap frame;
    // False here means the style is pending, since its range was checked above.
    if (!ComposeEffectFrame(frame, *oldImage, *newPicture, *style, *step, *progress))
        return Fail(err, "style " + std::to_string(*style) + " (\"" + EffectTable[*style].Name + "\") is pending");
    if (!WritePictureFile(ImageFromBitmap(frame), outPath)) return Fail(err, "cannot write " + o.files[2], kWriteFailed);
    return 0;
}

}  // namespace

int RunEffectRender(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options options;
    if (const std::string problem = Parse(args, options); !problem.empty()) return Fail(err, problem);
    // Style, progress and file names all count toward the single-frame mode; no arguments at all
    // give 0 modes and the usage message.
    const int modes = int(options.list) + int(options.gallery.has_value()) +
                      int(options.style.has_value() || options.progress.has_value() || !options.files.empty());
    if (modes != 1) return Fail(err, kUsage);
    if (options.list) return options.files.empty() ? List(out) : Fail(err, kUsage);
    if (options.gallery) return options.files.empty() ? Gallery(options, err) : Fail(err, kUsage);
    return Render(options, err);
}
