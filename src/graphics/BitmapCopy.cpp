#include "BitmapCopy.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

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
        return s0 + ((2 * t + 1) * sourceLength) / (2 * destLength);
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

// Buffers reused from frame to frame, so that a copy allocates only when a frame grows.
thread_local std::vector<std::uint32_t> columnOffsets;
thread_local Bitmap snapshot;

void CopyRows(Bitmap& to, const Bitmap& from, const Axis& xs, const Axis& ys, std::int64_t x0,
              std::int64_t x1, std::int64_t y0, std::int64_t y1) {
    const std::size_t count = static_cast<std::size_t>(x1 - x0);
    const std::size_t bytes = count * kPixel;
    if (xs.IsPlainShift()) {
        const std::int64_t sx0 = xs.SourceAt(x0);
        for (std::int64_t y = y0; y < y1; ++y)
            std::memcpy(to.Row(int(y)) + x0 * kPixel, from.Row(int(ys.SourceAt(y))) + sx0 * kPixel, bytes);
        return;
    }
    columnOffsets.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        columnOffsets[i] = static_cast<std::uint32_t>(xs.SourceAt(x0 + std::int64_t(i)) * kPixel);
    const std::uint32_t* offsets = columnOffsets.data();
    std::int64_t previousSource = -1;
    const std::uint8_t* previousRow = nullptr;
    for (std::int64_t y = y0; y < y1; ++y) {
        std::uint8_t* d = to.Row(int(y)) + x0 * kPixel;
        const std::int64_t sy = ys.SourceAt(y);
        if (sy == previousSource) {
            std::memcpy(d, previousRow, bytes);  // an enlarged row repeats the one above
        } else {
            const std::uint8_t* s = from.Row(int(sy));
            // Four-byte moves: each writes one byte of the next pixel, which the next move
            // rewrites; the last pixel moves exactly three bytes. A four-byte read may reach
            // one byte past the row, which the bitmap's spare byte makes safe.
            for (std::size_t i = 0; i + 1 < count; ++i) std::memcpy(d + kPixel * i, s + offsets[i], 4);
            std::memcpy(d + kPixel * (count - 1), s + offsets[count - 1], kPixel);
        }
        previousSource = sy;
        previousRow = d;
    }
}

}  // namespace

void StretchCopy(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source, Mirror mirror) {
    if (IsRectEmpty(dest) || IsRectEmpty(source) || to.IsEmpty() || from.IsEmpty()) return;
    const auto bits = static_cast<unsigned>(mirror);
    const Axis xs{dest.Left, std::int64_t{dest.Right} - dest.Left, source.Left,
                  std::int64_t{source.Right} - source.Left, (bits & 1u) != 0};
    const Axis ys{dest.Top, std::int64_t{dest.Bottom} - dest.Top, source.Top,
                  std::int64_t{source.Bottom} - source.Top, (bits & 2u) != 0};
    std::int64_t x0, x1, y0, y1;
    xs.ValidRange(to.Width(), from.Width(), x0, x1);
    ys.ValidRange(to.Height(), from.Height(), y0, y1);
    if (x0 >= x1 || y0 >= y1) return;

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

void CopyRect(Bitmap& to, const TRect& dest, const Bitmap& from, const TRect& source) {
    StretchCopy(to, dest, from, source, Mirror::None);
}

void DrawBitmap(Bitmap& to, int x, int y, const Bitmap& from) {
    CopyRect(to, {x, y, x + from.Width(), y + from.Height()}, from, from.Bounds());
}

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
                    std::memcpy(d + std::size_t(left) * kPixel, s + std::size_t(left) * kPixel,
                                std::size_t(right - left) * kPixel);
            }
        }
    }
}
