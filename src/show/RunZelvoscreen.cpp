/*
 * Drives the slideshow: a timer picks the next picture and starts a transition on the display, and
 * the display's completion re-arms the timer. The constructor configures the display, applies the
 * settings and arms a first 100 ms tick. Each TimerTick disables the timer, switches to the
 * configured image interval, loads the next picture (the splash on the first cycle when due) and
 * calls StartTransition. The timer is enabled again by TransitionDone through OnComplete, or by
 * StartTransition itself when no transition ran, with effects chosen per file from the settings.
 */
#include "RunZelvoscreen.h"

#include "FileHelpers.h"
#include "MediaLists.h"
#include "Random.h"
#include "ScrambledPicture.h"
#include "SettingColor.h"
#include "Settings.h"

#include <array>
#include <climits>

namespace {

constexpr int kFirstTickMs = 100;
// Caps the redraws of a random pick that equals the current picture, so an unlucky run cannot loop
// for long.
constexpr int kMaxRedraws = 300;
constexpr int kFirstEffectStyle = 1;
constexpr int kLastEffectStyle = 150;

// Row 1 serves speed 1 and row 5 serves speed 5; a speed outside 1..5 leaves the display's step
// and delay unchanged.
constexpr std::array<SpeedRow, 5> kSpeedTable = {{
    {10, 1},  // 1: fastest
    {6, 20},
    {4, 30},
    {2, 30},
    {1, 30},  // 5: slowest
}};

[[nodiscard]] int IntervalMs(std::int32_t seconds) {
    // Computed in 64 bits so large settings cannot overflow: 3000000 s gives 3000000000 ms,
    // clamped to INT_MAX.
    const long long ms = static_cast<long long>(seconds) * 1000;
    if (ms > INT_MAX) return INT_MAX;
    if (ms < 0) return 0;  // a negative interval never fires, like 0
    return static_cast<int>(ms);
}

[[nodiscard]] bool HasEffectMember(const EffectSet& set) {
    // Checks every style 1..150 once, so ChooseStyle enters its draw loop only when some member
    // can end it.
    for (int style = kFirstEffectStyle; style <= kLastEffectStyle; ++style)
        if (set.Contains(style)) return true;
    return false;
}

}  // namespace

const SpeedRow* SpeedForEffectSpeed(std::int32_t effectSpeed) {
    // For example, 3 gives the third row, while 0 or 6 give nullptr.
    if (effectSpeed < 1 || effectSpeed > static_cast<std::int32_t>(kSpeedTable.size())) return nullptr;
    return &kSpeedTable[static_cast<std::size_t>(effectSpeed - 1)];
}

TShowStyle ChooseStyle(const EffectSet& set) {
    // Drawing until a member comes up gives every member the same chance; a set without a
    // member in 1..150 would never end the draw, so it shows the picture at once instead.
    if (set.Empty() || !HasEffectMember(set)) return 0;
    for (;;) {
        const int style = Random(kLastEffectStyle) + kFirstEffectStyle;
        if (set.Contains(style)) return static_cast<TShowStyle>(style);
    }
}

TRunZelvoscreen::TRunZelvoscreen(ControlHost& Host, bool isPreview, std::unique_ptr<DriverTimer> timer)
    : Display(std::make_unique<TZelvoscreen>(Host)), Timer(std::move(timer)), IsPreview(isPreview) {
    Display->SetColor(RgbColor(0, 0, 0));
    Display->SetAlign(alClient);
    Display->SetAutoSize(false);
    Display->SetBgMode(bmNone);
    Display->SetCenter(true);
    Display->SetStretch(false);
    Display->SetStretchFine(false);
    ApplySettings();
    // Set after ApplySettings, so a preview pads to its client area whatever the settings say.
    if (IsPreview) Display->PadToClient = true;
    // Completion restarts the timer; the destructor clears this callback before the driver goes.
    Display->OnComplete = [this](TCustomZelvoscreen&) { TransitionDone(); };
    CurrentFile.clear();
    CurrentIndex = -1;
    // Only the first tick uses 100 ms; TimerTick switches to the image interval before each later
    // one.
    Timer->OnTimer = [this] { TimerTick(); };
    Timer->SetInterval(kFirstTickMs);
    Timer->SetEnabled(true);
    FirstCycle = true;
}

TRunZelvoscreen::~TRunZelvoscreen() {
    // The timer and both callbacks are cut before Stop, so a completion raised while stopping
    // finds no handler on a driver being destroyed.
    Timer->SetEnabled(false);
    Timer->OnTimer = nullptr;
    Display->OnComplete = nullptr;
    Display->Stop();
}

void TRunZelvoscreen::ApplySettings() {
    const TSaverSetting& s = ScreensaverSettings;
    Display->FitMode = s.ImageSize;
    Display->SetColor(SettingColor(s.BackgroundColor));
    if (const SpeedRow* speed = SpeedForEffectSpeed(s.EffectSpeed2)) {
        Display->SetStep(speed->Step);
        Display->SetDelay(speed->Delay);
    }

    Display->CaptionPosition = s.Caption.Position;
    Display->CaptionX = s.Caption.X;
    Display->CaptionY = s.Caption.Y;
    Display->CaptionFont.Name = s.Caption.FontName;
    Display->CaptionFont.Size = s.Caption.FontSize;
    Display->CaptionFont.Color = SettingColor(s.Caption.FontColor);
    Display->CaptionFont.Style = TFontStyles{.Bold = s.Caption.FontBold,
                                             .Italic = s.Caption.FontItalic,
                                             .Underline = s.Caption.FontUnderline,
                                             .StrikeOut = s.Caption.FontStrikeout};

    Display->BackdropMode = 0;
    // The backdrop is used only outside previews, with color mode off and the file present; a
    // failed load leaves mode 0. Mode 1 tiles, mode 2 does not.
    if (!IsPreview && !s.Back_Mode_UseColor && FileExists(s.Back_Image_Filename)) {
        try {
            // The picture object is reused across later ApplySettings calls.
            if (!Display->BackdropPicture) Display->BackdropPicture = std::make_unique<TPicture>();
            Display->LoadPictureFile(*Display->BackdropPicture, s.Back_Image_Filename);
            Display->BackdropMode = s.Back_Image_UseTiled ? 1 : 2;
        } catch (...) {
            Display->BackdropMode = 0;
        }
    }

    Display->TransparentDraw = s.TransparentMode;
    Display->TransparentColor = SettingColor(s.TransparentModeColor);
}

void TRunZelvoscreen::TimerTick() {
    // The timer stays off while a transition runs; the new interval takes effect when it is
    // re-enabled.
    Timer->SetEnabled(false);
    Timer->SetInterval(IntervalMs(ScreensaverSettings.ImageInterval));
    NextPicture();
    StartTransition();
}

void TRunZelvoscreen::TransitionDone() {
    // Notes a completion fired inside Execute, so StartTransition counts it as started although
    // the display is no longer busy.
    completedDuringExecute_ = true;
    Timer->SetEnabled(true);
}

bool TRunZelvoscreen::SplashDue() {
    // True only on the first cycle, since StartTransition clears FirstCycle after its first run.
    return FirstCycle && ScreensaverSettings.ShowSplash && ResolveEntry(ScreensaverSettings.SplashImage);
}

void TRunZelvoscreen::NextPicture() {
    try {
        if (SplashDue()) {
            Display->LoadFromFile(ScreensaverSettings.SplashImage);
            return;
        }
        const TMediaList& pictures = ScreensaverSettings.Pictures;
        const int n = static_cast<int>(pictures.size());
        if (n >= 1) {
            int i = 0;
            if (ScreensaverSettings.ImageSequence == 1) {
                i = Random(n);
                // Random order redraws while the pick equals the current index, with at least two
                // pictures, up to 300 times.
                for (int redraws = 0; i == CurrentIndex && n >= 2 && redraws < kMaxRedraws; ++redraws) i = Random(n);
            } else {
                // Sequential order wraps: with n = 3, index 2 gives 0, and the starting index -1
                // gives 0.
                i = CurrentIndex < n - 1 ? CurrentIndex + 1 : 0;
            }
            CurrentIndex = i;
            CurrentFile = pictures[static_cast<std::size_t>(i)];
        }
        // With an empty list CurrentFile keeps its last value; a missing file leaves the current
        // picture shown.
        if (!FileExists(CurrentFile)) return;
        UpdateCaption();
        if (ScreensaverSettings.ImageEncrypt) {
            LoadScrambledPicture(CurrentFile);
        } else {
            Display->LoadFromFile(CurrentFile);
        }
    } catch (...) {
        // The show keeps the picture it has.
    }
}

void TRunZelvoscreen::UpdateCaption() {
    Display->CaptionText.clear();
    const TCaptionSetting& caption = ScreensaverSettings.Caption;
    // The text was cleared first, so hidden captions, position 0 and previews all show none.
    if (caption.ForceHide || caption.Position == 0 || IsPreview) return;
    const std::string key = ExtractFileName(CurrentFile);
    // A captions entry for the file name wins over the file's name without extension.
    if (SectionHoldsKey("captions", key)) {
        Display->CaptionText = SettingsFile.ReadString("captions", key, "");
    } else {
        Display->CaptionText = NameWithoutExt(CurrentFile);
    }
    if (!Display->CaptionText.empty()) Display->Refresh();
}

void TRunZelvoscreen::StartTransition() {
    // With no pictures nothing is started and the timer is not re-armed here.
    if (ScreensaverSettings.Pictures.empty()) return;
    bool started = false;
    try {
        if (Display->Busy()) Display->Stop();
        if (SplashDue()) {
            Display->Clear();
            Display->Update();
            // The splash appears with style 0 on a cleared display.
            Display->SetStyle(0);
            Display->SetReverse(false);
        } else {
            // Effects keys are file names with square brackets removed, so "a[1].jpg" is looked up
            // as "a1.jpg"; without a key the global effect set applies.
            const std::string key = RemoveChars(ExtractFileName(CurrentFile), "[]");
            const EffectSet set = SectionHoldsKey("effects", key)
                                      ? ParseEffectList(SettingsFile.ReadString("effects", key, ""))
                                      : ScreensaverSettings.useeffects;
            const TShowStyle style = ChooseStyle(set);
            Display->RandomPlacement = ScreensaverSettings.RandomPosition;
            Display->SetStyle(style);
            if (ScreensaverSettings.ClearOldImage) {
                Display->Clear();
                Display->Update();
            }
        }
        // Reset just before Execute, so only a completion inside this call counts.
        completedDuringExecute_ = false;
        Display->Execute();
        started = Display->Busy() || completedDuringExecute_;
    } catch (...) {
        // If Execute throws, only a transition still running counts as started.
        started = Display->Busy();
    }
    FirstCycle = false;
    // No transition means no OnComplete: the timer is armed here so that the show keeps
    // trying the next pictures instead of standing still.
    if (!started) Timer->SetEnabled(true);
}

void TRunZelvoscreen::LoadScrambledPicture(const std::string& File) {
    const auto used = WithUnscrambledCopy(File, ScreensaverSettings.TempImageFile,
                                          [this](const std::string& path) { Display->LoadFromFile(path); });
    // Records whether an unscrambled copy was used, and its path, or an empty path when no
    // writable folder was found.
    lastScrambledLoad_ = used ? ScrambledLoad::TemporaryFile : ScrambledLoad::NoWritableFolder;
    lastTemporaryFile_ = used.value_or(std::string());
}
