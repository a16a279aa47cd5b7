/*
 * Places and starts the two settings-panel previews. Without a panel, PlacePreviewForm uses the
 * design rectangle. With a panel, it makes the form frameless, embeds it, sizes it from the
 * panel's rectangle through PreviewChildRect, and ties it to that window's lifetime. TPreviewForm
 * then hosts a slideshow driver in preview mode; TCommercePreviewForm shows a fixed picture in
 * Image1, or falls back to the program's name in Label1.
 */
#include "PreviewForm.h"

#include "BlackBackground.h"
#include "FileHelpers.h"
#include "ForeignParent.h"
#include "QtControlHost.h"
#include "QtDriverTimer.h"
#include "ShowGeometry.h"

#include <QFont>
#include <QLabel>
#include <QPixmap>

namespace {

// Used only when no panel window is given: 517 x 392 at 235, 129 and 696 x 480 at 262, 129.
const QRect kPreviewDesignRect(235, 129, 517, 392);
const QRect kCommerceDesignRect(262, 129, 696, 480);

}  // namespace

bool PlacePreviewForm(QWidget& form, std::uintptr_t parentWindow, const QRect& designRect) {
    if (parentWindow == 0) {
        form.setGeometry(designRect);
        return true;
    }
    // The flag is set before the form is embedded or shown.
    form.setWindowFlag(Qt::FramelessWindowHint, true);
    const auto parentRect = ForeignWindowRect(parentWindow);
    // Both the panel's rectangle and the embedding must succeed; if either fails, the caller sees
    // Placed() false.
    if (!parentRect || !EmbedInForeignWindow(form, parentWindow)) return false;
    // A child window has no frame: client and window size are the same.
    const TRect r = PreviewChildRect(designRect.width(), designRect.height(), designRect.width(),
                                     designRect.height(), *parentRect);
    form.setGeometry(r.Left, r.Top, RectWidth(r), RectHeight(r));
    // Reached only after a successful embedding, so only an embedded preview watches its panel
    // window.
    QuitWhenForeignWindowGoes(form, parentWindow);
    return true;
}

TPreviewForm::TPreviewForm(std::uintptr_t parentWindow) {
    setWindowTitle("PreviewForm");
    UseBlackBackground(*this);
    placed_ = PlacePreviewForm(*this, parentWindow, kPreviewDesignRect);
}

// The driver goes before the QtControlHost child it draws into; Qt deletes that child afterwards,
// in the QWidget destructor.
TPreviewForm::~TPreviewForm() { driver_.reset(); }

void TPreviewForm::FormShow() {
    show();
    host_ = new QtControlHost(this);
    // true selects preview mode in the driver: no backdrop, no caption, and the display padded to
    // the client area.
    driver_ = std::make_unique<TRunZelvoscreen>(*host_, true, std::make_unique<QtDriverTimer>());
}

TCommercePreviewForm::TCommercePreviewForm(std::uintptr_t parentWindow, std::string staticImage)
    : staticImage_(std::move(staticImage)) {
    setWindowTitle("CommercePreviewForm");
    UseBlackBackground(*this);

    Image1 = new QLabel(this);
    Image1->setGeometry(4, 4, 152, 112);
    Image1->setScaledContents(true);

    Label1 = new QLabel("Label1", this);
    Label1->setGeometry(8, 8, 48, 16);
    QFont font = Label1->font();
    font.setBold(true);
    font.setPixelSize(13);
    Label1->setFont(font);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(p);
    Label1->setVisible(false);

    placed_ = PlacePreviewForm(*this, parentWindow, kCommerceDesignRect);
}

void TCommercePreviewForm::FormShow() {
    QPixmap picture;
    // An empty path and a picture that fails to load both take the name fallback.
    if (!staticImage_.empty() && picture.load(QString::fromStdString(staticImage_))) {
        Image1->setPixmap(picture);
    } else {
        // Short names (with "~") are not used here; the display name is the path itself.
        const std::string path = GetExePath();
        // Only a path containing "~" goes through ShellDisplayName; the label then shows
        // NameWithoutExt of the result.
        const std::string name = path.find('~') != std::string::npos ? ShellDisplayName(path) : path;
        Label1->setText(QString::fromStdString(NameWithoutExt(name)));
        // adjustSize fits the label to the new text, since its design size is only 48 x 16.
        Label1->adjustSize();
        Label1->setVisible(true);
    }
    show();
}
