// Region operations against an independently rasterised mask: every shape is also drawn
// pixel by pixel from its own definition (is this pixel's centre inside?), and every
// operation is also applied pixel by pixel to the masks.
#include "Region.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <random>
#include <vector>

namespace {

// The window the masks cover; shapes reach beyond it on every side.
constexpr int kMin = -12;
constexpr int kMax = 52;
constexpr int kSize = kMax - kMin;

using Mask = std::vector<bool>;

Mask MaskOf(const std::function<bool(int, int)>& inside) {
    Mask m(kSize * kSize);
    for (int y = kMin; y < kMax; ++y)
        for (int x = kMin; x < kMax; ++x) m[(y - kMin) * kSize + (x - kMin)] = inside(x, y);
    return m;
}

Mask MaskOf(const Region& r) { return MaskOf([&](int x, int y) { return r.Contains(x, y); }); }

Mask RectMask(const TRect& r) { return MaskOf([&](int x, int y) { return RectContains(r, x, y); }); }

// A rounded rectangle from its definition, in half-pixel units (pixel centre 2x + 1).
Mask RoundRectMask(int l, int t, int r, int b, int ew, int eh) {
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    const std::int64_t rx = std::min(std::abs(ew), r - l), ry = std::min(std::abs(eh), b - t);
    return MaskOf([=](int x, int y) {
        if (x < l || x >= r || y < t || y >= b) return false;
        if (rx == 0 || ry == 0) return true;
        const std::int64_t px = 2 * x + 1, py = 2 * y + 1;
        std::int64_t cx = px, cy = py;  // nearest ellipse centre, or the point itself
        if (px < 2 * l + rx) cx = 2 * l + rx;
        if (px > 2 * r - rx) cx = 2 * r - rx;
        if (py < 2 * t + ry) cy = 2 * t + ry;
        if (py > 2 * b - ry) cy = 2 * b - ry;
        const std::int64_t dx = px - cx, dy = py - cy;
        return dx * dx * ry * ry + dy * dy * rx * rx <= rx * rx * ry * ry;
    });
}

// The winding number of the outline around the centre of pixel (x, y), edge by edge.
int WindingAt(const std::vector<TPoint>& pts, int x, int y) {
    int winding = 0;
    const std::int64_t px = 2 * x + 1, py = 2 * y + 1;
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const TPoint a = pts[k], b = pts[(k + 1) % pts.size()];
        if (a.Y == b.Y) continue;
        const TPoint up = a.Y < b.Y ? a : b, down = a.Y < b.Y ? b : a;
        if (!(2 * up.Y < py && py < 2 * down.Y)) continue;
        // Is the crossing at or left of the centre? Compare px with 2*up.X + (py - 2*up.Y) *
        // (down.X - up.X) / (down.Y - up.Y) without dividing.
        const std::int64_t lhs = (px - 2 * up.X) * (down.Y - up.Y);
        const std::int64_t rhs = (py - 2 * up.Y) * std::int64_t(down.X - up.X);
        if (lhs >= rhs) winding += a.Y < b.Y ? 1 : -1;
    }
    return winding;
}

Mask PolygonMask(const std::vector<TPoint>& pts) {
    return MaskOf([&](int x, int y) { return pts.size() >= 3 && WindingAt(pts, x, y) != 0; });
}

Mask Apply(const Mask& a, const Mask& b, RegionOp op) {
    Mask m(a.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        switch (op) {
            case RegionOp::Union: m[i] = a[i] || b[i]; break;
            case RegionOp::Intersect: m[i] = a[i] && b[i]; break;
            case RegionOp::Xor: m[i] = a[i] != b[i]; break;
            case RegionOp::Difference: m[i] = a[i] && !b[i]; break;
        }
    }
    return m;
}

// Everything outside the mask window must be outside the region too, for the shapes used.
void ExpectMatches(const Region& r, const Mask& m, const std::string& what) {
    ASSERT_TRUE(r.IsValid()) << what;
    const Mask got = MaskOf(r);
    int wrong = 0;
    for (std::size_t i = 0; i < m.size(); ++i) wrong += got[i] != m[i];
    EXPECT_EQ(wrong, 0) << what;
}

struct Shape {
    Region region;
    Mask mask;
    std::string what;
};

Shape RandomShape(std::mt19937& rng) {
    auto coord = [&] { return std::uniform_int_distribution<int>(-8, 48)(rng); };
    switch (std::uniform_int_distribution<int>(0, 2)(rng)) {
        case 0: {
            std::vector<TRect> rects;
            Mask m = RectMask(kEmptyRect);
            const int n = std::uniform_int_distribution<int>(0, 6)(rng);
            for (int i = 0; i < n; ++i) {
                const TRect r{coord(), coord(), coord(), coord()};  // often inverted: empty
                rects.push_back(r);
                m = Apply(m, RectMask(r), RegionOp::Union);
            }
            return {UnionOfRects(rects), m, "rects"};
        }
        case 1: {
            const int l = coord(), t = coord(), r = coord(), b = coord();
            const int ew = std::uniform_int_distribution<int>(0, 70)(rng);
            const int eh = std::uniform_int_distribution<int>(0, 70)(rng);
            return {RoundRectRegion(l, t, r, b, ew, eh), RoundRectMask(l, t, r, b, ew, eh),
                    "roundrect " + std::to_string(l) + "," + std::to_string(t) + "," + std::to_string(r) + "," +
                        std::to_string(b) + " e" + std::to_string(ew) + "x" + std::to_string(eh)};
        }
        default: {
            std::vector<TPoint> pts(std::uniform_int_distribution<int>(0, 8)(rng));
            for (TPoint& p : pts) p = {coord(), coord()};
            return {PolygonRegion(pts), PolygonMask(pts), "polygon of " + std::to_string(pts.size())};
        }
    }
}

}  // namespace

TEST(Region, RectangleAndEmptyForms) {
    EXPECT_TRUE(Region(kEmptyRect).IsEmpty());
    EXPECT_TRUE(Region(TRect{5, 5, 2, 9}).IsEmpty());
    const Region r(TRect{1, 2, 4, 6});
    EXPECT_EQ(r.Bounds(), (TRect{1, 2, 4, 6}));
    EXPECT_TRUE(r.Contains(1, 2));
    EXPECT_FALSE(r.Contains(4, 2));  // right edge excluded
    EXPECT_FALSE(r.Contains(1, 6));  // bottom edge excluded
    EXPECT_EQ(Region().Bounds(), kEmptyRect);
}

TEST(Region, CombiningKeepsOneCanonicalForm) {
    // Two touching halves give the same bands as the whole.
    const Region left(TRect{0, 0, 5, 10}), right(TRect{5, 0, 10, 10});
    EXPECT_EQ(CombineRegions(left, right, RegionOp::Union), Region(TRect{0, 0, 10, 10}));
    const Region top(TRect{0, 0, 10, 4}), bottom(TRect{0, 4, 10, 10});
    const Region whole = CombineRegions(top, bottom, RegionOp::Union);
    EXPECT_EQ(whole.Bands().size(), 1u);
    EXPECT_EQ(whole, Region(TRect{0, 0, 10, 10}));
    EXPECT_TRUE(CombineRegions(whole, whole, RegionOp::Xor).IsEmpty());
    EXPECT_EQ(CombineRegions(whole, Region(), RegionOp::Intersect), Region());
}

TEST(Region, RandomOperationsMatchTheMask) {
    std::mt19937 rng(20261213);
    const RegionOp ops[] = {RegionOp::Union, RegionOp::Intersect, RegionOp::Xor, RegionOp::Difference};
    for (int round = 0; round < 400; ++round) {
        const Shape a = RandomShape(rng);
        const Shape b = RandomShape(rng);
        ExpectMatches(a.region, a.mask, a.what);
        for (RegionOp op : ops)
            ExpectMatches(CombineRegions(a.region, b.region, op), Apply(a.mask, b.mask, op),
                          a.what + " op" + std::to_string(int(op)) + " " + b.what);
        if (HasFailure()) return;
    }
}

TEST(Region, UnionOfManyRectanglesMatchesRepeatedUnion) {
    std::mt19937 rng(7);
    std::vector<TRect> rects;
    Region repeated;
    for (int i = 0; i < 300; ++i) {
        const int x = std::uniform_int_distribution<int>(-10, 40)(rng);
        const int y = std::uniform_int_distribution<int>(-10, 40)(rng);
        const TRect r{x, y, x + std::uniform_int_distribution<int>(0, 12)(rng),
                      y + std::uniform_int_distribution<int>(0, 12)(rng)};
        rects.push_back(r);
        repeated = CombineRegions(repeated, Region(r), RegionOp::Union);
    }
    EXPECT_EQ(UnionOfRects(rects), repeated);
}

TEST(Region, UnionOfRectanglesSharingRowsMatchesRepeatedUnion) {
    // Rows of cells as the region effects make them: many rectangles on the same rows that
    // overlap, touch end to end, nest or stand apart, in any order, plus empty ones.
    std::mt19937 rng(11);
    for (int round = 0; round < 50; ++round) {
        std::vector<TRect> rects;
        Region repeated;
        const int rows[] = {-3, 0, 2, 5, 9};
        for (int i = 0; i < 200; ++i) {
            const int top = rows[std::uniform_int_distribution<int>(0, 3)(rng)];
            const int bottom = top + std::uniform_int_distribution<int>(0, 4)(rng);
            const int x = std::uniform_int_distribution<int>(-20, 60)(rng);
            const TRect r{x, top, x + std::uniform_int_distribution<int>(-1, 9)(rng), bottom};
            rects.push_back(r);
            repeated = CombineRegions(repeated, Region(r), RegionOp::Union);
        }
        ASSERT_EQ(UnionOfRects(rects), repeated) << round;
    }
}

// Combs of thin, often touching or overlapping columns: many spans per band, the case of the
// bar and shred regions, where union and intersection take their own merges.
TEST(Region, ManySpansPerBandMatchTheMask) {
    std::mt19937 rng(5);
    auto comb = [&](Mask& m) {
        std::vector<TRect> rects;
        m = RectMask(kEmptyRect);
        for (int i = 0; i < 30; ++i) {
            const int x = std::uniform_int_distribution<int>(-10, 50)(rng);
            const int y = std::uniform_int_distribution<int>(-10, 40)(rng);
            const TRect r{x, y, x + std::uniform_int_distribution<int>(1, 4)(rng),
                          y + std::uniform_int_distribution<int>(1, 30)(rng)};
            rects.push_back(r);
            m = Apply(m, RectMask(r), RegionOp::Union);
        }
        return UnionOfRects(rects);
    };
    const RegionOp ops[] = {RegionOp::Union, RegionOp::Intersect, RegionOp::Xor, RegionOp::Difference};
    for (int round = 0; round < 40; ++round) {
        Mask ma, mb;
        const Region a = comb(ma);
        const Region b = comb(mb);
        for (RegionOp op : ops)
            ExpectMatches(CombineRegions(a, b, op), Apply(ma, mb, op), "comb op" + std::to_string(int(op)));
        if (HasFailure()) return;
    }
}

TEST(Region, UnionOfManyRegionsMatchesTheMask) {
    std::mt19937 rng(11);
    for (int round = 0; round < 40; ++round) {
        std::vector<Region> regions;
        Mask m = RectMask(kEmptyRect);
        const int n = std::uniform_int_distribution<int>(0, 9)(rng);
        for (int i = 0; i < n; ++i) {
            Shape s = RandomShape(rng);
            m = Apply(m, s.mask, RegionOp::Union);
            regions.push_back(std::move(s.region));
        }
        ExpectMatches(UnionOfRegions(std::move(regions)), m, "union of " + std::to_string(n));
        if (HasFailure()) return;
    }
}

TEST(Region, RoundedRectangleLimitsTheEllipseToItsSize) {
    // An ellipse larger than the rectangle: each side becomes one half-ellipse, so the shape is
    // the ellipse inscribed in the rectangle.
    const Region limited = RoundRectRegion(0, 0, 20, 10, 200, 100);
    EXPECT_EQ(limited, RoundRectRegion(0, 0, 20, 10, 20, 10));
    EXPECT_TRUE(limited.Contains(10, 5));
    EXPECT_TRUE(limited.Contains(0, 4));   // the left tip at mid-height
    EXPECT_FALSE(limited.Contains(0, 0));  // corners are cut off
    EXPECT_FALSE(limited.Contains(19, 9));
    EXPECT_EQ(limited.Bounds(), (TRect{0, 0, 20, 10}));
    // Inverted corners are put the right way round; a zero ellipse is the plain rectangle.
    EXPECT_EQ(RoundRectRegion(20, 10, 0, 0, 20, 10), limited);
    EXPECT_EQ(RoundRectRegion(0, 0, 20, 10, 0, 8), Region(TRect{0, 0, 20, 10}));
}

TEST(Region, RoundedRectangleIsSymmetric) {
    const Region r = RoundRectRegion(-3, 4, 30, 21, 17, 9);
    for (int y = 4; y < 21; ++y)
        for (int x = -3; x < 30; ++x) {
            ASSERT_EQ(r.Contains(x, y), r.Contains(26 - x, y)) << x << "," << y;
            ASSERT_EQ(r.Contains(x, y), r.Contains(x, 24 - y)) << x << "," << y;
        }
}

TEST(Region, PolygonUsesTheWindingRule) {
    // A pentagram drawn in one stroke: its centre is wound twice and stays filled under the
    // non-zero rule (the even-odd rule would leave a hole).
    const std::vector<TPoint> star{{20, 0}, {32, 38}, {0, 14}, {40, 14}, {8, 38}};
    const Region r = PolygonRegion(star);
    EXPECT_TRUE(r.Contains(20, 20));
    EXPECT_FALSE(r.Contains(2, 36));
    // Right triangle: exactly the pixels whose centres lie above the diagonal; a centre on the
    // diagonal (a right-hand edge) is outside, one on the left edge inside.
    const std::vector<TPoint> tri{{0, 0}, {10, 0}, {0, 10}};
    const Region t = PolygonRegion(tri);
    int count = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(t.Contains(x, y), 2 * x + 1 + 2 * y + 1 < 20) << x << "," << y;
            count += t.Contains(x, y);
        }
    EXPECT_EQ(count, 45);
    // Two points, or all points on one line, cover nothing.
    EXPECT_TRUE(PolygonRegion(std::vector<TPoint>{{0, 0}, {10, 10}}).IsEmpty());
    EXPECT_TRUE(PolygonRegion(std::vector<TPoint>{{0, 0}, {5, 5}, {10, 10}}).IsEmpty());
}

// Long, shallow and steep edges over hundreds of rows and columns, where the crossings are
// carried from row to row: every pixel against the winding number at its centre.
TEST(Region, PolygonCrossingsStayExactOverLongEdges) {
    const std::vector<std::vector<TPoint>> polygons = {
        {{0, 0}, {1201, 0}, {0, 397}},
        {{-600, 7}, {533, 410}, {1199, -3}},
        {{5, -160}, {17, 641}, {-9, 120}},
        {{0, 0}, {800, 1}, {799, 400}, {1, 399}},
    };
    for (const auto& pts : polygons) {
        const Region r = PolygonRegion(pts);
        ASSERT_TRUE(r.IsValid());
        const TRect box = r.Bounds();
        for (int y = box.Top - 1; y <= box.Bottom; ++y)
            for (int x = box.Left - 1; x <= box.Right; ++x)
                ASSERT_EQ(r.Contains(x, y), WindingAt(pts, x, y) != 0) << x << "," << y;
    }
}

TEST(Region, PolyPolygonFillsItsOutlinesTogether) {
    // Triangles all running the same way round: the same pixels as uniting them one by one.
    std::mt19937 rng(3);
    auto coord = [&] { return std::uniform_int_distribution<int>(-8, 48)(rng); };
    for (int round = 0; round < 200; ++round) {
        std::vector<TPoint> points;
        std::vector<int> counts;
        std::vector<Region> each;
        const int n = std::uniform_int_distribution<int>(0, 8)(rng);
        for (int i = 0; i < n; ++i) {
            TPoint a{coord(), coord()}, b{coord(), coord()}, c{coord(), coord()};
            const std::int64_t turn = std::int64_t(b.X - a.X) * (c.Y - a.Y) - std::int64_t(b.Y - a.Y) * (c.X - a.X);
            if (turn < 0) std::swap(b, c);
            points.insert(points.end(), {a, b, c});
            counts.push_back(3);
            each.push_back(PolygonRegion(std::vector<TPoint>{a, b, c}));
        }
        ASSERT_EQ(PolyPolygonRegion(points, counts), UnionOfRegions(std::move(each))) << "round " << round;
    }
    // Outlines running opposite ways cancel where they overlap: a square with a square hole.
    const std::vector<TPoint> nested{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {5, 5}, {5, 15}, {15, 15}, {15, 5}};
    const int nestedCounts[] = {4, 4};
    const Region frame = PolyPolygonRegion(nested, nestedCounts);
    EXPECT_EQ(frame, CombineRegions(Region(TRect{0, 0, 20, 20}), Region(TRect{5, 5, 15, 15}), RegionOp::Difference));
    // Short outlines are skipped, and counts beyond the points are cut to what is left.
    const std::vector<TPoint> mixed{{0, 0}, {9, 9}, {0, 0}, {10, 0}, {0, 10}};
    const int mixedCounts[] = {2, 7, 3};
    EXPECT_EQ(PolyPolygonRegion(mixed, mixedCounts), PolygonRegion(std::vector<TPoint>{{0, 0}, {10, 0}, {0, 10}}));
}

TEST(Region, ReachesFarOutsideWithoutTrouble) {
    const Region big = RoundRectRegion(-3840, -5, 4000, 1085, 3840, 3840);
    EXPECT_TRUE(big.IsValid());
    EXPECT_TRUE(big.Contains(0, 0));
    const Region clipped = CombineRegions(big, Region(TRect{0, 0, 1920, 1080}), RegionOp::Intersect);
    EXPECT_EQ(clipped.Bounds(), (TRect{0, 0, 1920, 1080}));
}

TEST(Region, RoundedRectangleCornersFollowTheEllipse) {
    // A 1280 x 960 shape centred on an 800 x 600 picture, rounded by an ellipse nine tenths of
    // its size, still covers the picture's corners; shrunk to the picture's own size it leaves
    // them out, so the exclusive-or with the picture shows exactly the corners.
    const Region picture(TRect{0, 0, 800, 600});
    const Region large = RoundRectRegion(-240, -180, 1040, 780, 1152, 864);
    EXPECT_TRUE(CombineRegions(picture, large, RegionOp::Difference).IsEmpty());
    const Region fitting = RoundRectRegion(0, 0, 800, 600, 720, 540);
    const Region corners = CombineRegions(picture, fitting, RegionOp::Xor);
    EXPECT_TRUE(corners.Contains(0, 0) && corners.Contains(799, 0) && corners.Contains(0, 599) &&
                corners.Contains(799, 599));
    EXPECT_FALSE(corners.Contains(400, 300));
    EXPECT_FALSE(corners.Contains(400, 0));  // the middle of each side is straight
}
