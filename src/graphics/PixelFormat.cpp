#include "PixelFormat.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// Each pixel is read as four bytes: the fourth is the next pixel's blue, or the bitmap's read
// slack after the last pixel, and is replaced by the opaque alpha.
void ConvertRowPortable(std::uint32_t* d, const std::uint8_t* s, int count) {
    for (int x = 0; x < count; ++x, s += Bitmap::kBytesPerPixel) {
        std::uint32_t v;
        std::memcpy(&v, s, 4);
        d[x] = v | kOpaque;
    }
}

#if defined(__x86_64__)
const bool hasSsse3 = __builtin_cpu_supports("ssse3");

// Four pixels from one 16-byte load (twelve bytes used; the read slack covers the rest at the
// end of the bitmap), spread to four words by a byte shuffle.
__attribute__((target("ssse3"))) void ConvertRowSsse3(std::uint32_t* d, const std::uint8_t* s, int count) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(kOpaque));
    int x = 0;
    for (; x + 4 <= count; x += 4, s += 4 * Bitmap::kBytesPerPixel) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_or_si128(_mm_shuffle_epi8(bytes, spread), alpha));
    }
    ConvertRowPortable(d + x, s, count - x);
}
#endif

void ConvertRow(std::uint32_t* d, const std::uint8_t* s, int count) {
#if defined(__x86_64__)
    if (hasSsse3) {
        ConvertRowSsse3(d, s, count);
        return;
    }
#endif
    ConvertRowPortable(d, s, count);
}

}  // namespace

void ConvertToXrgb32(const Bitmap& from, const TRect& area, std::uint8_t* to, std::size_t stride,
                     std::optional<Color24> transparent) {
    const TRect r = IntersectRects(area, from.Bounds());
    if (IsRectEmpty(r)) return;
    const int count = RectWidth(r);
    for (int y = r.Top; y < r.Bottom; ++y) {
        auto* d = reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(y) * stride) + r.Left;
        const std::uint8_t* s = from.Row(y) + static_cast<std::size_t>(r.Left) * Bitmap::kBytesPerPixel;
        ConvertRow(d, s, count);
        if (!transparent) continue;
        const std::uint32_t key = kOpaque | (std::uint32_t{transparent->Red} << 16) |
                                  (std::uint32_t{transparent->Green} << 8) | transparent->Blue;
        std::replace(d, d + count, key, std::uint32_t{0});
    }
}
