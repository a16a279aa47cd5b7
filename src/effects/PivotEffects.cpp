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

inline std::int64_t RoundNearestEven(double x) {
    const double rounded = (x + kRoundingShift) - kRoundingShift;
    return static_cast<std::int64_t>(rounded);
}

// Per-column terms u * cos and u * sin, reused from frame to frame.
thread_local std::vector<double> columnCos;
thread_local std::vector<double> columnSin;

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
    for (int y = 0; y < height; ++y) {
        const double v = static_cast<double>(y) - py;
        const double vs = v * s;
        const double vc = v * c;
        std::uint8_t* row = Screen.Row(y);
        for (int x = 0; x < width; ++x) {
            const std::int64_t sx = px + RoundNearestEven(uc[x] - vs);
            const std::int64_t sy = py + RoundNearestEven(us[x] + vc);
            if (sx < 0 || sx >= sourceWidth || sy < 0 || sy >= sourceHeight) continue;
            std::memcpy(row + std::size_t(x) * Bitmap::kBytesPerPixel,
                        Picture.Row(int(sy)) + std::size_t(sx) * Bitmap::kBytesPerPixel, Bitmap::kBytesPerPixel);
        }
    }
}
