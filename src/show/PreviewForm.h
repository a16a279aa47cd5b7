#pragma once
// The preview inside the display settings panel: TPreviewForm runs the slideshow in miniature
// (no backdrop, no caption, no music, no exit rules); TCommercePreviewForm shows one fixed
// picture, or the screensaver's name when that picture cannot be read. Given a panel window,
// either becomes its child and covers it; without one (0) it is an ordinary window at its
// design position and size.
#include "RunZelvoscreen.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QLabel;
class QtControlHost;

// Places a preview form: a child of parentWindow covering it, or the design rectangle when
// parentWindow is 0. Returns false when the panel window does not exist.
bool PlacePreviewForm(QWidget& form, std::uintptr_t parentWindow, const QRect& designRect);

class TPreviewForm : public QWidget {
public:
    explicit TPreviewForm(std::uintptr_t parentWindow);
    ~TPreviewForm() override;

    // Whether the form found its place (the panel window exists, or there is none).
    [[nodiscard]] bool Placed() const { return placed_; }
    void FormShow();
    [[nodiscard]] TRunZelvoscreen* Driver() const { return driver_.get(); }

private:
    QtControlHost* host_ = nullptr;
    std::unique_ptr<TRunZelvoscreen> driver_;
    bool placed_ = false;
};

class TCommercePreviewForm : public QWidget {
public:
    // staticImage: Build_StaticImage, already resolved into a path.
    TCommercePreviewForm(std::uintptr_t parentWindow, std::string staticImage);

    [[nodiscard]] bool Placed() const { return placed_; }
    void FormShow();

    QLabel* Label1 = nullptr;  // the screensaver's name, shown when the picture cannot be read
    QLabel* Image1 = nullptr;  // the picture, scaled to 152 x 112 at 4, 4

private:
    std::string staticImage_;
    bool placed_ = false;
};
