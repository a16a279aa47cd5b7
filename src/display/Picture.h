#pragma once
// A picture object: holds a graphic or nothing. Every graphic the program keeps is a 24-bit
// bitmap (other formats are flattened when read), so a graphic is a Bitmap; a graphic may
// still be 0 x 0. OnChange fires after every change of the graphic.
#include "Bitmap.h"

#include <functional>
#include <optional>

class TPicture {
public:
    TPicture() = default;
    // Copies take the graphic only, never the change handler.
    TPicture(const TPicture& other) : graphic_(other.graphic_) {}
    TPicture& operator=(const TPicture& other) = delete;

    [[nodiscard]] bool HasGraphic() const { return graphic_.has_value(); }
    // The graphic, or nullptr.
    [[nodiscard]] const Bitmap* Graphic() const { return graphic_ ? &*graphic_ : nullptr; }
    [[nodiscard]] int Width() const { return graphic_ ? graphic_->Width() : 0; }
    [[nodiscard]] int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // Copies `source`'s graphic in; nullptr clears the graphic.
    void Assign(const TPicture* source);
    // Takes `bitmap` as the graphic.
    void SetBitmap(Bitmap bitmap);
    void Clear();
    // Hands the graphic out, leaving the picture without one; fires no change.
    [[nodiscard]] std::optional<Bitmap> Release();

    std::function<void()> OnChange;

private:
    void Changed() {
        if (OnChange) OnChange();
    }
    std::optional<Bitmap> graphic_;
};
