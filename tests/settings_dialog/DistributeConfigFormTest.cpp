/*
 * Drives the screensaver's settings dialog through Qt. Each test writes a settings file, runs the
 * start-up load and builds TDistributeConfigForm, then finds widgets by object name to read or
 * click them. The checks cover what the controls show and what the settings file holds after OK,
 * Cancel or closing. DialogTest records every address the form asks to open through
 * SetAddressOpener. CaptionFaults measures each visible caption against its widget, its parent and
 * the siblings to its right. BannerTest adds a valid banner picture and a broken picture file, so
 * the optional banner over the title can be checked.
 */
#include "DistributeConfigForm.h"

#include "AddressOpener.h"
#include "ConfigurationFixture.h"
#include "ProfileFile.h"
#include "SettingsKeys.h"
#include "StartUp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Where a widget draws its caption, in its parent's coordinates; empty for a widget without one.
// A label's text lies where its alignment, margins and indent put it, as wide as its own font
// measures it; a check box or radio button needs its mark, spacing and caption, its size hint.
QRect CaptionArea(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) return {};
        const QFontMetrics metrics = label->fontMetrics();
        const int margin = label->margin();
        // Example: a contents rect 100 px wide from x 0 with margin 2 leaves x 2 to 97 for the
        // text.
        QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        // An indent of -1 is half an "x" beside a frame, else none.
        int indent = label->indent();
        // With a frame and an "x" 8 px wide, the indent becomes 4 px.
        if (indent < 0) indent = label->frameWidth() > 0 ? metrics.horizontalAdvance('x') / 2 : 0;
        if (label->alignment() & Qt::AlignRight) area.setRight(area.right() - indent);
        if (label->alignment() & Qt::AlignLeft) area.setLeft(area.left() + indent);
        const QSize text(metrics.horizontalAdvance(label->text()), metrics.height());
        // alignedRect places the measured text inside the area by the label's alignment;
        // translating by pos() moves the result into the parent's coordinates.
        return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, area)
            .translated(label->pos());
    }
    if (qobject_cast<const QCheckBox*>(&widget) || qobject_cast<const QRadioButton*>(&widget)) {
        // The area starts at the widget's left edge and is as wide as the size hint, so a caption
        // wider than its widget reaches past it.
        return QRect(widget.pos(), QSize(widget.sizeHint().width(), widget.height()));
    }
    return {};
}

QString Describe(const QWidget& widget, const QRect& area) {
    return QStringLiteral("%1 (x %2 to %3)")
        .arg(widget.objectName())
        .arg(area.left())
        .arg(area.right() + 1);
}

// The captions on the page shown now, as a user sees them: each whole inside its own widget and
// its parent, and none running under a widget that stands to its right on the same row.
std::vector<std::string> CaptionFaults(const QWidget& form) {
    std::vector<std::string> faults;
    auto fault = [&faults](const QString& text) { faults.push_back(text.toStdString()); };
    // findChildren searches every level, so captions inside groups and pages are checked too.
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        const QRect caption = CaptionArea(*widget);
        // Hidden widgets are skipped, which includes everything on tab pages not shown now, and so
        // are widgets without a caption.
        if (!widget->isVisible() || caption.isEmpty()) continue;
        // A size hint wider than the widget means the caption was given less room than it needs.
        if (widget->sizeHint().width() > widget->width()) {
            fault(QStringLiteral("%1 is %2 wide but its caption needs %3")
                      .arg(widget->objectName()).arg(widget->width()).arg(widget->sizeHint().width()));
        }
        const QWidget* parent = widget->parentWidget();
        // The caption is in the parent's coordinates, so it is compared with the parent's own
        // rect.
        if (!parent->rect().contains(caption)) {
            fault(QStringLiteral("%1 runs out of %2").arg(Describe(*widget, caption), parent->objectName()));
        }
        for (const QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Only visible siblings whose left edge lies right of this widget's are checked for
            // overlap.
            if (sibling == widget || !sibling->isVisible() || sibling->x() <= widget->x()) continue;
            if (caption.intersects(sibling->geometry())) {
                fault(QStringLiteral("%1 runs under %2")
                          .arg(Describe(*widget, caption), Describe(*sibling, sibling->geometry())));
            }
        }
    }
    return faults;
}

// The screensaver of ConfigurationTest with its settings dialog open.
class DialogTest : public ConfigurationTest {
protected:
    void SetUp() override {
        ConfigurationTest::SetUp();
        // Every address the form opens is appended to opened_ so the tests can compare it.
        SetAddressOpener([this](const QUrl& url) { opened_.push_back(url.toString()); });
    }
    void TearDown() override {
        // The form is destroyed first, so it never outlives the opener or the base fixture's
        // state.
        form_.reset();
        SetAddressOpener({});
        ConfigurationTest::TearDown();
    }

    // Writes the settings file, runs the start-up load and makes the dialog, not shown yet.
    void Create(const std::string& settings) {
        // The previous dialog is destroyed before the settings it read are reset and reloaded.
        form_.reset();
        ResetConfiguration();
        WriteSettings(settings);
        LoadConfiguration();
        form_ = std::make_unique<TDistributeConfigForm>();
    }
    void Open(const std::string& settings) {
        Create(settings);
        form_->show();
    }

    template <typename Widget>
    Widget* Control(const char* name) const {
        auto* widget = form_->findChild<Widget*>(QString::fromLatin1(name));
        // A missing widget records a failure and returns nullptr; the table loop below skips such
        // entries.
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QCheckBox* Check(const char* name) const { return Control<QCheckBox>(name); }
    QRadioButton* Radio(const char* name) const { return Control<QRadioButton>(name); }
    QLabel* Label(const char* name) const { return Control<QLabel>(name); }
    QTabWidget* Pages() const { return Control<QTabWidget>("PageControl1"); }

    void Click(QWidget* widget) const { QTest::mouseClick(widget, Qt::LeftButton); }
    void ClickOk() const { Click(Control<QPushButton>("_BtnOK")); }

    // A value of the settings file as it is on disk now.
    std::string Saved(const char* section, const char* key) const {
        // The file is read afresh on each call, so it shows what OK wrote; "(missing)" stands for
        // an absent key.
        return ProfileFile(SettingsPath()).ReadString(section, key, "(missing)");
    }

    std::unique_ptr<TDistributeConfigForm> form_;
    std::vector<QString> opened_;
};

TEST_F(DialogTest, TheFormHasItsCaptionSizeAndControls) {
    Open("");
    EXPECT_EQ(form_->windowTitle(), "Image Saver Setting");
    EXPECT_EQ(form_->size(), QSize(503, 350));
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize()) << "a fixed size";
    EXPECT_FALSE(form_->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));

    // Each control's place in its parent (the form, a page or a group) and its caption. A control
    // after a caption may stand further right on its line when the caption needs the room.
    const struct {
        const char* name;
        QPoint place;
        const char* caption;
        const char* parent;
        bool afterCaption = false;
    } controls[] = {
        {"Shape1", {18, 14}, nullptr, nullptr},
        {"title_label", {28, 24}, nullptr, nullptr},
        {"PageControl1", {17, 85}, nullptr, nullptr},
        {"FlatGroupBox1", {16, 11}, "Image Size", "OptionsSheet"},
        {"OptimizationRadio", {8, 20}, "Optimization", "FlatGroupBox1"},
        {"OriginalRadio", {8, 39}, "Original Size", "FlatGroupBox1"},
        {"StretchRadio", {8, 58}, "Stretch to Screen", "FlatGroupBox1"},
        {"FlatGroupBox2", {16, 104}, "Image Sequence", "OptionsSheet"},
        {"NormalizeRadio", {8, 18}, "In Order", "FlatGroupBox2"},
        {"RandomizeRadio", {8, 35}, "Shuffle", "FlatGroupBox2"},
        {"IntelliRadio", {8, 52}, "Intelligent Random", "FlatGroupBox2"},
        {"FlatGroupBox5", {196, 11}, "Transition Setting", "OptionsSheet"},
        {"Label5", {22, 23}, "Background Color: ", "FlatGroupBox5"},
        {"BackcolorCb", {128, 19}, nullptr, "FlatGroupBox5", true},
        {"Label6", {22, 50}, "Redraw interval (sec):", "FlatGroupBox5"},
        {"IntervalEdit", {140, 46}, nullptr, "FlatGroupBox5", true},
        {"Label7", {22, 75}, "Transition Speed:", "FlatGroupBox5"},
        {"SpeedEdit", {140, 72}, nullptr, "FlatGroupBox5", true},
        {"PlayMusicCheck", {204, 122}, "Play background music", "OptionsSheet"},
        {"CaptionCheck", {204, 142}, "Show Image Caption", "OptionsSheet"},
        {"FlatGroupBox6", {18, 11}, "Saver Exit Conditions", "ExitConditionsSheet"},
        {"MouseMoveCheck", {20, 21}, "Mouse Move Event", "FlatGroupBox6"},
        {"MousePressCheck", {20, 45}, "Mouse Button Press", "FlatGroupBox6"},
        {"KeyboardCheck", {20, 69}, "Keyboard Button Press", "FlatGroupBox6"},
        {"ShowCursorCheck", {30, 123}, "Show mouse cursor && Ignore mouse events", "ExitConditionsSheet"},
        {"EscKeyCheck", {30, 148}, "Exit only when press ESC key ", "ExitConditionsSheet"},
        {"_Textzelvo", {30, 322}, "- Powered by", nullptr},
        {"_TextWebsite", {95, 322}, nullptr, nullptr, true},
        {"_BtnOK", {319, 315}, "&OK", nullptr},
        {"Button1", {401, 315}, "&Cancel", nullptr},
    };
    for (const auto& c : controls) {
        auto* widget = Control<QWidget>(c.name);
        if (widget == nullptr) continue;
        if (c.afterCaption) {
            // For such a control only the x is a lower bound; its y is still exact.
            EXPECT_GE(widget->x(), c.place.x()) << c.name;
            EXPECT_EQ(widget->y(), c.place.y()) << c.name;
        } else {
            EXPECT_EQ(widget->pos(), c.place) << c.name;
        }
        // Rows without a parent belong to the form itself.
        const QString parent = c.parent ? QString::fromLatin1(c.parent) : form_->objectName();
        EXPECT_EQ(widget->parentWidget()->objectName(), parent) << c.name;
        if (c.caption == nullptr) continue;
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(widget)) caption = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) caption = button->text();
        if (auto* group = qobject_cast<QGroupBox*>(widget)) caption = group->title();
        // In these captions "&" marks a mnemonic and "&&" gives a literal ampersand, so the raw
        // text is compared.
        EXPECT_EQ(caption, QString::fromLatin1(c.caption)) << c.name;
    }
    EXPECT_EQ(Control<QWidget>("PageControl1")->size(), QSize(468, 220));
    EXPECT_EQ(Control<QWidget>("_BtnOK")->size(), QSize(73, 25));
    EXPECT_EQ(Control<QWidget>("Button1")->size(), QSize(73, 25));

    ASSERT_EQ(Pages()->count(), 3);
    EXPECT_EQ(Pages()->tabText(0), "Options");
    EXPECT_EQ(Pages()->tabText(1), "Exit Conditions");
    EXPECT_EQ(Pages()->tabText(2), "Readme");
    EXPECT_EQ(Pages()->currentIndex(), 0);

    auto* interval = Control<QSpinBox>("IntervalEdit");
    auto* speed = Control<QSpinBox>("SpeedEdit");
    // The interval editor spans 1 to 1000 and the speed editor 1 to 5; values from the file are
    // clamped to these, as a later test shows.
    EXPECT_EQ(std::make_pair(interval->minimum(), interval->maximum()), std::make_pair(1, 1000));
    EXPECT_EQ(std::make_pair(speed->minimum(), speed->maximum()), std::make_pair(1, 5));
    EXPECT_EQ(Radio("IntelliRadio")->toolTip(), "Show all images in random order");
    EXPECT_TRUE(Control<QPushButton>("_BtnOK")->isDefault());
    // Focus starts on Cancel while OK stays the default button.
    EXPECT_EQ(form_->focusWidget(), Control<QWidget>("Button1"));
    // The application-wide style wakes tool tips after 100 ms.
    EXPECT_EQ(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
}

TEST_F(DialogTest, EveryCaptionFitsItsPlaceOnEveryPage) {
    // A readme fills the third page, so it also has a caption to measure.
    folder_.Write("builder/readme.txt", "Evening Skies\nPictures of the sky after sunset.\n");
    // The form's own face, and DejaVu Sans: a machine with only the core DejaVu fonts has no
    // condensed face and draws the form in the wider one.
    for (const char* face : {"", "DejaVu Sans"}) {
        // The dialog is rebuilt for each face, so the second run starts from the form's own
        // layout.
        Create("[Set]\nScrName=Evening Skies\nAuthor=Ada Example\n"
               "Website=http://www.skies.example/\nScrEmail=ada@skies.example\n");
        // The empty face keeps the form's own style sheet. Any other appends a rule for every
        // QWidget that forces that family.
        if (*face != '\0') {
            form_->setStyleSheet(form_->styleSheet() +
                                 QStringLiteral("QWidget { font-family: \"%1\"; }").arg(face));
        }
        form_->show();
        for (int page = 0; page < Pages()->count(); ++page) {
            // Only the current page is visible, so each page is checked on its own.
            Pages()->setCurrentIndex(page);
            for (const std::string& fault : CaptionFaults(*form_)) {
                ADD_FAILURE() << form_->font().family().toStdString() << ", page "
                              << Pages()->tabText(page).toStdString() << ": " << fault;
            }
        }
        // The spin boxes stay one column whatever room their captions took.
        EXPECT_EQ(Control<QWidget>("IntervalEdit")->x(), Control<QWidget>("SpeedEdit")->x()) << face;
    }
}

TEST_F(DialogTest, FormShowFillsTheControlsFromTheSettings) {
    folder_.Write("builder/readme.txt", "First line\r\nSecond line\r\n");
    // ImageSize=2 selects the third size button and ImageSequence=0 the first sequence button.
    // BackgroundColor 255 is listed as Red, and HideZelvoText=1 hides both credit labels.
    Open("[Set]\nScrName=Evening Skies\nAuthor=Ada <b>Example</b>\nImageSize=2\nImageSequence=0\n"
         "BackgroundColor=255\nImageInterval=12\nEffectSpeed2=2\nHideZelvoText=1\n");
    EXPECT_EQ(Label("title_label")->text(), "Evening Skies");
    EXPECT_EQ(Label("AuthorLabel")->text(), "Ada <b>Example</b>") << "settings text is never markup";
    EXPECT_EQ(Label("AuthorLabel")->textFormat(), Qt::PlainText);
    EXPECT_FALSE(Radio("OptimizationRadio")->isChecked());
    EXPECT_FALSE(Radio("OriginalRadio")->isChecked());
    EXPECT_TRUE(Radio("StretchRadio")->isChecked());
    EXPECT_TRUE(Radio("NormalizeRadio")->isChecked());
    EXPECT_FALSE(Radio("IntelliRadio")->isChecked());
    EXPECT_EQ(Control<QComboBox>("BackcolorCb")->currentText(), "Red");
    EXPECT_EQ(Control<QSpinBox>("IntervalEdit")->value(), 12);
    EXPECT_EQ(Control<QSpinBox>("SpeedEdit")->value(), 2);
    // The CR LF line ends become plain line breaks, and the final one is dropped.
    EXPECT_EQ(Control<QPlainTextEdit>("memo1")->toPlainText(), "First line\nSecond line");
    EXPECT_FALSE(Label("_Textzelvo")->isVisible());
    EXPECT_FALSE(Label("_TextWebsite")->isVisible());
}

TEST_F(DialogTest, ValuesWithoutAControlStateAreKeptOrSettled) {
    // Image size 7 checks no radio button, so OK keeps it; sequence 5 checks none either, and OK
    // stores "Intelligent Random". An unnamed colour is listed and kept. Numbers outside the
    // editors' ranges are brought into them.
    Open("[Set]\nImageSize=7\nImageSequence=5\nBackgroundColor=1193046\nImageInterval=5000\n"
         "EffectSpeed2=0\n");
    for (const char* name : {"OptimizationRadio", "OriginalRadio", "StretchRadio", "NormalizeRadio",
                             "RandomizeRadio", "IntelliRadio"}) {
        EXPECT_FALSE(Radio(name)->isChecked()) << name;
    }
    // 1193046 is 0x123456, shown as #563412: the value's low byte is the red part.
    EXPECT_EQ(Control<QComboBox>("BackcolorCb")->currentText(), "Custom #563412");
    // 5000 lies above the interval's maximum 1000, and 0 below the speed's minimum 1.
    EXPECT_EQ(Control<QSpinBox>("IntervalEdit")->value(), 1000);
    EXPECT_EQ(Control<QSpinBox>("SpeedEdit")->value(), 1);
    ClickOk();
    EXPECT_EQ(Saved("Set", "ImageSize"), "7");
    // Sequence 5 had no button, yet OK stores 2, the sequence Intelligent Random stands for.
    EXPECT_EQ(Saved("Set", "ImageSequence"), "2");
    EXPECT_EQ(Saved("Set", "BackgroundColor"), "1193046");
    EXPECT_EQ(Saved("Set", "ImageInterval"), "1000");
    EXPECT_EQ(Saved("Set", "EffectSpeed2"), "1");
}

TEST_F(DialogTest, OkStoresTheEditedControls) {
    Open("[Set]\nImageSize=0\nImageSequence=2\nBackgroundColor=0\nImageInterval=3\n");
    // OriginalRadio and RandomizeRadio are the second buttons of their groups, so both store 1.
    Click(Radio("OriginalRadio"));
    Click(Radio("RandomizeRadio"));
    auto* colours = Control<QComboBox>("BackcolorCb");
    // Navy is stored as 8388608, which is 0x800000: with red in the low byte, the blue part is
    // highest.
    colours->setCurrentIndex(colours->findText("Navy"));
    auto* interval = Control<QSpinBox>("IntervalEdit");
    interval->setFocus();
    // Selecting all first makes the typed 42 replace the old 3 instead of joining it.
    interval->selectAll();
    QTest::keyClicks(interval, "42");
    // Text that is no number reads as the minimum.
    auto* speedText = Control<QSpinBox>("SpeedEdit")->findChild<QLineEdit*>();
    speedText->clear();
    ClickOk();
    EXPECT_EQ(Saved("Set", "ImageSize"), "1");
    EXPECT_EQ(Saved("Set", "ImageSequence"), "1");
    EXPECT_EQ(Saved("Set", "BackgroundColor"), "8388608");
    EXPECT_EQ(Saved("Set", "ImageInterval"), "42");
    EXPECT_EQ(Saved("Set", "EffectSpeed2"), "1");
    // OK accepts the dialog and closes it.
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(DialogTest, AnEmptyMusicListDisablesTheMusicBoxAndOkStoresPlayMusicOff) {
    // missing.mp3 is not in the saver folder, so nothing can play and PlayMusic=1 is not honoured.
    Open("[Set]\nPlayMusic=1\n[Music]\nmissing.mp3=1\n");
    EXPECT_FALSE(Check("PlayMusicCheck")->isEnabled());
    EXPECT_FALSE(Check("PlayMusicCheck")->isChecked());
    ClickOk();
    EXPECT_EQ(Saved("Set", "PlayMusic"), "0");

    // Once theme.mp3 exists in the saver folder, the same setting stays on.
    folder_.Write("saver/theme.mp3", "x");
    Open("[Set]\nPlayMusic=1\n[Music]\ntheme.mp3=1\n");
    EXPECT_TRUE(Check("PlayMusicCheck")->isEnabled());
    EXPECT_TRUE(Check("PlayMusicCheck")->isChecked());
    ClickOk();
    EXPECT_EQ(Saved("Set", "PlayMusic"), "1");
}

TEST_F(DialogTest, CaptionsWithoutAPositionGoToTheTopOfTheDisplay) {
    // A caption exists but Position is 0, so the load settles Position to 4, which OK then stores.
    Open("[Caption]\nPosition=0\nForceHide=0\n[captions]\ndusk.jpg=Dusk over the bay\n");
    EXPECT_TRUE(Check("CaptionCheck")->isEnabled());
    EXPECT_TRUE(Check("CaptionCheck")->isChecked());
    EXPECT_EQ(ScreensaverSettings.Caption.Position, 4);
    EXPECT_EQ(CaptionKeys, std::vector<std::string>{"dusk.jpg"});
    ClickOk();
    EXPECT_EQ(Saved("Caption", "Position"), "4");
    EXPECT_EQ(Saved("Caption", "ForceHide"), "0");

    // No position and no captions: the box stays disabled and OK hides captions.
    Open("[Caption]\nPosition=0\nForceHide=0\n");
    EXPECT_FALSE(Check("CaptionCheck")->isEnabled());
    EXPECT_FALSE(Check("CaptionCheck")->isChecked());
    ClickOk();
    EXPECT_EQ(Saved("Caption", "Position"), "0");
    EXPECT_EQ(Saved("Caption", "ForceHide"), "1");

    // A position of its own: ForceHide decides the mark.
    Open("[Caption]\nPosition=2\nForceHide=1\n");
    EXPECT_TRUE(Check("CaptionCheck")->isEnabled());
    EXPECT_FALSE(Check("CaptionCheck")->isChecked());
}

TEST_F(DialogTest, CursorAndEscBoxesDisableTheExitEventsButKeepTheirMarks) {
    // The event marks 1, 1 and 0 must survive every toggle below and be saved unchanged.
    Open("[Set]\nMouseMove=1\nMousePress=1\nKeyboardPress=0\nShowCursor=0\nOnlyEscKeyExit=0\n");
    Pages()->setCurrentIndex(1);
    QCheckBox* events[] = {Check("MouseMoveCheck"), Check("MousePressCheck"), Check("KeyboardCheck")};
    auto expectEvents = [&](bool enabled, const char* when) {
        for (QCheckBox* box : events) EXPECT_EQ(box->isEnabled(), enabled) << when;
        EXPECT_TRUE(events[0]->isChecked()) << when;
        EXPECT_TRUE(events[1]->isChecked()) << when;
        EXPECT_FALSE(events[2]->isChecked()) << when;
    };
    expectEvents(true, "at show");
    // Showing the cursor disables the three event boxes, and unchecking it enables them again.
    Click(Check("ShowCursorCheck"));
    expectEvents(false, "cursor shown");
    Click(Check("ShowCursorCheck"));
    expectEvents(true, "cursor hidden again");
    Click(Check("EscKeyCheck"));
    expectEvents(false, "only Esc");
    ClickOk();
    EXPECT_EQ(Saved("Set", "MouseMove"), "1");
    EXPECT_EQ(Saved("Set", "MousePress"), "1");
    EXPECT_EQ(Saved("Set", "KeyboardPress"), "0");
    EXPECT_EQ(Saved("Set", "ShowCursor"), "0");
    // Only OnlyEscKeyExit changed; the disabled boxes kept their marks and saved them.
    EXPECT_EQ(Saved("Set", "OnlyEscKeyExit"), "1");

    // Stored that way, the boxes open disabled.
    Open("[Set]\nShowCursor=1\n");
    for (const char* name : {"MouseMoveCheck", "MousePressCheck", "KeyboardCheck"}) {
        EXPECT_FALSE(Check(name)->isEnabled()) << name;
    }
}

TEST_F(DialogTest, TheWebAndMailLabelsShowAndOpenTheirAddresses) {
    // A 120-character path makes the shown address longer than 100 characters, so the cut is
    // visible.
    const std::string longPath(120, 'a');
    const std::string longAddress = "http://skies.example/" + longPath;
    const struct {
        std::string website;
        std::string email;
        QString shown;        // WebsiteLabel's text
        QString opens;        // what a click on WebsiteLabel opens; empty: nothing
        QString authorOpens;  // what a click on AuthorLabel opens; empty: nothing
    } cases[] = {
        {"http://www.skies.example/", "", "www.skies.example/", "http://www.skies.example/", ""},
        {"HTTP://SKIES.example", "", "SKIES.example", "http://skies.example", ""},
        {"https://skies.example/", "", "https://skies.example/", "https://skies.example/", ""},
        {longAddress, "", QString::fromStdString("skies.example/" + longPath).left(100),
         QString::fromStdString(longAddress), ""},
        {"", "ada@skies.example", "ada@skies.example", "mailto:ada@skies.example", ""},
        {"http://skies.example/", "ada@skies.example", "skies.example/", "http://skies.example/",
         "mailto:ada@skies.example"},
        // Texts of the settings file that are no web or mail address are not opened.
        {"file:///etc/passwd", "", "file:///etc/passwd", "", ""},
        {"/usr/bin/xterm", "", "/usr/bin/xterm", "", ""},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        const std::string label = "Website=" + c.website + " ScrEmail=" + c.email;
        // Each case reopens the dialog, so the labels start fresh.
        Open("[Set]\nAuthor=Ada Example\nWebsite=" + c.website + "\nScrEmail=" + c.email + "\n");
        EXPECT_EQ(Label("WebsiteLabel")->text(), c.shown) << label;

        opened_.clear();
        Click(Label("WebsiteLabel"));
        EXPECT_EQ(opened_, c.opens.isEmpty() ? std::vector<QString>{} : std::vector<QString>{c.opens})
            << label;
        opened_.clear();
        Click(Label("AuthorLabel"));
        EXPECT_EQ(opened_, c.authorOpens.isEmpty() ? std::vector<QString>{}
                                                   : std::vector<QString>{c.authorOpens})
            << label;
        // The author label is underlined exactly when a click on it opens something.
        EXPECT_EQ(Label("AuthorLabel")->font().underline(), !c.authorOpens.isEmpty()) << label;

        // Both labels end at x 476; without any address the author moves to the lower line.
        for (const char* name : {"AuthorLabel", "WebsiteLabel"}) {
            EXPECT_EQ(Label(name)->geometry().right() + 1, 476) << name << ' ' << label;
        }
        EXPECT_EQ(Label("AuthorLabel")->y(), c.website.empty() && c.email.empty() ? 51 : 36) << label;
    }

    opened_.clear();
    Click(Label("_TextWebsite"));
    // The credit label opens the form's fixed maker address whatever the settings say.
    EXPECT_EQ(opened_, std::vector<QString>{TDistributeConfigForm::kMakerWebsite});
}

TEST_F(DialogTest, NoUserSettingShowsOnlyTheReadme) {
    folder_.Write("builder/readme.txt", "Read me\n");
    Open("[Set]\nNoUserSetting=1\n");
    // NoUserSetting hides the Options and Exit Conditions tabs and opens on the readme.
    EXPECT_FALSE(Pages()->isTabVisible(0));
    EXPECT_FALSE(Pages()->isTabVisible(1));
    EXPECT_TRUE(Pages()->isTabVisible(2));
    EXPECT_EQ(Pages()->currentIndex(), 2);
    EXPECT_TRUE(Control<QPlainTextEdit>("memo1")->isVisible());

    // Without a readme file even the readme tab is hidden, yet its page is still the one shown,
    // empty.
    std::filesystem::remove(builderFolder_ + "readme.txt");
    Open("[Set]\nNoUserSetting=1\n");
    for (int page = 0; page < 3; ++page) EXPECT_FALSE(Pages()->isTabVisible(page)) << page;
    EXPECT_EQ(Pages()->currentIndex(), 2);
    auto* readme = Control<QPlainTextEdit>("memo1");
    EXPECT_TRUE(readme->isVisible()) << "the empty readme page is shown";
    EXPECT_TRUE(readme->toPlainText().isEmpty());
    EXPECT_FALSE(Control<QWidget>("OptionsSheet")->isVisible());
}

TEST_F(DialogTest, CancelAndCloseLeaveTheSettingsFileUntouched) {
    // Comments, odd spacing, line ends and unknown keys make any rewrite visible.
    const std::string original =
        "; made by hand\r\n[Set]\r\nImageSize = 0\r\nPlayMusic=1\r\nMouseMove=0\r\nUnknown=x\r\n"
        "[Caption]\r\nPosition=0\r\n[captions]\r\ndusk.jpg=Dusk\r\n";
    // Each closer runs on a fresh dialog after edits on two pages, so any write would change the
    // bytes.
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"Cancel", [this] { Click(Control<QPushButton>("Button1")); }},
        {"close button", [this] { form_->close(); }},
        {"Esc key", [this] { QTest::keyClick(form_.get(), Qt::Key_Escape); }},
    };
    for (const auto& [name, close] : closers) {
        Open(original);
        Click(Radio("StretchRadio"));
        Pages()->setCurrentIndex(1);
        Click(Check("MouseMoveCheck"));
        close();
        EXPECT_FALSE(form_->isVisible()) << name;
        // Cancel, the close button and Esc all reject the dialog.
        EXPECT_EQ(form_->result(), QDialog::Rejected) << name;
        EXPECT_EQ(ReadWholeFile(SettingsPath()), original) << name;
    }
}

TEST_F(DialogTest, EnterPressesOkWhileCancelHasTheFocus) {
    Open("[Set]\nImageSize=0\n");
    Click(Radio("OriginalRadio"));
    Control<QPushButton>("Button1")->setFocus();
    // Return goes to OK, the default button, even while Cancel has focus, so the changed size is
    // saved.
    QTest::keyClick(Control<QPushButton>("Button1"), Qt::Key_Return);
    EXPECT_EQ(form_->result(), QDialog::Accepted);
    EXPECT_EQ(Saved("Set", "ImageSize"), "1");
}

TEST_F(DialogTest, OkWritesTheOptionsAndLeavesListsCaptionsAndEffectsAlone) {
    folder_.Write("saver/dusk.jpg", "x");
    // These sections are not edited by the dialog, and they contain comments and spacing that any
    // rewrite would lose.
    const std::string untouched[] = {
        "[Pictures]\r\ndusk.jpg=1\r\n; a comment\r\nold.jpg=0\r\n",
        "[Music]\r\ntheme.mp3 = 1\r\n",
        "[Web]\r\nhttp://a.example/?x**y=1\r\n",
        "[captions]\r\ndusk.jpg=Dusk over the bay\r\n",
        "[effects]\r\ndusk.jpg=1,2,3,\r\n",
    };
    std::string original = "[Set]\r\nScrName=Skies\r\nuseeffects=5,6,7,\r\nWebsite=http://x.example/\r\n";
    for (const std::string& section : untouched) original += section;
    original += "[Caption]\r\nPosition=3\r\n";
    Open(original);
    ClickOk();

    const std::string saved = ReadWholeFile(SettingsPath());
    for (const std::string& section : untouched) {
        EXPECT_NE(saved.find(section), std::string::npos) << section;
    }
    // useeffects and Website are read but not edited, so their lines must stay exactly as written.
    EXPECT_NE(saved.find("useeffects=5,6,7,\r\n"), std::string::npos);
    EXPECT_NE(saved.find("Website=http://x.example/\r\n"), std::string::npos);

    // Every option SaveSettings writes is there; of the others only those the file had.
    const ProfileFile file(SettingsPath());
    for (const SettingKey& row : SettingKeys()) {
        // useeffects and Website are the only keys this check counts as present before OK.
        const bool wasThere = row.key == "useeffects" || row.key == "Website";
        EXPECT_EQ(file.KeyExists(row.section, row.key), row.writtenBySave || wasThere)
            << row.section << '/' << row.key;
    }
}

class BannerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A 40 by 10 red picture saved as PNG in the builder folder makes a valid banner;
        // broken.jpg in the saver folder is not a picture at all.
        QImage picture(40, 10, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(builderFolder_ + "banner.png")));
        folder_.Write("saver/broken.jpg", "not a picture");
    }
    // The banner is on top when it comes after the title among the form's children.
    bool BannerAboveTitle() const {
        const QObjectList& children = form_->children();
        return children.indexOf(Control<QWidget>("BannerImage")) >
               children.indexOf(Control<QWidget>("title_label"));
    }
};

TEST_F(BannerTest, TheBannerShowsItsPictureHintAndLink) {
    Open("[Set]\nBuild_UseBanner=1\nBuild_BannerImage=" + builderFolder_ +
         "banner.png\nBuild_BannerTips=Visit us\nBuild_BannerURL=https://banner.example/\n");
    auto* banner = Label("BannerImage");
    EXPECT_TRUE(banner->isVisible());
    // The banner takes Shape1's top-left point and the full 468 px width.
    EXPECT_EQ(banner->geometry(), QRect(18, 14, 468, 60));
    EXPECT_FALSE(banner->pixmap().isNull());
    EXPECT_EQ(banner->toolTip(), "Visit us");
    EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
    // Without Build_HideTitle the title stays above the banner.
    EXPECT_FALSE(BannerAboveTitle());
    Click(banner);
    EXPECT_EQ(opened_, std::vector<QString>{"https://banner.example/"});
}

TEST_F(BannerTest, TheBannerIsFoundLikeAListEntryAndCoversTheTitleOnRequest) {
    // A bare name is looked for in the builder's sample folder, then beside the program.
    folder_.Write("builder/sample/.keep", "");
    // The sample folder exists but has no banner.png, so the copy beside the program is the one
    // found.
    std::filesystem::copy_file(builderFolder_ + "banner.png", exeFolder_ + "banner.png");
    Open("[Set]\nBuild_UseBanner=1\nBuild_HideTitle=1\nBuild_BannerImage=banner.png\n"
         "Build_BannerURL=file:///etc/passwd\n");
    // The bare name is resolved to a full path in the loaded settings.
    EXPECT_EQ(ScreensaverSettings.Build_BannerImage, exeFolder_ + "banner.png");
    EXPECT_TRUE(Label("BannerImage")->isVisible());
    EXPECT_TRUE(BannerAboveTitle());
    Click(Label("BannerImage"));
    EXPECT_TRUE(opened_.empty()) << "only web and mail addresses are opened";
}

TEST_F(BannerTest, TheBannerStaysHiddenWhenItCannotBeShown) {
    const std::string cases[] = {
        "Build_UseBanner=1\nBuild_BannerImage=broken.jpg\n",     // not a picture
        "Build_UseBanner=1\nBuild_BannerImage=missing.png\n",    // no such file
        "Build_UseBanner=0\nBuild_BannerImage=" + builderFolder_ + "banner.png\n",
    };
    // In each case the banner must stay hidden and the title stay shown.
    for (const std::string& settings : cases) {
        Open("[Set]\n" + settings);
        EXPECT_FALSE(Label("BannerImage")->isVisible()) << settings;
        EXPECT_TRUE(Label("title_label")->isVisible()) << settings;
    }
}

}  // namespace
