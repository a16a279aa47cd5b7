#include "ComposeFrame.h"

bool ComposeEffectFrame(Bitmap& frame, const Bitmap& oldImage, const Bitmap& newPicture, int style, int step,
                        int progress) {
    if (progress >= 100) {
        frame = newPicture;
        return true;
    }
    frame = oldImage;
    if (progress <= 0) return true;
    if (!IsEffectImplemented(style)) return false;
    EffectTable[style].Proc(frame, newPicture, newPicture.Bounds(), step, progress);
    return true;
}
