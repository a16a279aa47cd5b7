#pragma once
// The settings dialog: the main window of the run modes without a switch and with "C". It shows
// the screensaver's title, author and web address, lets the user change the options of watching
// the show, shows the readme, and on OK writes the options back with SaveSettings. The running
// process does not use the changed values; they count from the next start. Closing the dialog
// in any way ends the process; only OK saves.
//
// The form reads and writes the fields of ScreensaverSettings directly and keeps no other state
// than its controls and CaptionKeys (the key names of section "captions"). Every control's
// objectName is its name below.
#include <QDialog>

class ClickableLabel;
class ColourBox;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

class TDistributeConfigForm : public QDialog {
    Q_OBJECT
public:
    explicit TDistributeConfigForm(QWidget* parent = nullptr);

    // The address the "- Powered by" line shows and opens.
    static constexpr const char* kMakerWebsite = "https://zelvoscreen.example/";
    // The fixed client area, pixels.
    static constexpr int kClientWidth = 503;
    static constexpr int kClientHeight = 350;
    // Right edge of the author and web labels, pixels.
    static constexpr int kLabelsRightEdge = 476;

public slots:
    // Fills the controls from ScreensaverSettings; runs once, when the form is first shown.
    void FormShow();
    // The three exit-event boxes are usable only while neither the cursor box nor the Esc box
    // is checked; their check marks stay as they are.
    void ShowCursorCheckClick();
    // Stores the controls into ScreensaverSettings, saves, and closes.
    void _BtnOKClick();
    // Closes without saving.
    void Button1Click();
    // Opens the clicked label's hint: a web address or "mailto:" and an e-mail address.
    void _TextWebsiteClick();
    // Opens Build_BannerURL, if any.
    void BannerImageClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void CreateHeader();
    void CreatePages();
    QWidget* CreateOptionsPage();
    QWidget* CreateExitConditionsPage();
    QWidget* CreateReadmePage();
    void CreateFooter();
    void ShowBanner();
    void AlignLabelsRight();
    // Sizes the fixed captions, check boxes and radio buttons in the fonts and style they are
    // drawn with, final once FormShow has run, and makes room after the captions on their lines.
    void FitCaptions();

    QFrame* Shape1 = nullptr;
    ClickableLabel* BannerImage = nullptr;
    QLabel* title_label = nullptr;
    ClickableLabel* AuthorLabel = nullptr;
    ClickableLabel* WebsiteLabel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QGroupBox* FlatGroupBox1 = nullptr;
    QRadioButton* OptimizationRadio = nullptr;
    QRadioButton* OriginalRadio = nullptr;
    QRadioButton* StretchRadio = nullptr;
    QGroupBox* FlatGroupBox2 = nullptr;
    QRadioButton* NormalizeRadio = nullptr;
    QRadioButton* RandomizeRadio = nullptr;
    QRadioButton* IntelliRadio = nullptr;
    QGroupBox* FlatGroupBox5 = nullptr;
    QLabel* Label5 = nullptr;
    ColourBox* BackcolorCb = nullptr;
    QLabel* Label6 = nullptr;
    QSpinBox* IntervalEdit = nullptr;
    QLabel* Label7 = nullptr;
    QSpinBox* SpeedEdit = nullptr;
    QCheckBox* PlayMusicCheck = nullptr;
    QCheckBox* CaptionCheck = nullptr;
    QGroupBox* FlatGroupBox6 = nullptr;
    QCheckBox* MouseMoveCheck = nullptr;
    QCheckBox* MousePressCheck = nullptr;
    QCheckBox* KeyboardCheck = nullptr;
    QCheckBox* ShowCursorCheck = nullptr;
    QCheckBox* EscKeyCheck = nullptr;
    QPlainTextEdit* memo1 = nullptr;
    QLabel* _Textzelvo = nullptr;
    ClickableLabel* _TextWebsite = nullptr;
    QPushButton* _BtnOK = nullptr;
    QPushButton* Button1 = nullptr;

    bool shown_ = false;  // FormShow has run
};
