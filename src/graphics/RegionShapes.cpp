// Rounded rectangles and polygons, rasterised row by row at pixel centres. Both work in
// half-pixel units, where pixel column x has its centre at 2x + 1 and every corner, ellipse
// centre and vertex lies on an even or integer position, so that "is this centre inside"
// is decided in exact integer arithmetic and never depends on floating-point rounding.
#include "Region.h"

#include "IntMath.h"
#include "RegionBuilder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

constexpr std::int64_t kCoordinateLimit = std::int64_t{1} << 24;

std::int64_t ClampCoordinate(std::int64_t v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

// Floor and ceiling of n / d for d > 0.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }
std::int64_t CeilDiv(std::int64_t n, std::int64_t d) { return -FloorDiv(-n, d); }

// The largest d >= 0 with d^2 * b <= p * q (b > 0). The products reach 2^100 for the largest
// coordinates, so they are compared exactly in 128 bits; d itself stays below 2^26.
std::int64_t LargestRootBelow(std::uint64_t p, std::uint64_t q, std::uint64_t b) {
    const UInt128 k = MultiplyWide(p, q);
    const auto squareTimesB = [b](std::uint64_t d) { return MultiplyWide(d * d, b); };
    auto d = static_cast<std::uint64_t>(
        std::sqrt(static_cast<long double>(p) * static_cast<long double>(q) / static_cast<long double>(b)));
    while (d > 0 && squareTimesB(d) > k) --d;
    while (squareTimesB(d + 1) <= k) ++d;
    return static_cast<std::int64_t>(d);
}

}  // namespace

Region RoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight) {
    std::int64_t l = ClampCoordinate(left);
    std::int64_t t = ClampCoordinate(top);
    std::int64_t r = ClampCoordinate(right);
    std::int64_t b = ClampCoordinate(bottom);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    if (l == r || t == b) return {};
    // The ellipse's full width and height in pixels are its radii in half-pixel units.
    const std::int64_t rx = std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(ellipseWidth)), r - l);
    const std::int64_t ry = std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(ellipseHeight)), b - t);
    if (rx == 0 || ry == 0) return Region(TRect{int(l), int(t), int(r), int(b)});

    const std::int64_t topCentre = 2 * t + ry;     // centre row of the top corner ellipses
    const std::int64_t bottomCentre = 2 * b - ry;  // ... and of the bottom ones
    const std::int64_t leftCentre = 2 * l + rx;
    const std::int64_t rightCentre = 2 * r - rx;
    const auto rx2 = static_cast<std::uint64_t>(rx * rx);
    const auto ry2 = static_cast<std::uint64_t>(ry * ry);

    RegionBuilder builder;
    for (std::int64_t y = t; y < b; ++y) {
        const std::int64_t centre = 2 * y + 1;
        std::int64_t dy = 0;
        if (centre < topCentre)
            dy = topCentre - centre;
        else if (centre > bottomCentre)
            dy = centre - bottomCentre;
        else {
            // Straight sides: every row down to the bottom corners is the full width.
            const std::int64_t lastStraightRow = FloorDiv(bottomCentre - 1, 2);  // centre <= bottomCentre
            const Region::Span full{int(l), int(r)};
            builder.AppendBand(int(y), int(lastStraightRow + 1), std::span(&full, 1));
            y = lastStraightRow;
            continue;
        }
        // Horizontal reach d of the ellipse at this row: d^2 / rx^2 + dy^2 / ry^2 <= 1.
        // 0 <= dy < ry, so the reach's second factor is positive.
        const std::int64_t d = LargestRootBelow(rx2, ry2 - static_cast<std::uint64_t>(dy * dy), ry2);
        // Pixel x is inside when leftCentre - d <= 2x + 1 <= rightCentre + d.
        const std::int64_t first = CeilDiv(leftCentre - d - 1, 2);
        const std::int64_t last = FloorDiv(rightCentre + d - 1, 2);
        if (first > last) continue;
        const Region::Span span{int(first), int(last + 1)};
        builder.AppendBand(int(y), int(y + 1), std::span(&span, 1));
    }
    return builder.Finish();
}

Region PolygonRegion(std::span<const TPoint> points) {
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), INT_MAX));
    return PolyPolygonRegion(points, std::span(&count, 1));
}

Region PolyPolygonRegion(std::span<const TPoint> points, std::span<const int> counts) {
    struct Edge {
        std::int64_t X0, Y0, X1, Y1;  // Y0 < Y1: the upper end first
        int Direction;                // +1 when the outline runs downwards
        // The crossing with the current row's centre lies at 2x = 2*X0 + N / (Y1 - Y0) in
        // half units; N = Quotient * (Y1 - Y0) + Remainder with 0 <= Remainder < Y1 - Y0.
        // From one row to the next N grows by 2 * (X1 - X0), split the same way into
        // StepQuotient and StepRemainder, so the crossing advances without a division.
        std::int64_t Quotient = 0, Remainder = 0, StepQuotient = 0, StepRemainder = 0;
        std::int64_t FirstPixel = 0;  // first column whose centre lies at or right of the crossing
    };
    std::vector<Edge> edges;
    edges.reserve(points.size());
    std::int64_t minY = kCoordinateLimit;
    std::int64_t maxY = -kCoordinateLimit;
    std::size_t first = 0;
    for (const int count : counts) {
        const std::size_t n = std::min<std::size_t>(count > 0 ? std::size_t(count) : 0, points.size() - first);
        const auto outline = points.subspan(first, n);
        first += n;
        if (n < 3) continue;
        for (std::size_t k = 0; k < n; ++k) {
            const TPoint& p = outline[k];
            const TPoint& q = outline[(k + 1) % n];
            const std::int64_t px = ClampCoordinate(p.X), py = ClampCoordinate(p.Y);
            const std::int64_t qx = ClampCoordinate(q.X), qy = ClampCoordinate(q.Y);
            minY = std::min({minY, py, qy});
            maxY = std::max({maxY, py, qy});
            if (py == qy) continue;  // a level edge crosses no row centre
            if (py < qy)
                edges.push_back({px, py, qx, qy, +1});
            else
                edges.push_back({qx, qy, px, py, -1});
        }
    }
    if (edges.empty()) return {};
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.Y0 < b.Y0; });

    std::vector<Region::Span> spans;
    std::vector<Edge*> active;  // sorted by FirstPixel as of the previous row
    std::size_t nextEdge = 0;
    RegionBuilder builder;
    for (std::int64_t y = minY; y < maxY; ++y) {
        // An edge meets row y when Y0 <= y < Y1: row centres (odd in half units) never fall
        // on a vertex, so no crossing is counted twice or missed.
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->Y1 <= y; }),
                     active.end());
        for (Edge* e : active) {
            e->Quotient += e->StepQuotient;
            e->Remainder += e->StepRemainder;
            if (e->Remainder >= e->Y1 - e->Y0) {
                e->Remainder -= e->Y1 - e->Y0;
                ++e->Quotient;
            }
        }
        while (nextEdge < edges.size() && edges[nextEdge].Y0 <= y) {
            Edge& e = edges[nextEdge++];
            if (e.Y1 <= y) continue;
            const std::int64_t den = e.Y1 - e.Y0;
            const std::int64_t num = (2 * y + 1 - 2 * e.Y0) * (e.X1 - e.X0);
            e.Quotient = FloorDiv(num, den);
            e.Remainder = num - e.Quotient * den;
            e.StepQuotient = FloorDiv(2 * (e.X1 - e.X0), den);
            e.StepRemainder = 2 * (e.X1 - e.X0) - e.StepQuotient * den;
            active.push_back(&e);
        }
        // Column px lies right of the crossing when 2px + 1 - 2*X0 >= ceil(N / den).
        for (Edge* e : active) {
            const std::int64_t c = e->Quotient + (e->Remainder > 0 ? 1 : 0);
            e->FirstPixel = (c + 2 * e->X0) >> 1;  // ceil((c - 1 + 2*X0) / 2)
        }
        // Crossings move little from row to row: insertion sort is near linear here.
        for (std::size_t k = 1; k < active.size(); ++k) {
            Edge* e = active[k];
            std::size_t at = k;
            for (; at > 0 && active[at - 1]->FirstPixel > e->FirstPixel; --at) active[at] = active[at - 1];
            active[at] = e;
        }
        spans.clear();
        int winding = 0;
        for (std::size_t k = 0; k + 1 < active.size(); ++k) {
            winding += active[k]->Direction;
            const std::int64_t from = active[k]->FirstPixel;
            const std::int64_t to = active[k + 1]->FirstPixel;
            if (winding == 0 || from == to) continue;
            if (!spans.empty() && spans.back().Right == from)
                spans.back().Right = int(to);
            else
                spans.push_back({int(from), int(to)});
        }
        builder.AppendBand(int(y), int(y + 1), spans);
    }
    return builder.Finish();
}
