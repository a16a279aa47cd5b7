#pragma once
// Builds a region band by band from the top down; used by the region operations and the shape
// constructors only. Bands must be appended in order and must not overlap; a band without
// spans is dropped, and a band that continues the previous one with the same spans extends it,
// so the result meets the region invariants as long as each band's spans are sorted, non-empty
// and non-touching.
#include "Region.h"

#include <cassert>
#include <span>

class RegionBuilder {
public:
    void AppendBand(int top, int bottom, std::span<const Region::Span> spans) {
        if (spans.empty() || bottom <= top) return;
        if (!region_.bands_.empty()) {
            Region::Band& last = region_.bands_.back();
            assert(last.Bottom <= top);
            if (last.Bottom == top && SameSpans(last, spans)) {
                last.Bottom = bottom;
                return;
            }
        }
        region_.bands_.push_back({top, bottom, static_cast<std::uint32_t>(region_.spans_.size()),
                                  static_cast<std::uint32_t>(spans.size())});
        region_.spans_.insert(region_.spans_.end(), spans.begin(), spans.end());
    }

    [[nodiscard]] Region Finish() {
        assert(region_.IsValid());
        return std::move(region_);
    }

private:
    [[nodiscard]] bool SameSpans(const Region::Band& band, std::span<const Region::Span> spans) const {
        if (band.SpanCount != spans.size()) return false;
        for (std::size_t i = 0; i < spans.size(); ++i)
            if (!(region_.spans_[band.FirstSpan + i] == spans[i])) return false;
        return true;
    }

    Region region_;
};
