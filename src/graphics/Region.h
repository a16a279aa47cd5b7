#pragma once
// A region: a set of pixels kept as horizontal bands, each band a run of rows with the same
// spans (half-open column ranges). Invariants, checked by IsValid():
//   - bands are non-empty, sorted top to bottom and do not overlap;
//   - two bands that touch vertically differ in their spans (equal neighbours are merged);
//   - every band has at least one span; spans are non-empty, sorted left to right, and
//     neither overlap nor touch (touching spans are merged).
// So each set of pixels has exactly one form, and two regions are equal when their bands are.
// Regions may reach outside any bitmap; drawing through one clips to the bitmap.
#include "Rect.h"

#include <cstdint>
#include <span>
#include <vector>

enum class RegionOp {
    Union,       // pixels in either
    Intersect,   // pixels in both
    Xor,         // pixels in exactly one
    Difference,  // pixels in the first and not in the second
};

class Region {
public:
    struct Span {
        int Left = 0;
        int Right = 0;
        friend constexpr bool operator==(const Span&, const Span&) = default;
    };
    struct Band {
        int Top = 0;
        int Bottom = 0;
        std::uint32_t FirstSpan = 0;  // index into the region's span list
        std::uint32_t SpanCount = 0;
    };

    Region() = default;
    // The pixels of `rect`; empty when the rectangle is empty.
    explicit Region(const TRect& rect);

    [[nodiscard]] bool IsEmpty() const { return bands_.empty(); }
    // The smallest rectangle holding every pixel; kEmptyRect for an empty region.
    [[nodiscard]] TRect Bounds() const;
    [[nodiscard]] bool Contains(int x, int y) const;
    [[nodiscard]] std::span<const Band> Bands() const { return bands_; }
    [[nodiscard]] std::span<const Span> SpansOf(const Band& band) const {
        return std::span<const Span>(spans_).subspan(band.FirstSpan, band.SpanCount);
    }
    [[nodiscard]] std::size_t SpanCount() const { return spans_.size(); }
    // The invariants listed above; asserted after every operation in debug builds.
    [[nodiscard]] bool IsValid() const;

    friend bool operator==(const Region& a, const Region& b);

private:
    friend class RegionBuilder;
    std::vector<Band> bands_;
    std::vector<Span> spans_;
};

// The one engine behind union, intersection, exclusive-or and difference: a sweep over the
// bands of both regions that keeps, in each band, the columns the operation's rule selects.
[[nodiscard]] Region CombineRegions(const Region& a, const Region& b, RegionOp op);

// The union of many rectangles, built by pairwise unions in a balanced tree so that a few
// hundred rectangles cost about as much as a few merges of the whole. Empty rectangles add
// nothing.
[[nodiscard]] Region UnionOfRects(std::span<const TRect> rects);

// A rectangle whose corners are rounded by quarter ellipses ellipseWidth wide and
// ellipseHeight tall. An ellipse larger than the rectangle in a direction is limited to the
// rectangle's size there, so that side becomes one half-ellipse; an inverted rectangle is
// turned the right way round. A pixel belongs to the region when its centre lies inside the
// outline or on it. Coordinates are limited to +-2^24.
[[nodiscard]] Region RoundRectRegion(int left, int top, int right, int bottom, int ellipseWidth,
                                     int ellipseHeight);

// The polygon through `points`, closed back to the first point, filled by the winding rule
// (non-zero): a pixel belongs to it when the outline winds around the pixel's centre. A centre
// lying exactly on the outline counts as inside on a left-hand edge and outside on a
// right-hand one, so polygons sharing an edge do not overlap. Fewer than three points cover
// nothing. Coordinates are limited to +-2^24.
[[nodiscard]] Region PolygonRegion(std::span<const TPoint> points);
