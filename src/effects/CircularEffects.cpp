// Circular family: a nearly elliptical shape (a rounded rectangle whose corner ellipse is nine
// tenths of its size) centred on the picture. 84 shows the new picture inside the shape as it
// grows to 2W by 2H; 85 shows it outside the shape as it shrinks from 2W by 2H to the centre.
#include "RegionEffects.h"

namespace {

constexpr RegionRow kCircularRows[] = {
    {84,
     [](const EffectSizes& s) {
         const int mx = s.W / 2, my = s.H / 2;
         return RoundRectRegion(mx - s.DX, my - s.DY, mx + s.DX, my + s.DY, (9 * s.DX) / 5, (9 * s.DY) / 5);
     }},
    {85,
     [](const EffectSizes& s) {
         const int mx = s.W / 2, my = s.H / 2;
         const Region shape = RoundRectRegion(s.DX - mx, s.DY - my, (3 * s.W) / 2 - s.DX, (3 * s.H) / 2 - s.DY,
                                              (9 * (s.W - s.DX)) / 5, (9 * (s.H - s.DY)) / 5);
         return CombineRegions(Region(TRect{0, 0, s.W, s.H}), shape, RegionOp::Xor);
     }},
};

}  // namespace

Region CircularRegion(TShowStyle style, const EffectSizes& sizes) { return RegionFromRows(kCircularRows, style, sizes); }
