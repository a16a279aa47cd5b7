#include "FadeEffects.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

// x div 100 for 0 <= x <= 25500 (a byte times a percentage): the high half of x * 41944, shifted
// right by 6, exact over that range. Written so that the row loop vectorises to 16-bit lanes
// (a high multiply and a shift) instead of dividing byte by byte.
inline std::uint16_t DivideBy100(std::uint16_t x) {
    const auto high = static_cast<std::uint16_t>((std::uint32_t{x} * 41944u) >> 16);
    return static_cast<std::uint16_t>(high >> 6);
}

// The row loop, compiled once for the baseline instruction set and once for AVX2 (twice as
// many bytes per step), chosen at start-up.
// `old` is either `screen` itself or another bitmap's bytes.
[[gnu::always_inline]] inline void BlendBytes(std::uint8_t* screen, const std::uint8_t* old,
                                              const std::uint8_t* __restrict picture, std::size_t count,
                                              std::uint16_t keep, std::uint16_t take) {
    for (std::size_t i = 0; i < count; ++i)
        screen[i] = static_cast<std::uint8_t>(DivideBy100(static_cast<std::uint16_t>(old[i] * keep)) +
                                              DivideBy100(static_cast<std::uint16_t>(picture[i] * take)));
}

void BlendBytesPortable(std::uint8_t* screen, const std::uint8_t* old, const std::uint8_t* picture, std::size_t count,
                        std::uint16_t keep, std::uint16_t take) {
    BlendBytes(screen, old, picture, count, keep, take);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void BlendBytesAvx2(std::uint8_t* screen, const std::uint8_t* old, const std::uint8_t* picture,
                                            std::size_t count, std::uint16_t keep, std::uint16_t take) {
    BlendBytes(screen, old, picture, count, keep, take);
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

void BlendRow(std::uint8_t* screen, const std::uint8_t* old, const std::uint8_t* picture, std::size_t count,
              std::uint16_t keep, std::uint16_t take) {
#if defined(__x86_64__)
    if (hasAvx2) {
        BlendBytesAvx2(screen, old, picture, count, keep, take);
        return;
    }
#endif
    BlendBytesPortable(screen, old, picture, count, keep, take);
}

// Screen := the mix of Old and Picture over the rows and columns all three have.
void Blend(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, int p) {
    const auto take = static_cast<std::uint16_t>(std::clamp(p, 0, 100));
    const auto keep = static_cast<std::uint16_t>(100 - take);
    const int width = std::min({Screen.Width(), Old.Width(), Picture.Width()});
    const int height = std::min({Screen.Height(), Old.Height(), Picture.Height()});
    if (width <= 0 || height <= 0) return;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Bitmap::kBytesPerPixel;
    if (Screen.Width() == Picture.Width() && Old.Width() == Picture.Width()) {
        // Rows lie one after another without padding: the shared rows are one run of bytes.
        BlendRow(Screen.Row(0), Old.Row(0), Picture.Row(0), rowBytes * static_cast<std::size_t>(height), keep, take);
        return;
    }
    for (int y = 0; y < height; ++y) BlendRow(Screen.Row(y), Old.Row(y), Picture.Row(y), rowBytes, keep, take);
}

}  // namespace

void BlendImages(Bitmap& Screen, const Bitmap& Picture, int p) { Blend(Screen, Screen, Picture, p); }

// The fade depends on the progress only: no extent of EffectSizes enters it.
void FadeEffect(Bitmap& Screen, const Bitmap& Picture, const TRect& /*R*/, int /*Step*/, int Progress) {
    BlendImages(Screen, Picture, Progress);
}

TRect FadeCompose(Bitmap& Screen, const Bitmap& Old, const Bitmap& Picture, const TRect& R, int /*Step*/,
                  int Progress, const TRect& /*Stale*/) {
    Blend(Screen, Old, Picture, Progress);
    return IntersectRects(R, Screen.Bounds());
}
