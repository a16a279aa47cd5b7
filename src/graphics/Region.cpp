/*
 * Implements the region operations on the banded form. CombineRegions sweeps down the bands of
 * both regions, and for each stretch of rows CombineSpans sweeps across the spans of both bands,
 * keeping columns by the operation's four-bit rule. The resulting bands go in order to a
 * RegionBuilder, which drops empty bands and merges equal neighbours, so every result is already
 * in the one canonical form. UnionOfRects builds on CombineRegions, and the queries read the band
 * and span lists directly.
 */
#include "Region.h"

#include "RegionBuilder.h"

#include <algorithm>
#include <climits>

namespace {

// Each operation is a rule over (in the first region, in the second region): bit
// (inFirst * 2 + inSecond) of the rule says whether such a pixel is kept. No rule keeps a
// pixel that is in neither region, so the sweep may skip such stretches.
constexpr unsigned RuleOf(RegionOp op) {
    // Example: Difference is 0b0100, so only bit 2 is set, which is inFirst = 1 and inSecond = 0.
    switch (op) {
        case RegionOp::Union: return 0b1110;
        case RegionOp::Intersect: return 0b1000;
        case RegionOp::Xor: return 0b0110;
        case RegionOp::Difference: return 0b0100;
    }
    // An out-of-range enum value gets rule 0, which keeps no pixel.
    return 0;
}

constexpr bool Keeps(unsigned rule, bool inFirst, bool inSecond) {
    return ((rule >> ((inFirst ? 2 : 0) + (inSecond ? 1 : 0))) & 1u) != 0;
}

using Span = Region::Span;

// Merges two sorted span lists of one band under `rule` into `out` (cleared first); the
// result is sorted, with touching pieces joined.
void CombineSpans(std::span<const Span> a, std::span<const Span> b, unsigned rule,
                  std::vector<Span>& out) {
    out.clear();
    std::size_t i = 0;
    std::size_t j = 0;
    // Starting at INT_MIN, the first step covers nothing and only moves x to the leftmost span
    // edge of either list.
    int x = INT_MIN;
    while (i < a.size() || j < b.size()) {
        while (i < a.size() && a[i].Right <= x) ++i;
        while (j < b.size() && b[j].Right <= x) ++j;
        if (i == a.size() && j == b.size()) break;
        const bool inA = i < a.size() && a[i].Left <= x;
        const bool inB = j < b.size() && b[j].Left <= x;
        const int nextA = i < a.size() ? (inA ? a[i].Right : a[i].Left) : INT_MAX;
        const int nextB = j < b.size() ? (inB ? b[j].Right : b[j].Left) : INT_MAX;
        const int next = std::min(nextA, nextB);
        // Trace with a = [0,4) and b = [2,6) under Union: pieces [0,2), [2,4) and [4,6) are each
        // kept and joined into [0,6). Under Intersect, only [2,4) is kept.
        if ((inA || inB) && Keeps(rule, inA, inB)) {
            // Joining pieces that touch keeps the result's spans non-touching, as the invariants
            // require.
            if (!out.empty() && out.back().Right == x)
                out.back().Right = next;
            else
                out.push_back({x, next});
        }
        x = next;
    }
}

}  // namespace

Region::Region(const TRect& rect) {
    if (IsRectEmpty(rect)) return;
    bands_.push_back({rect.Top, rect.Bottom, 0, 1});
    spans_.push_back({rect.Left, rect.Right});
}

TRect Region::Bounds() const {
    if (bands_.empty()) return kEmptyRect;
    // Bands are sorted, so the top comes from the first band and the bottom from the last. Spans
    // are sorted within a band, so each band's extent is its first span's Left and its last span's
    // Right.
    TRect r{INT_MAX, bands_.front().Top, INT_MIN, bands_.back().Bottom};
    for (const Band& band : bands_) {
        r.Left = std::min(r.Left, spans_[band.FirstSpan].Left);
        r.Right = std::max(r.Right, spans_[band.FirstSpan + band.SpanCount - 1].Right);
    }
    return r;
}

bool Region::Contains(int x, int y) const {
    // This finds the first band whose Bottom exceeds y. Because bands are sorted and disjoint, y
    // lies in that band only if it is not above its Top.
    const auto band = std::upper_bound(bands_.begin(), bands_.end(), y,
                                       [](int value, const Band& b) { return value < b.Bottom; });
    if (band == bands_.end() || y < band->Top) return false;
    const auto spans = SpansOf(*band);
    const auto span = std::upper_bound(spans.begin(), spans.end(), x,
                                       [](int value, const Span& s) { return value < s.Right; });
    return span != spans.end() && x >= span->Left;
}

bool Region::IsValid() const {
    std::uint32_t nextSpan = 0;
    for (std::size_t k = 0; k < bands_.size(); ++k) {
        const Band& band = bands_[k];
        // Spans must sit contiguously in band order, so each FirstSpan equals the running total of
        // the earlier counts.
        if (band.Top >= band.Bottom || band.SpanCount == 0 || band.FirstSpan != nextSpan) return false;
        nextSpan += band.SpanCount;
        if (nextSpan > spans_.size()) return false;
        for (std::uint32_t s = band.FirstSpan; s < nextSpan; ++s) {
            if (spans_[s].Left >= spans_[s].Right) return false;
            if (s > band.FirstSpan && spans_[s - 1].Right >= spans_[s].Left) return false;
        }
        if (k > 0) {
            const Band& above = bands_[k - 1];
            if (above.Bottom > band.Top) return false;
            // Touching bands with equal spans would give a second form of the same set of pixels.
            if (above.Bottom == band.Top && std::equal(SpansOf(above).begin(), SpansOf(above).end(),
                                                       SpansOf(band).begin(), SpansOf(band).end()))
                return false;
        }
    }
    return nextSpan == spans_.size();
}

bool operator==(const Region& a, const Region& b) {
    // FirstSpan follows from the counts, so it is not compared. The canonical form makes equal
    // pixel sets compare equal here.
    if (a.bands_.size() != b.bands_.size() || a.spans_ != b.spans_) return false;
    for (std::size_t k = 0; k < a.bands_.size(); ++k)
        if (a.bands_[k].Top != b.bands_[k].Top || a.bands_[k].Bottom != b.bands_[k].Bottom ||
            a.bands_[k].SpanCount != b.bands_[k].SpanCount)
            return false;
    return true;
}

Region CombineRegions(const Region& a, const Region& b, RegionOp op) {
    const unsigned rule = RuleOf(op);
    const auto bandsA = a.Bands();
    const auto bandsB = b.Bands();
    RegionBuilder builder;
    std::vector<Span> spans;
    std::size_t i = 0;
    std::size_t j = 0;
    int y = INT_MIN;
    // Invariant: every row above y is done. Each step takes the stretch of rows from y down to
    // the next band edge of either region, where both regions keep the same spans.
    while (i < bandsA.size() || j < bandsB.size()) {
        while (i < bandsA.size() && bandsA[i].Bottom <= y) ++i;
        while (j < bandsB.size() && bandsB[j].Bottom <= y) ++j;
        if (i == bandsA.size() && j == bandsB.size()) break;
        const bool inA = i < bandsA.size() && bandsA[i].Top <= y;
        const bool inB = j < bandsB.size() && bandsB[j].Top <= y;
        const int nextA = i < bandsA.size() ? (inA ? bandsA[i].Bottom : bandsA[i].Top) : INT_MAX;
        const int nextB = j < bandsB.size() ? (inB ? bandsB[j].Bottom : bandsB[j].Top) : INT_MAX;
        const int next = std::min(nextA, nextB);
        // Rows in neither region are skipped, since no rule keeps them. A band whose combined
        // spans are empty is dropped by the builder.
        if (inA || inB) {
            CombineSpans(inA ? a.SpansOf(bandsA[i]) : std::span<const Span>(),
                         inB ? b.SpansOf(bandsB[j]) : std::span<const Span>(), rule, spans);
            builder.AppendBand(y, next, spans);
        }
        y = next;
    }
    return builder.Finish();
}

Region UnionOfRects(std::span<const TRect> rects) {
    std::vector<Region> level;
    level.reserve(rects.size());
    for (const TRect& r : rects)
        if (!IsRectEmpty(r)) level.emplace_back(r);
    if (level.empty()) return {};
    // Each pass halves the list by pairwise unions, carrying an odd last region over: for example,
    // 5 regions become 3, then 2, then 1.
    while (level.size() > 1) {
        std::size_t out = 0;
        for (std::size_t k = 0; k + 1 < level.size(); k += 2)
            level[out++] = CombineRegions(level[k], level[k + 1], RegionOp::Union);
        if (level.size() % 2 == 1) level[out++] = std::move(level.back());
        level.resize(out);
    }
    return std::move(level.front());
}
