#include "PivotEffects.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <vector>

namespace {

// Which corner each style pivots about; the pivot lies one pixel outside that corner.
struct PivotRow {
    TShowStyle Style;
    bool Right;   // pivot at x = W, else x = -1
    bool Bottom;  // pivot at y = H, else y = -1
};

constexpr PivotRow kPivotRows[] = {
    {119, false, false},
    {120, false, true},
    {121, true, false},
    {122, true, true},
};

// Adding and subtracting 1.5 * 2^52 leaves a double rounded to an integer in the current
// rounding mode (to nearest, ties to even), exactly as RoundHalfEven does, for |x| < 2^51;
// unlike a library call it vectorises. Pivot coordinates stay far below that bound.
constexpr double kRoundingShift = 6755399441055744.0;

// Coordinates beyond the int32 range are clamped (they lie outside any picture anyway).
[[gnu::always_inline]] inline std::int32_t RoundNearestEven(double x) {
    const double rounded = (x + kRoundingShift) - kRoundingShift;
    return static_cast<std::int32_t>(std::clamp(rounded, -2147483648.0, 2147483647.0));
}

// The source coordinates of one row: sx[x] = px + round(uc[x] - vs), sy[x] = py + round(us[x] + vc).
// Compiled for the baseline instruction set and for AVX2 (four coordinates per step), chosen
// at start-up; both give the same integers.
[[gnu::always_inline]] inline void SourceCoordinatesBody(const double* uc, const double* us, double vs, double vc,
                                                         int px, int py, int width, std::int32_t* __restrict sx,
                                                         std::int32_t* __restrict sy) {
    for (int x = 0; x < width; ++x) {
        sx[x] = px + RoundNearestEven(uc[x] - vs);
        sy[x] = py + RoundNearestEven(us[x] + vc);
    }
}

void SourceCoordinatesPortable(const double* uc, const double* us, double vs, double vc, int px, int py, int width,
                               std::int32_t* sx, std::int32_t* sy) {
    SourceCoordinatesBody(uc, us, vs, vc, px, py, width, sx, sy);
}

#if defined(__x86_64__)
[[gnu::target("avx2")]] void SourceCoordinatesAvx2(const double* uc, const double* us, double vs, double vc, int px,
                                                   int py, int width, std::int32_t* sx, std::int32_t* sy) {
    SourceCoordinatesBody(uc, us, vs, vc, px, py, width, sx, sy);
}

const bool hasAvx2 = __builtin_cpu_supports("avx2");
#endif

void SourceCoordinates(const double* uc, const double* us, double vs, double vc, int px, int py, int width,
                       std::int32_t* sx, std::int32_t* sy) {
#if defined(__x86_64__)
    if (hasAvx2) {
        SourceCoordinatesAvx2(uc, us, vs, vc, px, py, width, sx, sy);
        return;
    }
#endif
    SourceCoordinatesPortable(uc, us, vs, vc, px, py, width, sx, sy);
}

// Columns computed beyond the lines' bounds on each side; rounding and the floating-point
// error of the bounds stay far below it.
constexpr double kBoundsMargin = 2;

// Per-column terms u * cos and u * sin and one row's source coordinates, reused from frame
// to frame.
thread_local std::vector<double> columnCos;
thread_local std::vector<double> columnSin;
thread_local std::vector<std::int32_t> sourceXs;
thread_local std::vector<std::int32_t> sourceYs;

}  // namespace

TPoint PivotPointOf(TShowStyle style, int W, int H) {
    for (const PivotRow& row : kPivotRows)
        if (row.Style == style) return {row.Right ? W : -1, row.Bottom ? H : -1};
    assert(!"style of another family");
    return {-1, -1};
}

double PivotAngle(int progress) { return (100 - progress) * std::numbers::pi / 200; }

void PivotImage(Bitmap& Screen, const Bitmap& Picture, int px, int py, double theta) {
    const int width = Screen.Width();
    const int height = Screen.Height();
    const std::int64_t sourceWidth = Picture.Width();
    const std::int64_t sourceHeight = Picture.Height();
    if (width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0) return;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    columnCos.resize(static_cast<std::size_t>(width));
    columnSin.resize(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const double u = static_cast<double>(x) - px;
        columnCos[std::size_t(x)] = u * c;
        columnSin[std::size_t(x)] = u * s;
    }
    const double* uc = columnCos.data();
    const double* us = columnSin.data();
    const std::uint8_t* source = Picture.Data();
    const std::size_t sourceRowBytes = Picture.RowBytes();
    // Both source coordinates are linear in x before rounding; the columns whose source can
    // lie inside the picture are found from those lines, widened by kBoundsMargin for the
    // rounding, and only they are computed. Within them, both rounded coordinates are
    // monotonic in x (a product with a fixed factor, a fixed offset and rounding all keep
    // order), so the pixels that find a source form one run: trim its ends exactly, then copy
    // the run without tests.
    sourceXs.resize(static_cast<std::size_t>(width));
    sourceYs.resize(static_cast<std::size_t>(width));
    std::int32_t* sxs = sourceXs.data();
    std::int32_t* sys = sourceYs.data();
    for (int y = 0; y < height; ++y) {
        const double v = static_cast<double>(y) - py;
        const double vs = v * s;
        const double vc = v * c;
        double low = 0;
        double high = width;
        // offset + slope * x must lie within [minimum, maximum] for the rounded value to land
        // inside the picture (maximum and minimum include the half pixel of rounding).
        const auto limit = [&](double slope, double offset, double minimum, double maximum) {
            if (std::abs(slope) < 1e-9) {
                if (offset < minimum - 1 || offset > maximum + 1) high = low - 1;
                return;
            }
            double a = (minimum - offset) / slope;
            double b = (maximum - offset) / slope;
            if (a > b) std::swap(a, b);
            low = std::max(low, a);
            high = std::min(high, b);
        };
        limit(c, -px * c - vs, -px - 0.5, static_cast<double>(sourceWidth) - px - 0.5);
        limit(s, -px * s + vc, -py - 0.5, static_cast<double>(sourceHeight) - py - 0.5);
        if (!(low <= high)) continue;
        const int from = static_cast<int>(std::max(0.0, std::floor(low) - kBoundsMargin));
        const int to = static_cast<int>(std::min(static_cast<double>(width), std::ceil(high) + kBoundsMargin + 1));
        if (from >= to) continue;
        SourceCoordinates(uc + from, us + from, vs, vc, px, py, to - from, sxs + from, sys + from);
        const auto inside = [&](int x) {
            return sxs[x] >= 0 && sxs[x] < sourceWidth && sys[x] >= 0 && sys[x] < sourceHeight;
        };
        int first = from;
        while (first < to && !inside(first)) ++first;
        int last = to;
        while (last > first && !inside(last - 1)) --last;
        if (first == last) continue;
        // Four-byte moves: each also writes the first byte of the next pixel, which the next
        // move rewrites; the last pixel moves exactly three bytes. A four-byte read may reach
        // one byte past the picture's last pixel, which the bitmap's spare byte makes safe.
        std::uint8_t* out = Screen.Row(y) + std::size_t(first) * Bitmap::kBytesPerPixel;
        for (int x = first; x + 1 < last; ++x, out += Bitmap::kBytesPerPixel)
            std::memcpy(out, source + std::size_t(sys[x]) * sourceRowBytes + std::size_t(sxs[x]) * Bitmap::kBytesPerPixel, 4);
        std::memcpy(out,
                    source + std::size_t(sys[last - 1]) * sourceRowBytes +
                        std::size_t(sxs[last - 1]) * Bitmap::kBytesPerPixel,
                    Bitmap::kBytesPerPixel);
    }
}
