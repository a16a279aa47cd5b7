#include "ComposeFrame.h"

#include "HeadlessHost.h"
#include "Zelvoscreen.h"

namespace {

void ShowPicture(TZelvoscreen& control, const Bitmap& bitmap) {
    TPicture picture;
    picture.SetBitmap(bitmap);
    control.SetPicture(&picture);
}

}  // namespace

bool ComposeEffectFrame(Bitmap& frame, const Bitmap& oldImage, const Bitmap& newPicture, int style, int step,
                        int progress) {
    frame = oldImage;
    if (!IsEffectImplemented(style)) return false;
    const int w = oldImage.Width();
    const int h = oldImage.Height();
    HeadlessHost host(w, h);
    TZelvoscreen control(host);
    control.SetAutoSize(false);
    control.SetBounds(0, 0, w, h);
    control.SetThreaded(false);
    control.SetDelay(0);

    // Style 0 shows the old image at once; painting it makes it what the transition starts from.
    control.SetStyle(0);
    ShowPicture(control, oldImage);
    control.Execute();
    host.UpdateNow();

    // The transition to the new picture, driven by hand to the one progress asked for.
    ShowPicture(control, newPicture);
    control.SetStyle(TShowStyle(style));
    control.SetStep(step);
    control.SetManual(true);
    control.Execute();
    control.SetProgress(progress);
    frame = control.ScreenBitmap();
    return true;
}
