// Triangle family: diagonal reveals from a corner, two-corner diagonal sweeps, a starburst of
// four triangles around the centre, and a 10 by 10 grid of triangles that each fill their
// cell.
#include "RegionEffects.h"

#include "IntMath.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace {

struct Triangle {
    TPoint A, B, C;
};

Region UnionOfTriangles(std::initializer_list<Triangle> triangles) {
    std::vector<Region> regions;
    regions.reserve(triangles.size());
    for (const Triangle& t : triangles) regions.push_back(TriangleRegion(t.A, t.B, t.C));
    return UnionOfRegions(std::move(regions));
}

// 117: a = DX div 5, b = a scaled by H / W; in every cell of a 10 by 10 grid the triangle
// with legs a and b hanging from the cell's top-left corner. At the end the legs span two
// cells, so every cell is covered by its own triangle and its neighbours'. The triangles are
// translated copies of one another, all running the same way round, so filling their outlines
// together by the winding rule gives their union in one scan.
Region TriangularShred(const EffectSizes& s) {
    const int a = s.DX / 5;
    const int b = MulDiv(a, s.H, s.W);
    if (a <= 0 || b <= 0) return {};
    constexpr int kCells = 10;
    std::array<TPoint, 3 * kCells * kCells> points;
    std::size_t n = 0;
    for (int r = 0; r < kCells; ++r) {
        const int y0 = (s.H * r) / kCells;
        for (int k = 0; k < kCells; ++k) {
            const int x0 = (s.W * k) / kCells;
            points[n++] = {x0, y0};
            points[n++] = {x0 + a, y0};
            points[n++] = {x0, y0 + b};
        }
    }
    std::array<int, kCells * kCells> counts;
    counts.fill(3);
    return PolyPolygonRegion(points, counts);
}

constexpr RegionRow kTriangleRows[] = {
    {110, [](const EffectSizes& s) { return TriangleRegion({0, 0}, {2 * s.DX, 0}, {0, 2 * s.DY}); }},
    {111, [](const EffectSizes& s) { return TriangleRegion({s.W, 0}, {s.W - 2 * s.DX, 0}, {s.W, 2 * s.DY}); }},
    {112, [](const EffectSizes& s) { return TriangleRegion({0, s.H}, {2 * s.DX, s.H}, {0, s.H - 2 * s.DY}); }},
    {113, [](const EffectSizes& s) { return TriangleRegion({s.W, s.H}, {s.W - 2 * s.DX, s.H}, {s.W, s.H - 2 * s.DY}); }},
    {114,
     [](const EffectSizes& s) {
         return UnionOfTriangles({{{0, s.H}, {0, 0}, {s.DX, s.H}}, {{s.W, s.H}, {s.W, 0}, {s.W - s.DX, 0}}});
     }},
    {115,
     [](const EffectSizes& s) {
         return UnionOfTriangles({{{s.W, 0}, {0, 0}, {s.W, s.DY}}, {{s.W, s.H}, {0, s.H}, {0, s.H - s.DY}}});
     }},
    // Four triangles with their apex at the centre, each with one side on an edge that grows
    // clockwise from a corner: up the left edge, along the top, along the bottom, down the
    // right edge.
    {116,
     [](const EffectSizes& s) {
         const TPoint m{s.W / 2, s.H / 2};
         return UnionOfTriangles({{m, {0, s.H}, {0, s.H - s.DY}},
                                  {{0, 0}, {s.DX, 0}, m},
                                  {{s.W - s.DX, s.H}, m, {s.W, s.H}},
                                  {m, {s.W, 0}, {s.W, s.DY}}});
     }},
    {117, TriangularShred},
};

}  // namespace

Region TriangleRegion(TPoint a, TPoint b, TPoint c) {
    const TPoint points[] = {a, b, c};
    return PolygonRegion(points);
}

Region TriangleEffectRegion(TShowStyle style, const EffectSizes& sizes) {
    return RegionFromRows(kTriangleRows, style, sizes);
}
