#include "BitmapCopy.h"

#include "IntMath.h"

#include <algorithm>
#include <initializer_list>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr int kPixel = Bitmap::kBytesPerPixel;

// One axis of a scaled copy: destination positions d0..d1-1 take source positions
// s0 + ((2t + 1) * sourceLength) div (2 * destLength), t = position - d0 (or counted from d1 when
// mirrored). This is the one place where the nearest-pixel sampling is defined.
struct Axis {
    std::int64_t d0, destLength, s0, sourceLength;
    bool mirrored;

    [[nodiscard]] std::int64_t SourceAt(std::int64_t position) const {
        std::int64_t t = position - d0;
        if (mirrored) t = destLength - 1 - t;
        // A destination far larger than any frame must not overflow the product.
        return s0 + MulDivWide(2 * t + 1, sourceLength, 2 * destLength);
    }
    [[nodiscard]] bool IsPlainShift() const { return destLength == sourceLength && !mirrored; }

    // The destination positions inside 0..targetSize-1 whose source lies inside
    // 0..sourceSize-1: [first, last). Sampling is monotonic, so they form one interval.
    void ValidRange(int targetSize, int sourceSize, std::int64_t& first, std::int64_t& last) const {
        first = std::max<std::int64_t>(d0, 0);
        last = std::min<std::int64_t>(d0 + destLength, targetSize);
        auto inside = [&](std::int64_t p) {
            const std::int64_t s = SourceAt(p);
            return s >= 0 && s < sourceSize;
        };
        if (IsPlainShift()) {
            first = std::max(first, d0 - s0);
            last = std::min(last, d0 - s0 + sourceSize);
            return;
        }
        // Trim the ends; at most a few positions in the copies the program makes, and any
        // stretch that is trimmed here would otherwise have been visited anyway.
        while (first < last && !inside(first)) ++first;
        while (last > first && !inside(last - 1)) --last;
    }
};

std::uint32_t Load4(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

// Writes the source pixels at byte offsets offsets[0..count-1] of `s` one after another to
// `d`. Each pixel is read as four bytes (the bitmap's read slack covers the last one); four
// pixels are packed into one 8-byte and one 4-byte store (little-endian byte order).
void GatherRowPortable(std::uint8_t* d, const std::uint8_t* s, const std::uint32_t* offsets, std::size_t count) {
    std::size_t i = 0;
    for (; i + 4 <= count; i += 4, d += 4 * kPixel) {
        const std::uint64_t a = Load4(s + offsets[i]) & 0xFFFFFFu;
        const std::uint64_t b = Load4(s + offsets[i + 1]) & 0xFFFFFFu;
        const std::uint64_t c = Load4(s + offsets[i + 2]) & 0xFFFFFFu;
        const std::uint32_t e = Load4(s + offsets[i + 3]) & 0xFFFFFFu;
        const std::uint64_t low = a | (b << 24) | (c << 48);
        const auto high = static_cast<std::uint32_t>(c >> 16) | (e << 8);
        std::memcpy(d, &low, 8);
        std::memcpy(d + 8, &high, 4);
    }
    for (; i < count; ++i, d += kPixel) std::memcpy(d, s + offsets[i], kPixel);
}

#if defined(__x86_64__)
const bool hasAvx2 = __builtin_cpu_supports("avx2");

// Eight pixels per step with the processor's gather instruction, packed to 24 bytes and
// stored exactly.
__attribute__((target("avx2"))) void GatherRowAvx2(std::uint8_t* d, const std::uint8_t* s,
                                                   const std::uint32_t* offsets, std::size_t count) {
    const __m256i pack = _mm256_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1,  //
                                          0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    std::size_t i = 0;
    for (; i + 8 <= count; i += 8, d += 8 * kPixel) {
        const __m256i index = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(offsets + i));
        __m256i pixels = _mm256_i32gather_epi32(reinterpret_cast<const int*>(s), index, 1);
        pixels = _mm256_permutevar8x32_epi32(_mm256_shuffle_epi8(pixels, pack), join);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(pixels));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(pixels, 1));
    }
    GatherRowPortable(d, s, offsets + i, count - i);
}

// Eight pixels per step where each group of four comes from within 16 source bytes (every
// enlargement, and shrinking down to 3/4): one 16-byte load per group, rearranged by a
// byte shuffle prepared once per copy. About twice as fast as the gather.
__attribute__((target("avx2"))) void ShuffleRowAvx2(std::uint8_t* d, const std::uint8_t* s,
                                                    const std::uint32_t* groupBases, const std::uint8_t* masks,
                                                    const std::uint32_t* offsets, std::size_t count) {
    const __m256i join = _mm256_setr_epi32(0, 1, 2, 4, 5, 6, 7, 7);
    std::size_t i = 0;
    std::size_t g = 0;
    for (; i + 8 <= count; i += 8, g += 2, d += 8 * kPixel) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + groupBases[g]));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + groupBases[g + 1]));
        __m256i pixels = _mm256_set_m128i(high, low);
        pixels = _mm256_shuffle_epi8(pixels, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(masks + 16 * g)));
        pixels = _mm256_permutevar8x32_epi32(pixels, join);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm256_castsi256_si128(pixels));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(d + 16), _mm256_extracti128_si256(pixels, 1));
    }
    GatherRowPortable(d, s, offsets + i, count - i);
}
#endif

// Samples one destination row segment from one source row by a fixed column map: the inner
// loop of every scaled copy, so it picks the fastest method the map and the processor allow.
// Buffers are reused from copy to copy, so a copy allocates only when a frame grows.
class RowSampler {
public:
    void Prepare(const Axis& xs, std::int64_t x0, std::int64_t x1) {
        count_ = static_cast<std::size_t>(x1 - x0);
        offsets_.resize(count_);
        for (std::size_t i = 0; i < count_; ++i)
            offsets_[i] = static_cast<std::uint32_t>(xs.SourceAt(x0 + std::int64_t(i)) * kPixel);
        method_ = Method::Portable;
#if defined(__x86_64__)
        if (!hasAvx2) return;
        method_ = PrepareShuffle() ? Method::Shuffle : Method::Gather;
#endif
    }

    void Sample(std::uint8_t* d, const std::uint8_t* s) const {
        switch (method_) {
#if defined(__x86_64__)
            case Method::Shuffle:
                ShuffleRowAvx2(d, s, bases_.data(), masks_.data(), offsets_.data(), count_);
                return;
            case Method::Gather: GatherRowAvx2(d, s, offsets_.data(), count_); return;
#endif
            default: GatherRowPortable(d, s, offsets_.data(), count_); return;
        }
    }

private:
    enum class Method { Portable, Gather, Shuffle };

    // For each group of four pixels: the lowest source offset, and the shuffle that picks the
    // group's twelve bytes from the sixteen starting there. False when some group's pixels
    // lie farther apart.
    bool PrepareShuffle() {
        const std::size_t groups = count_ / 4;
        bases_.resize(groups);
        masks_.resize(16 * groups);
        for (std::size_t g = 0; g < groups; ++g) {
            const std::uint32_t* o = offsets_.data() + 4 * g;
            const std::uint32_t base = std::min({o[0], o[1], o[2], o[3]});
            if (std::max({o[0], o[1], o[2], o[3]}) - base + kPixel > 16) return false;
            bases_[g] = base;
            std::uint8_t* mask = masks_.data() + 16 * g;
            for (int k = 0; k < 4; ++k)
                for (int c = 0; c < kPixel; ++c) mask[k * kPixel + c] = static_cast<std::uint8_t>(o[k] - base + c);
            std::fill(mask + 12, mask + 16, std::uint8_t{0x80});  // zero bytes, never stored
        }
        return true;
    }

    std::size_t count_ = 0;
    Method method_ = Method::Portable;
    std::vector<std::uint32_t> offsets_;  // byte offset of each destination pixel's source
    std::vector<std::uint32_t> bases_;
    std::vector<std::uint8_t> masks_;
};

thread_local RowSampler rowSampler;
thread_local Bitmap snapshot;

void CopyRows(Bitmap& to, const Bitmap& from, const Axis& xs, const Axis& ys, std::int64_t x0,
              std::int64_t x1, std::int64_t y0, std::int64_t y1) {
    const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * kPixel;
    if (xs.IsPlainShift()) {
        const std::int64_t sx0 = xs.SourceAt(x0);
        for (std::int64_t y = y0; y < y1; ++y)
            std::memcpy(to.Row(int(y)) + x0 * kPixel, from.Row(int(ys.SourceAt(y))) + sx0 * kPixel, bytes);
        return;
    }
    rowSampler.Prepare(xs, x0, x1);
    std::int64_t previousSource = -1;
    const std::uint8_t* previousRow = nullptr;
    for (std::int64_t y = y0; y < y1; ++y) {
        std::uint8_t* d = to.Row(int(y)) + x0 * kPixel;
        const std::int64_t sy = ys.SourceAt(y);
        if (sy == previousSource)
            std::memcpy(d, previousRow, bytes);  // an enlarged row repeats the one above
        else
            rowSampler.Sample(d, from.Row(int(sy)));
        previousSource = sy;
        previousRow = d;
    }
}

// The two axes of a scaled copy and the destination pixels it writes, [x0, x1) x [y0, y1)
// (empty when x0 >= x1 or y0 >= y1).
struct CopyGeometry {
    Axis xs{}, ys{};
    std::int64_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    [[nodiscard]] bool IsEmpty() const { return x0 >= x1 || y0 >= y1; }
};

CopyGeometry GeometryOf(const Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror,
                        const TRect& clip) {
    CopyGeometry g;
    if (IsRectEmpty(dest) || IsRectEmpty(source) || to.IsEmpty() || from.IsEmpty()) return g;
    const auto bits = static_cast<unsigned>(mirror);
    g.xs = {dest.Left, std::int64_t{dest.Right} - dest.Left, source.Left, std::int64_t{source.Right} - source.Left,
            (bits & 1u) != 0};
    g.ys = {dest.Top, std::int64_t{dest.Bottom} - dest.Top, source.Top, std::int64_t{source.Bottom} - source.Top,
            (bits & 2u) != 0};
    g.xs.ValidRange(to.Width(), from.Width(), g.x0, g.x1);
    g.ys.ValidRange(to.Height(), from.Height(), g.y0, g.y1);
    g.x0 = std::max<std::int64_t>(g.x0, clip.Left);
    g.x1 = std::min<std::int64_t>(g.x1, clip.Right);
    g.y0 = std::max<std::int64_t>(g.y0, clip.Top);
    g.y1 = std::min<std::int64_t>(g.y1, clip.Bottom);
    return g;
}

void StretchCopyWithin(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror,
                       const TRect& clip) {
    const CopyGeometry g = GeometryOf(to, dest, from, source, mirror, clip);
    if (g.IsEmpty()) return;
    const Axis& xs = g.xs;
    const Axis& ys = g.ys;
    const std::int64_t x0 = g.x0, x1 = g.x1, y0 = g.y0, y1 = g.y1;

    if (&to != &from) {
        CopyRows(to, from, xs, ys, x0, x1, y0, y1);
        return;
    }
    if (xs.IsPlainShift() && ys.IsPlainShift()) {
        // Moving within one bitmap: walk the rows against the direction of the move so that
        // no row is overwritten before it has been read; memmove handles overlap in a row.
        const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * kPixel;
        const std::int64_t sx0 = xs.SourceAt(x0);
        const bool downwards = ys.SourceAt(y0) < y0;
        for (std::int64_t k = 0; k < y1 - y0; ++k) {
            const std::int64_t y = downwards ? y1 - 1 - k : y0 + k;
            std::memmove(to.Row(int(y)) + x0 * kPixel, to.Row(int(ys.SourceAt(y))) + sx0 * kPixel, bytes);
        }
        return;
    }
    snapshot = from;
    CopyRows(to, snapshot, xs, ys, x0, x1, y0, y1);
}

// Any bitmap lies inside these limits.
constexpr TRect kNoClip{-(1 << 30), -(1 << 30), 1 << 30, 1 << 30};

}  // namespace

void StretchCopy(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror) {
    StretchCopyWithin(to, dest, from, source, mirror, kNoClip);
}

void CopyRect(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source) {
    StretchCopyWithin(to, dest, from, source, Mirror::None, kNoClip);
}

void CopyRectClipped(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, const TRect& clip) {
    StretchCopyWithin(to, dest, from, source, Mirror::None, clip);
}

TRect StretchCopyArea(const Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror) {
    const CopyGeometry g = GeometryOf(to, dest, from, source, mirror, kNoClip);
    if (g.IsEmpty()) return kEmptyRect;
    return {int(g.x0), int(g.y0), int(g.x1), int(g.y1)};
}

void DrawBitmap(Bitmap& to, int x, int y, const Bitmap& from) {
    CopyRect(to, {x, y, x + from.Width(), y + from.Height()}, from, from.Bounds());
}

namespace {

// Copies n bytes (a multiple of 3, at least 3) between different bitmaps. The spans of bar and
// shred regions are often a few pixels wide, where calling memcpy costs more than the copy
// itself: such spans take two overlapping fixed-size moves, which the compiler inlines.
inline void CopySpanBytes(std::uint8_t* d, const std::uint8_t* s, std::size_t n) {
    if (n > 32) {
        std::memcpy(d, s, n);
    } else if (n >= 16) {
        std::memcpy(d, s, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else if (n >= 8) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else {
        std::memcpy(d, s, 3);
    }
}

}  // namespace

void DrawThroughRegion(Bitmap& to, const Bitmap& from, const Region& clip) {
    const int width = std::min(to.Width(), from.Width());
    const int height = std::min(to.Height(), from.Height());
    for (const Region::Band& band : clip.Bands()) {
        if (band.Bottom <= 0) continue;
        if (band.Top >= height) break;
        const auto spans = clip.SpansOf(band);
        for (int y = std::max(band.Top, 0); y < std::min(band.Bottom, height); ++y) {
            std::uint8_t* d = to.Row(y);
            const std::uint8_t* s = from.Row(y);
            for (const Region::Span& span : spans) {
                const int left = std::max(span.Left, 0);
                const int right = std::min(span.Right, width);
                if (left < right)
                    CopySpanBytes(d + std::size_t(left) * kPixel, s + std::size_t(left) * kPixel,
                                  std::size_t(right - left) * kPixel);
            }
        }
    }
}

namespace {

// Rows top to bottom inside `within`, each pixel once: the region's spans from `inside` (when
// given), the columns between and around them, and the rows outside every band, from
// `outside`.
void DrawRowsByRegion(Bitmap& to, const Bitmap* inside, const Bitmap& outside, const Region& clip,
                      const TRect& within) {
    int width = std::min(to.Width(), outside.Width());
    int height = std::min(to.Height(), outside.Height());
    if (inside) {
        width = std::min(width, inside->Width());
        height = std::min(height, inside->Height());
    }
    const TRect area = IntersectRects(within, {0, 0, width, height});
    if (IsRectEmpty(area)) return;
    const auto copy = [](std::uint8_t* d, const std::uint8_t* s, int left, int right) {
        if (left < right)
            CopySpanBytes(d + std::size_t(left) * kPixel, s + std::size_t(left) * kPixel,
                          std::size_t(right - left) * kPixel);
    };
    const auto bands = clip.Bands();
    auto band = bands.begin();
    for (int y = area.Top; y < area.Bottom; ++y) {
        while (band != bands.end() && band->Bottom <= y) ++band;
        std::uint8_t* d = to.Row(y);
        const std::uint8_t* o = outside.Row(y);
        if (band == bands.end() || band->Top > y) {
            copy(d, o, area.Left, area.Right);
            continue;
        }
        const std::uint8_t* i = inside ? inside->Row(y) : nullptr;
        int x = area.Left;
        for (const Region::Span& span : clip.SpansOf(*band)) {
            const int left = std::clamp(span.Left, area.Left, area.Right);
            const int right = std::clamp(span.Right, area.Left, area.Right);
            if (left >= right) continue;
            copy(d, o, x, left);
            if (i) copy(d, i, left, right);
            x = right;
        }
        copy(d, o, x, area.Right);
    }
}

}  // namespace

void DrawThroughRegionOver(Bitmap& to, const Bitmap& inside, const Bitmap& outside, const Region& clip,
                           const TRect& within) {
    DrawRowsByRegion(to, &inside, outside, clip, within);
}

void DrawOutsideRegion(Bitmap& to, const Bitmap& from, const Region& clip, const TRect& within) {
    DrawRowsByRegion(to, nullptr, from, clip, within);
}
