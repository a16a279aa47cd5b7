/*
 * Builds the screensaver's settings dialog by hand at fixed pixel positions, fills it from the
 * global ScreensaverSettings when it is first shown, and writes the controls back on OK. The
 * constructor creates the header, the three tab pages and the footer. On first show, showEvent
 * runs FormShow, which loads values, link texts, the readme and the banner, and then FitCaptions,
 * which moves controls whose captions come out wider in the installed font. Link labels keep their
 * target in their tooltip, which _TextWebsiteClick hands to OpenAddress; the banner opens
 * Build_BannerURL instead. _BtnOKClick copies every control back, calls SaveSettings and accepts;
 * Cancel only rejects.
 */
#include "DistributeConfigForm.h"

#include "AddressOpener.h"
#include "ClickableLabel.h"
#include "ColourBox.h"
#include "DisplayText.h"
#include "FileHelpers.h"
#include "HintDelayStyle.h"
#include "MediaLists.h"
#include "Settings.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr const char* kCaption = "Image Saver Setting";
// Milliseconds before a hint appears.
constexpr int kHintDelay = 100;
// Longest web address shown without its scheme, characters.
constexpr int kShownAddressLength = 100;

// Page indexes of PageControl1.
constexpr int kOptionsPage = 0;
// These indexes must follow the addTab order in CreatePages, because FormShow hides and selects
// tabs by them.
constexpr int kExitConditionsPage = 1;
constexpr int kReadmePage = 2;

// The first of the families that is installed, else the last one (left to the font matching).
QString InstalledFamily(std::initializer_list<const char*> families) {
    for (const char* family : families) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(family))) return QString::fromLatin1(family);
    }
    // The list must not be empty. The last family is returned even when it is not installed, so
    // the style sheet always names a family and Qt's font matching picks a substitute.
    return QString::fromLatin1(*(families.end() - 1));
}

// The look of the link labels; AuthorLabel takes it over when it becomes a mail link.
// Colour 16725815 of the settings files' colour values (red in the low byte).
constexpr const char* kLinkStyle = "color: rgb(55, 55, 255); font-size: 12px; text-decoration: underline;";

// Fonts, colours and borders of the dialog in one place. Font sizes are in pixels so that the
// captions fit their places whatever the screen's resolution: the form font is 8 points at 96
// dots per inch, and the condensed face has about the width of the face the places were made
// for. The flat controls' border is grey 143 (9408399), the frame's pen 8421440.
QString FormStyleSheet() {
    const QString formFamily = InstalledFamily({"MS Sans Serif", "DejaVu Sans Condensed", "Sans Serif"});
    const QString titleFamily = InstalledFamily({"Comic Sans MS", "DejaVu Sans", "Sans Serif"});
    // %1 and %2 are the chosen families, and %3 splices the link style into WebsiteLabel's rule.
    // The #selectors match the object names given by Named, so renaming an object drops its style.
    return QStringLiteral(
               "QWidget { font-family: \"%1\"; font-size: 11px; }"
               "QGroupBox { border: 1px solid rgb(143, 143, 143); margin-top: 6px; }"
               "QGroupBox::title { subcontrol-origin: margin; left: 7px; padding: 0 2px; }"
               "#Shape1 { border: 1px solid rgb(64, 128, 128); background: transparent; }"
               "#title_label { font-family: \"%2\"; font-size: 19px; }"
               "#WebsiteLabel { %3 }"
               "#_Textzelvo { color: gray; }"
               "#_TextWebsite { color: gray; text-decoration: underline; }")
        .arg(formFamily, titleFamily, QString::fromLatin1(kLinkStyle));
}

template <typename Widget>
Widget* Named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// Labels show the settings file's text as it stands, never as markup.
template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* label = Named(new Label(parent), name);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->move(x, y);
    // Sized with the style sheet's font, which polishing applies.
    label->ensurePolished();
    label->adjustSize();
    return label;
}

QGroupBox* MakeGroup(QWidget* parent, const char* name, const char* title, int x, int y, int width,
                     int height) {
    auto* group = Named(new QGroupBox(QString::fromLatin1(title), parent), name);
    group->setGeometry(x, y, width, height);
    return group;
}

template <typename Button>
Button* MakeButton(QWidget* parent, const char* name, const char* caption, int x, int y) {
    // Button is QRadioButton, QCheckBox or QPushButton, each built from a caption and a parent.
    // Polishing before adjustSize sizes the caption in the style sheet's font, not the default
    // one.
    auto* button = Named(new Button(QString::fromLatin1(caption), parent), name);
    button->move(x, y);
    button->ensurePolished();
    button->adjustSize();
    return button;
}

QSpinBox* MakeSpinEdit(QWidget* parent, const char* name, int x, int y, int minimum, int maximum,
                       int value) {
    auto* edit = Named(new QSpinBox(parent), name);
    // The range is set before the value, because QSpinBox clamps a value to its current range,
    // which is 0 to 99 by default.
    edit->setRange(minimum, maximum);
    edit->setValue(value);
    // Text that is no number reads as the minimum (the nearest bound of 0).
    edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    edit->setGeometry(x, y, 98, 21);
    return edit;
}

// Where the text of a left-aligned caption ends, in its parent's coordinates, with a space after
// it when the text has none of its own: what follows on the line must not start before this.
int CaptionEnd(QLabel& caption) {
    caption.ensurePolished();
    caption.adjustSize();
    // A caption such as "Background Color: " already ends in a space, so no extra advance is
    // added.
    const int space = caption.text().endsWith(' ') ? 0 : caption.fontMetrics().horizontalAdvance(' ');
    // right() is the last pixel the label covers, so a label at x 22 and 100 wide gives right()
    // 121 and returns 122 plus the space.
    return caption.geometry().right() + 1 + space;
}

// The places were made for a narrower face than some machines have. Each control of a column
// that follows captions keeps its place where the longest caption fits before it, else moves
// right just past that caption, the column together. A label is as wide as its text and moves
// whole; an edit box gives up width and keeps its right edge inside its group.
void MakeRoomAfter(std::initializer_list<QLabel*> captions, std::initializer_list<QWidget*> column) {
    int start = 0;
    // The column starts past the widest of its captions.
    for (QLabel* caption : captions) start = std::max(start, CaptionEnd(*caption));
    for (QWidget* control : column) {
        auto* label = qobject_cast<QLabel*>(control);
        // A label is resized to its current text first, so the width it moves with is the text's
        // width.
        if (label != nullptr) label->adjustSize();
        // Controls already past the captions keep their place.
        if (control->x() >= start) continue;
        // Worked case: start 150 and an edit at x 140, 98 wide, keeps its right edge at 238 and
        // becomes 88 wide at x 150. A label 120 wide at x 95 moves to x 150 and stays 120 wide.
        const int right = label != nullptr ? start + control->width() : control->geometry().right() + 1;
        control->setGeometry(start, control->y(), right - start, control->height());
    }
}

// Radio buttons of one parent exclude each other, so none can be cleared alone.
void UncheckAll(std::initializer_list<QRadioButton*> radios) {
    for (QRadioButton* radio : radios) {
        // While auto-exclusive is on, Qt refuses to uncheck the checked radio of a group, so the
        // flag is off only for the uncheck.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

// Turns the path's bytes into a QString the way Qt decodes local file names, so QPixmap::load
// opens that same file.
QString FileName(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

}  // namespace

TDistributeConfigForm::TDistributeConfigForm(QWidget* parent) : QDialog(parent) {
    setObjectName("DistributeConfigForm");
    setWindowTitle(QString::fromLatin1(kCaption));
    // CustomizeWindowHint limits the frame to the listed hints: a title bar, a system menu and a
    // close button, without minimize, maximize or help buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    setStyleSheet(FormStyleSheet());

    CreateHeader();
    CreatePages();
    CreateFooter();
    // showEvent sets this focus again after its setup, which changes widgets.
    Button1->setFocus();
}

void TDistributeConfigForm::CreateHeader() {
    Shape1 = Named(new QFrame(this), "Shape1");
    Shape1->setGeometry(18, 14, 468, 60);

    BannerImage = Named(new ClickableLabel(this), "BannerImage");
    // The banner covers the same rectangle as the frame and stays hidden until ShowBanner loads a
    // picture; being created later, it stacks above Shape1.
    BannerImage->setGeometry(18, 14, 468, 60);
    BannerImage->setScaledContents(true);
    BannerImage->hide();
    connect(BannerImage, &ClickableLabel::clicked, this, &TDistributeConfigForm::BannerImageClick);

    // Created after the banner, the title lies above it unless ShowBanner raises the banner when
    // the title is to be hidden.
    title_label = MakeLabel(this, "title_label", QString(), 28, 24);

    // kLabelsRightEdge is only a starting x here; AlignLabelsRight later moves the label left by
    // its width so that its right edge sits there.
    AuthorLabel = MakeLabel<ClickableLabel>(this, "AuthorLabel", QString(), kLabelsRightEdge, 36);
    AuthorLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);

    WebsiteLabel = MakeLabel<ClickableLabel>(this, "WebsiteLabel", QString(), kLabelsRightEdge, 51);
    WebsiteLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    WebsiteLabel->setCursor(Qt::PointingHandCursor);
    // The click opens the label's tooltip, which FormShow fills with the full address.
    connect(WebsiteLabel, &ClickableLabel::clicked, this, &TDistributeConfigForm::_TextWebsiteClick);
}

void TDistributeConfigForm::CreatePages() {
    PageControl1 = Named(new QTabWidget(this), "PageControl1");
    PageControl1->setGeometry(17, 85, 468, 220);
    // The order of these tabs fixes the page indexes declared at the top.
    PageControl1->addTab(CreateOptionsPage(), "Options");
    PageControl1->addTab(CreateExitConditionsPage(), "Exit Conditions");
    PageControl1->addTab(CreateReadmePage(), "Readme");
}

QWidget* TDistributeConfigForm::CreateOptionsPage() {
    auto* page = Named(new QWidget(PageControl1), "OptionsSheet");

    FlatGroupBox1 = MakeGroup(page, "FlatGroupBox1", "Image Size", 16, 11, 161, 86);
    OptimizationRadio = MakeButton<QRadioButton>(FlatGroupBox1, "OptimizationRadio", "Optimization", 8, 20);
    OriginalRadio = MakeButton<QRadioButton>(FlatGroupBox1, "OriginalRadio", "Original Size", 8, 39);
    StretchRadio = MakeButton<QRadioButton>(FlatGroupBox1, "StretchRadio", "Stretch to Screen", 8, 58);
    // This default and the one for IntelliRadio hold only until FormShow applies the stored
    // settings.
    OptimizationRadio->setChecked(true);

    FlatGroupBox2 = MakeGroup(page, "FlatGroupBox2", "Image Sequence", 16, 104, 161, 79);
    NormalizeRadio = MakeButton<QRadioButton>(FlatGroupBox2, "NormalizeRadio", "In Order", 8, 18);
    RandomizeRadio = MakeButton<QRadioButton>(FlatGroupBox2, "RandomizeRadio", "Shuffle", 8, 35);
    IntelliRadio = MakeButton<QRadioButton>(FlatGroupBox2, "IntelliRadio", "Intelligent Random", 8, 52);
    IntelliRadio->setToolTip("Show all images in random order");
    IntelliRadio->setChecked(true);

    FlatGroupBox5 = MakeGroup(page, "FlatGroupBox5", "Transition Setting", 196, 11, 249, 102);
    Label5 = MakeLabel(FlatGroupBox5, "Label5", "Background Color: ", 22, 23);
    BackcolorCb = Named(new ColourBox(FlatGroupBox5), "BackcolorCb");
    BackcolorCb->setGeometry(128, 19, 110, 21);
    // Value 0 is the first named entry, so no extra entry is added at construction.
    BackcolorCb->SetColour(0);
    Label6 = MakeLabel(FlatGroupBox5, "Label6", "Redraw interval (sec):", 22, 50);
    // Intervals from 1 to 1000 seconds, default 3; speed below runs from 1 to 5, default 4.
    IntervalEdit = MakeSpinEdit(FlatGroupBox5, "IntervalEdit", 140, 46, 1, 1000, 3);
    Label7 = MakeLabel(FlatGroupBox5, "Label7", "Transition Speed:", 22, 75);
    SpeedEdit = MakeSpinEdit(FlatGroupBox5, "SpeedEdit", 140, 72, 1, 5, 4);

    // These two boxes sit on the page itself, outside the groups.
    PlayMusicCheck = MakeButton<QCheckBox>(page, "PlayMusicCheck", "Play background music", 204, 122);
    CaptionCheck = MakeButton<QCheckBox>(page, "CaptionCheck", "Show Image Caption", 204, 142);
    return page;
}

QWidget* TDistributeConfigForm::CreateExitConditionsPage() {
    auto* page = Named(new QWidget(PageControl1), "ExitConditionsSheet");
    FlatGroupBox6 = MakeGroup(page, "FlatGroupBox6", "Saver Exit Conditions", 18, 11, 255, 96);
    MouseMoveCheck = MakeButton<QCheckBox>(FlatGroupBox6, "MouseMoveCheck", "Mouse Move Event", 20, 21);
    MousePressCheck = MakeButton<QCheckBox>(FlatGroupBox6, "MousePressCheck", "Mouse Button Press", 20, 45);
    KeyboardCheck = MakeButton<QCheckBox>(FlatGroupBox6, "KeyboardCheck", "Keyboard Button Press", 20, 69);
    // "&&" shows one ampersand; a single "&" would mark a keyboard mnemonic.
    ShowCursorCheck = MakeButton<QCheckBox>(page, "ShowCursorCheck",
                                            "Show mouse cursor && Ignore mouse events", 30, 123);
    EscKeyCheck = MakeButton<QCheckBox>(page, "EscKeyCheck", "Exit only when press ESC key ", 30, 148);
    for (QCheckBox* box : {MouseMoveCheck, MousePressCheck, KeyboardCheck, ShowCursorCheck, EscKeyCheck}) {
        // Every click on any of the five boxes reapplies which event boxes are enabled.
        connect(box, &QCheckBox::clicked, this, &TDistributeConfigForm::ShowCursorCheckClick);
    }
    return page;
}

QWidget* TDistributeConfigForm::CreateReadmePage() {
    auto* page = Named(new QWidget(PageControl1), "ReadmeSheet");
    memo1 = Named(new QPlainTextEdit(page), "memo1");
    memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The layout makes the editor fill the whole page.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo1);
    return page;
}

void TDistributeConfigForm::CreateFooter() {
    // FitCaptions moves the link that follows to the right when this caption, in the installed
    // font, runs past x 95.
    _Textzelvo = MakeLabel(this, "_Textzelvo", "- Powered by", 30, 322);

    _TextWebsite = MakeLabel<ClickableLabel>(this, "_TextWebsite", QString::fromLatin1(kMakerWebsite), 95, 322);
    _TextWebsite->setCursor(Qt::PointingHandCursor);
    _TextWebsite->setToolTip(QString::fromLatin1(kMakerWebsite));
    connect(_TextWebsite, &ClickableLabel::clicked, this, &TDistributeConfigForm::_TextWebsiteClick);

    // "&" makes Alt+O press OK and Alt+C press Cancel.
    _BtnOK = MakeButton<QPushButton>(this, "_BtnOK", "&OK", 319, 315);
    _BtnOK->resize(73, 25);
    Button1 = MakeButton<QPushButton>(this, "Button1", "&Cancel", 401, 315);
    Button1->resize(73, 25);
    // Enter presses OK wherever the focus is; a focused button is pressed with the space bar.
    _BtnOK->setAutoDefault(false);
    Button1->setAutoDefault(false);
    // The default button takes Enter from any child, since neither button is auto-default.
    _BtnOK->setDefault(true);
    connect(_BtnOK, &QPushButton::clicked, this, &TDistributeConfigForm::_BtnOKClick);
    connect(Button1, &QPushButton::clicked, this, &TDistributeConfigForm::Button1Click);
}

void TDistributeConfigForm::showEvent(QShowEvent* event) {
    // shown_ makes the setup run on the first show only, so hiding and showing again keeps the
    // user's edits.
    if (!shown_) {
        shown_ = true;
        if (const QScreen* screen = this->screen()) {
            // Centres the dialog on the screen's area left free by task bars.
            move(screen->availableGeometry().center() - rect().center());
        }
        FormShow();
        // Runs after FormShow because fitting depends on the texts FormShow sets.
        FitCaptions();
        Button1->setFocus();
    }
    QDialog::showEvent(event);
}

void TDistributeConfigForm::FormShow() {
    TSaverSetting& settings = ScreensaverSettings;

    // The dialog always opens on the options page unless NoUserSetting switches it below.
    PageControl1->setCurrentIndex(kOptionsPage);

    AuthorLabel->setText(DisplayText(settings.Author));
    WebsiteLabel->setText(DisplayText(settings.Website));
    title_label->setText(DisplayText(settings.ScrName));
    title_label->ensurePolished();
    title_label->adjustSize();

    // The readme's CRLF line ends become LF and one final line end is dropped, so "a\r\nb\r\n"
    // shows as "a" and "b" with no empty last line.
    if (const std::string readme = BuilderFolder + "readme.txt"; FileExists(readme)) {
        QString text = DisplayText(ReadTextFile(readme));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (text.endsWith('\n')) text.chop(1);
        memo1->setPlainText(text);
    }
    memo1->setFont(font());

    // A stored ImageSize other than 0, 1 or 2 leaves all three unchecked, and OK then keeps the
    // stored value.
    UncheckAll({OptimizationRadio, OriginalRadio, StretchRadio});
    if (settings.ImageSize == 0) OptimizationRadio->setChecked(true);
    if (settings.ImageSize == 1) OriginalRadio->setChecked(true);
    if (settings.ImageSize == 2) StretchRadio->setChecked(true);

    UncheckAll({NormalizeRadio, RandomizeRadio, IntelliRadio});
    // A sequence other than 0, 1 or 2 leaves all three unchecked, and OK then stores 2.
    NormalizeRadio->setChecked(settings.ImageSequence == 0);
    RandomizeRadio->setChecked(settings.ImageSequence == 1);
    IntelliRadio->setChecked(settings.ImageSequence == 2);

    BackcolorCb->SetColour(settings.BackgroundColor);
    IntervalEdit->setValue(settings.ImageInterval);
    SpeedEdit->setValue(settings.EffectSpeed2);

    // Without a music entry the box stays disabled and unchecked, since it is checked only when
    // enabled.
    PlayMusicCheck->setEnabled(!settings.Music.empty());

    // Captions count when a position is set or the "captions" section has any keys.
    CaptionCheck->setEnabled(settings.Caption.Position != 0);
    if (!CaptionCheck->isEnabled()) {
        CaptionKeys = SettingsFile.ReadSectionKeys("captions");
        if (!CaptionKeys.empty()) CaptionCheck->setEnabled(true);
    }
    if (CaptionCheck->isEnabled()) {
        // Captions exist but no place was chosen: they go to the top of the display.
        if (settings.Caption.Position == 0) settings.Caption.Position = 4;
        CaptionCheck->setChecked(!settings.Caption.ForceHide);
    }

    if (PlayMusicCheck->isEnabled()) PlayMusicCheck->setChecked(settings.PlayMusic);

    MouseMoveCheck->setChecked(settings.MouseMove);
    MousePressCheck->setChecked(settings.MousePress);
    KeyboardCheck->setChecked(settings.KeyboardPress);
    ShowCursorCheck->setChecked(settings.ShowCursor);
    EscKeyCheck->setChecked(settings.OnlyEscKeyExit);
    // Applies the enabling rule to the loaded check states.
    ShowCursorCheckClick();

    _TextWebsite->setVisible(!settings.HideZelvoText);
    _Textzelvo->setVisible(!settings.HideZelvoText);

    // With NoUserSetting only the readme can be seen, and even that tab is hidden when the readme
    // is empty.
    if (settings.NoUserSetting) {
        PageControl1->setTabVisible(kOptionsPage, false);
        PageControl1->setTabVisible(kExitConditionsPage, false);
        if (memo1->toPlainText().isEmpty()) PageControl1->setTabVisible(kReadmePage, false);
        PageControl1->setCurrentIndex(kReadmePage);
        // Hiding a tab hides its page too; the active page shows even when its tab is hidden.
        PageControl1->widget(kReadmePage)->show();
    }

    // The style is installed once per application, giving hints a 100 ms delay.
    if (!qobject_cast<HintDelayStyle*>(QApplication::style())) {
        QApplication::setStyle(new HintDelayStyle(kHintDelay));
    }

    WebsiteLabel->setToolTip(WebsiteLabel->text());
    if (WebsiteLabel->text().startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)) {
        WebsiteLabel->setText(WebsiteLabel->text().mid(7, kShownAddressLength));
    }

    const QString email = DisplayText(settings.ScrEmail);
    if (!settings.ScrEmail.empty() && !settings.Website.empty()) {
        // With both an e-mail and a website the author label becomes a mail link. UniqueConnection
        // keeps a repeated FormShow from connecting the click twice.
        AuthorLabel->setStyleSheet(QString::fromLatin1(kLinkStyle));
        AuthorLabel->setCursor(WebsiteLabel->cursor());
        connect(AuthorLabel, &ClickableLabel::clicked, this,
                &TDistributeConfigForm::_TextWebsiteClick, Qt::UniqueConnection);
        AuthorLabel->setToolTip(QStringLiteral("mailto:") + email);
    }
    // With only an e-mail the website line shows it, and its tooltip becomes the mailto: address
    // that the click opens.
    if (!settings.ScrEmail.empty() && settings.Website.empty()) {
        WebsiteLabel->setToolTip(QStringLiteral("mailto:") + email);
        WebsiteLabel->setText(email);
    }
    if (settings.ScrEmail.empty() && settings.Website.empty()) {
        // With neither, the author moves down to the website line.
        AuthorLabel->move(AuthorLabel->x(), WebsiteLabel->y());
    }

    ShowBanner();
    AlignLabelsRight();
}

void TDistributeConfigForm::ShowBanner() {
    TSaverSetting& settings = ScreensaverSettings;
    // When ResolveEntry returns false the banner keeps its current state.
    if (!ResolveEntry(settings.Build_BannerImage)) return;
    if (!settings.Build_UseBanner) {
        BannerImage->hide();
        return;
    }
    QPixmap picture;
    // When the picture cannot be loaded the banner stays hidden, and the frame and title show
    // instead.
    if (!picture.load(FileName(settings.Build_BannerImage))) return;
    BannerImage->setPixmap(picture);
    // Raising puts the banner above the title label, which hides the title.
    if (settings.Build_HideTitle) BannerImage->raise();
    BannerImage->setToolTip(DisplayText(settings.Build_BannerTips));
    BannerImage->show();
    if (!settings.Build_BannerURL.empty()) BannerImage->setCursor(Qt::PointingHandCursor);
}

void TDistributeConfigForm::AlignLabelsRight() {
    // The casts give the initializer list one element type.
    for (QLabel* label : {static_cast<QLabel*>(WebsiteLabel), static_cast<QLabel*>(AuthorLabel)}) {
        label->ensurePolished();
        label->adjustSize();
        // The new x is kLabelsRightEdge minus the label's width, so both labels end on the same
        // right edge.
        label->move(kLabelsRightEdge - label->width(), label->y());
    }
}

void TDistributeConfigForm::FitCaptions() {
    for (QWidget* widget : findChildren<QWidget*>()) {
        // Check boxes and radio buttons are resized so that their clickable width matches the
        // caption in the installed font.
        if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) widget->adjustSize();
    }
    MakeRoomAfter({Label5}, {BackcolorCb});
    // Both spin boxes move as one column past the wider of the two captions.
    MakeRoomAfter({Label6, Label7}, {IntervalEdit, SpeedEdit});
    MakeRoomAfter({_Textzelvo}, {_TextWebsite});
}

void TDistributeConfigForm::ShowCursorCheckClick() {
    // The three event boxes apply only when neither the cursor option nor the Esc-only option is
    // checked.
    const bool eventsCount = !ShowCursorCheck->isChecked() && !EscKeyCheck->isChecked();
    for (QCheckBox* box : {MouseMoveCheck, MousePressCheck, KeyboardCheck}) box->setEnabled(eventsCount);
}

void TDistributeConfigForm::_BtnOKClick() {
    TSaverSetting& settings = ScreensaverSettings;
    settings.MouseMove = MouseMoveCheck->isChecked();
    settings.MousePress = MousePressCheck->isChecked();
    settings.KeyboardPress = KeyboardCheck->isChecked();
    settings.ShowCursor = ShowCursorCheck->isChecked();
    settings.OnlyEscKeyExit = EscKeyCheck->isChecked();

    // A half-typed number is read the way the editor settles it.
    IntervalEdit->interpretText();
    SpeedEdit->interpretText();
    // Colour returns 0 when nothing is selected.
    settings.BackgroundColor = BackcolorCb->Colour();
    settings.ImageInterval = IntervalEdit->value();

    // With no image-size radio checked, the stored ImageSize stays as it was.
    if (OptimizationRadio->isChecked()) settings.ImageSize = 0;
    if (OriginalRadio->isChecked()) settings.ImageSize = 1;
    if (StretchRadio->isChecked()) settings.ImageSize = 2;

    if (NormalizeRadio->isChecked()) {
        settings.ImageSequence = 0;
    } else if (RandomizeRadio->isChecked()) {
        settings.ImageSequence = 1;
    } else {
        // An unchecked pair falls through to 2, Intelligent Random.
        settings.ImageSequence = 2;
    }

    settings.EffectSpeed2 = SpeedEdit->value();

    // A disabled box was never checked, so it stores false.
    settings.PlayMusic = PlayMusicCheck->isChecked();
    settings.Caption.ForceHide = !CaptionCheck->isChecked();

    // The settings are saved before the dialog closes with accept.
    SaveSettings();
    accept();
}

void TDistributeConfigForm::Button1Click() { reject(); }

void TDistributeConfigForm::_TextWebsiteClick() {
    // The tooltip holds the full web address or a mailto: address. OpenAddress refuses anything
    // IsOpenableAddress rejects, without telling the user.
    if (auto* label = qobject_cast<QLabel*>(sender())) OpenAddress(label->toolTip());
}

void TDistributeConfigForm::BannerImageClick() {
    if (!ScreensaverSettings.Build_BannerURL.empty()) {
        // The stored bytes are decoded the same way as the dialog's other texts before the address
        // is checked.
        OpenAddress(DisplayText(ScreensaverSettings.Build_BannerURL));
    }
}
