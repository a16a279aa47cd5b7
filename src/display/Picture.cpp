/*
 * Each change of the graphic goes through Changed, so OnChange fires; Release is the one
 * exception.
 */
#include "Picture.h"

void TPicture::Assign(const TPicture* source) {
    // Assigning a picture to itself returns without firing OnChange.
    if (source == this) return;
    if (source && source->graphic_)
        graphic_ = *source->graphic_;
    else
        graphic_.reset();
    Changed();
}

void TPicture::SetBitmap(Bitmap bitmap) {
    graphic_ = std::move(bitmap);
    Changed();
}

void TPicture::Clear() {
    graphic_.reset();
    Changed();
}

std::optional<Bitmap> TPicture::Release() {
    std::optional<Bitmap> out = std::move(graphic_);
    graphic_.reset();
    return out;
}
