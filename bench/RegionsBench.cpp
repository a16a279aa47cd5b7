// The cost of the region work a region effect does per frame on a full-HD picture: building
// a region from some hundreds of rectangles or from a curved shape, and drawing the new
// picture through it.
#include "BitmapCopy.h"
#include "Region.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kW = 1920;
constexpr int kH = 1080;

// Horizontal 5-pixel bars every 10 rows and vertical ones every 10 columns, half grown:
// the shape of the criss-cross effects, about 300 rectangles.
std::vector<TRect> CrissCrossRects() {
    std::vector<TRect> rects;
    for (int y = 0; y < kH + 5; y += 10) rects.push_back({kW / 2, y, kW, y + 5});
    for (int x = 0; x < kW + 5; x += 10) rects.push_back({x, kH / 2, x + 5, kH});
    return rects;
}

// Strips every 5 rows and columns with ragged ends: the shape of the shred effects, about
// 600 rectangles.
std::vector<TRect> ShredRects() {
    std::vector<TRect> rects;
    for (int y = 0; y < kH; y += 5) rects.push_back({kW / 2 + (y * 37 % 200) - 100, y, kW, y + 5});
    for (int x = 0; x < kW; x += 5) rects.push_back({x, kH / 2 + (x * 53 % 150) - 75, x + 5, kH});
    return rects;
}

void UnionOfBars(benchmark::State& state, std::vector<TRect> (*make)()) {
    const std::vector<TRect> rects = make();
    for (auto _ : state) benchmark::DoNotOptimize(UnionOfRects(rects));
    state.counters["rects"] = double(rects.size());
}

void RoundedRectangle(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(RoundRectRegion(-2 * kW, -5, kW, kH + 5, 2 * kW, 2 * kW));
}

void Star(benchmark::State& state) {
    const int cx = kW / 2, cy = kH / 2, dx = kW / 2, dy = kH / 2;
    std::vector<TPoint> pts{{cx - 2 * dx, cy}, {cx - dx / 2, cy - dy / 2}, {cx, cy - 2 * dy}, {cx + dx / 2, cy - dy / 2},
                            {cx + 2 * dx, cy}, {cx + dx / 2, cy + dy / 2}, {cx, cy + 2 * dy}, {cx - dx / 2, cy + dy / 2}};
    for (TPoint& p : pts) {  // turned by 30 degrees, so no edge is level
        const double x = p.X - cx, y = p.Y - cy;
        p = {cx + int(std::lround(x * 0.866 - y * 0.5)), cy + int(std::lround(x * 0.5 + y * 0.866))};
    }
    for (auto _ : state) benchmark::DoNotOptimize(PolygonRegion(pts));
}

void DrawThroughShreds(benchmark::State& state) {
    const Region region = UnionOfRects(ShredRects());
    const Bitmap picture(kW, kH, RgbColor(200, 100, 50));
    Bitmap screen(kW, kH);
    for (auto _ : state) {
        DrawThroughRegion(screen, picture, region);
        benchmark::DoNotOptimize(screen.Data());
    }
}

}  // namespace

BENCHMARK_CAPTURE(UnionOfBars, criss_cross, CrissCrossRects)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(UnionOfBars, shred, ShredRects)->Unit(benchmark::kMicrosecond);
BENCHMARK(RoundedRectangle)->Unit(benchmark::kMicrosecond);
BENCHMARK(Star)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawThroughShreds)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
