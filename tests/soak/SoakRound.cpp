/*
 * Plans soak rounds and writes each one as INI-style settings text. PlanRound splits the round
 * index into fit mode, backdrop and caption position, so 54 consecutive indices meet every
 * combination once, and draws the other options from Random. SettingsText then makes further draws
 * for the interval, colours, backdrop file, caption offset and partial style list. The generator's
 * state therefore carries from one call to the next, and a seed repeats its rounds only when the
 * calls come in the same order.
 */
#include "SoakRound.h"

#include "Random.h"

#include <array>
#include <sstream>

namespace {

constexpr int kLastStyle = 150;
// Drawn independently, so a partial list may repeat a style.
constexpr int kPartialStyles = 30;

// Captions by picture file name; pictures without a row show their name without extension,
// and the empty text shows no caption at all.
constexpr std::array<std::pair<const char*, const char*>, 5> kCaptions = {{
    {"harbour.jpg", "Boats at rest in the harbour"},
    {"lighthouse.jpg", "Fyrtårnet på næsset \xE2\x80\x94 aften"},
    {"cliffs.jpg", "A very long caption that runs wider than the smallest control can show in one line"},
    {"square.gif", ""},
    {"dot.bmp", "."},
}};

// Per-picture effect sets: a few members, one member only, and a set without any member in
// 1..150, which shows the picture without an effect.
constexpr std::array<std::pair<const char*, const char*>, 3> kEffects = {{
    {"square.gif", "3,4,20,21,128,"},
    {"tile.jpg", "150,"},
    {"strip.bmp", "0,151,"},
}};

// The caption fonts, one per round in turn. A show keeps one font for its whole run, so a few
// fonts stand for every show; each style flag appears in at least one row.
struct FontRow {
    int Size;  // points
    bool Bold, Italic, Underline, StrikeOut;
};
// Rows are taken by Index % 4 in SettingsText.
constexpr std::array<FontRow, 4> kFonts = {{
    {8, false, false, false, false},
    {12, true, false, true, false},
    {18, false, true, false, true},
    {26, true, true, true, true},
}};

// Red lands in the low byte and blue in bits 16 to 23, so (1, 2, 3) gives 0x030201, that is
// 197121.
[[nodiscard]] int Colour(int r, int g, int b) { return r | (g << 8) | (b << 16); }

[[nodiscard]] int RandomColour() { return Colour(Random(256), Random(256), Random(256)); }

}  // namespace

SoakRound PlanRound(int index) {
    SoakRound round;
    round.Index = index;
    // Inverse of Combination(): index 59 gives c 5, FitMode 2, Backdrop 1 and CaptionPosition 0,
    // and Combination() gives (0 * 3 + 1) * 3 + 2 = 5.
    const int c = index % kCombinations;
    round.FitMode = c % kFitModes;
    round.Backdrop = (c / kFitModes) % kBackdrops;
    round.CaptionPosition = c / (kFitModes * kBackdrops);
    round.Width = 160 + Random(161);
    round.Height = 120 + Random(121);
    // When no resize is drawn, the resized size equals the starting size.
    const bool resized = Random(4) == 0;
    round.ResizedWidth = resized ? 160 + Random(161) : round.Width;
    round.ResizedHeight = resized ? 120 + Random(121) : round.Height;
    round.EffectSpeed = Random(8) == 0 ? 3 : 1 + Random(2);
    round.Sequence = Random(3);
    // Not drawn: every fourth round (index 3, 7, 11 and so on) uses a partial style list.
    round.AllStyles = index % 4 != 3;
    round.Scrambled = Random(6) == 0;
    round.Splash = Random(5) == 0;
    round.RandomPosition = Random(3) == 0;
    round.ClearOldImage = Random(4) == 0;
    round.Transparent = Random(5) == 0;
    // Adding or moving a draw changes every later round for a given seed.
    round.Threaded = Random(2) == 0;
    return round;
}

std::string SettingsText(const SoakRound& round, const SoakPictureSet& pictures, const std::filesystem::path& folder) {
    std::ostringstream s;
    // Drawn once and written both as the background and as the transparent colour, so the two
    // always match.
    const int background = RandomColour();
    // Booleans stream as 0 and 1. Backdrop 2 clears both Back_ flags, which selects the stretched
    // picture.
    s << "[Set]\n"
      << "ImageSize=" << round.FitMode << "\n"
      << "ImageSequence=" << round.Sequence << "\n"
      << "ImageInterval=" << 1 + Random(10) << "\n"
      << "EffectSpeed2=" << round.EffectSpeed << "\n"
      << "BackgroundColor=" << background << "\n"
      << "RandomPosition=" << round.RandomPosition << "\n"
      << "ClearOldImage=" << round.ClearOldImage << "\n"
      << "TransparentMode=" << round.Transparent << "\n"
      << "TransparentModeColor=" << background << "\n"
      << "ImageEncrypt=" << round.Scrambled << "\n"
      << "Back_Mode_UseColor=" << (round.Backdrop == 0) << "\n"
      << "Back_Image_UseTiled=" << (round.Backdrop == 1) << "\n"
      << "Back_Image_Filename="
      << (folder / pictures.Backdrops[static_cast<std::size_t>(Random(static_cast<int>(pictures.Backdrops.size())))])
             .string()
      << "\n"
      << "ShowSplash=" << round.Splash << "\n"
      << "SplashImage=" << (folder / pictures.Splash).string() << "\n";

    s << "[set]\nuseeffects=";
    if (round.AllStyles) {
        for (int style = 1; style <= kLastStyle; ++style) s << style << ",";
    } else {
        for (int i = 0; i < kPartialStyles; ++i) s << 1 + Random(kLastStyle) << ",";
    }
    s << "\n";

    // Bound to the round index, not a draw, so the four fonts rotate.
    const FontRow& font = kFonts[static_cast<std::size_t>(round.Index) % kFonts.size()];
    // The draws span 40 pixels more than the control and are shifted by 20, so the caption can
    // start outside its edges.
    s << "[Caption]\n"
      << "Position=" << round.CaptionPosition << "\n"
      << "X=" << Random(round.Width + 40) - 20 << "\n"
      << "Y=" << Random(round.Height + 40) - 20 << "\n"
      << "FontName=DejaVu Sans\n"
      << "FontSize=" << font.Size << "\n"
      << "FontColor=" << RandomColour() << "\n"
      << "FontBold=" << font.Bold << "\n"
      << "FontItalic=" << font.Italic << "\n"
      << "FontUnderline=" << font.Underline << "\n"
      << "FontStrikeout=" << font.StrikeOut << "\n";

    // Matches ImageEncrypt: scrambled rounds list the complemented copies.
    const std::filesystem::path pictureFolder = round.Scrambled ? folder / "scrambled" : folder;
    s << "[Pictures]\n";
    for (const std::string& name : pictures.Pictures) s << (pictureFolder / name).string() << "=1\n";
    s << "[captions]\n";
    // Captions and effects are keyed by bare file name, so they apply to both the plain and the
    // scrambled copies.
    for (const auto& [name, text] : kCaptions) s << name << "=" << text << "\n";
    s << "[effects]\n";
    for (const auto& [name, styles] : kEffects) s << name << "=" << styles << "\n";
    return s.str();
}
