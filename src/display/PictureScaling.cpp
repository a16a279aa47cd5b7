/*
 * Scales a 24-bit bitmap one axis at a time. AxisTaps works out, for each destination column or
 * row, which source positions feed it and with what weights. ScalePicture then blends the weighted
 * source rows into one float row, and blends that row across into output bytes.
 */
#include "PictureScaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// One destination position's sources: `count` taps from `first` in Axis::sources/weights.
struct TapSpan {
    int first = 0;
    int count = 0;
};

// The taps of one axis. Source position s covers [s * destLength, (s + 1) * destLength) and
// destination position d covers [d * sourceLength, (d + 1) * sourceLength) on a common
// scale; when shrinking, each source weighs its overlap with the destination position.
struct AxisTaps {
    std::vector<TapSpan> spans;
    std::vector<int> sources;
    std::vector<float> weights;

    AxisTaps(int sourceLength, int destLength) {
        spans.resize(static_cast<std::size_t>(destLength));
        // 64-bit arithmetic keeps d * sl and s * dl from overflowing on large sizes.
        const std::int64_t sl = sourceLength;
        const std::int64_t dl = destLength;
        for (std::int64_t d = 0; d < dl; ++d) {
            TapSpan& span = spans[static_cast<std::size_t>(d)];
            span.first = static_cast<int>(sources.size());
            // When the axis grows or keeps its length, each position takes one tap: the source
            // under the destination centre, with weight 1. From source 2 to dest 4, d=1 gives
            // (3*2)/8 = 0 and d=2 gives 10/8 = 1.
            if (dl >= sl) {
                sources.push_back(static_cast<int>(((2 * d + 1) * sl) / (2 * dl)));
                weights.push_back(1.0f);
            } else {
                // When the axis shrinks, each weight is the overlap divided by sl, so the weights
                // of one position sum to 1. From 3 to 2, d=0 covers [0,3), which takes source 0 at
                // 2/3 and source 1 at 1/3.
                const std::int64_t begin = d * sl;
                const std::int64_t end = begin + sl;
                for (std::int64_t s = begin / dl; s * dl < end && s < sl; ++s) {
                    const std::int64_t overlap = std::min(end, (s + 1) * dl) - std::max(begin, s * dl);
                    if (overlap <= 0) continue;
                    sources.push_back(static_cast<int>(s));
                    weights.push_back(static_cast<float>(overlap) / static_cast<float>(sl));
                }
            }
            span.count = static_cast<int>(sources.size()) - span.first;
        }
    }
};

std::uint8_t ToByte(float v) {
    // Rounds to the nearest value and clamps to 0..255.
    const float r = v + 0.5f;
    return r <= 0.0f ? 0 : r >= 255.0f ? 255 : static_cast<std::uint8_t>(r);
}

}  // namespace

Bitmap ScalePicture(const Bitmap& from, int width, int height) {
    if (from.IsEmpty()) return {};
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int sw = from.Width();
    Bitmap out(width, height);
    const AxisTaps across(sw, width);
    const AxisTaps down(from.Height(), height);
    // Holds sw * 3 floats, one for each channel byte of a source row, in the row's own byte order.
    std::vector<float> column(static_cast<std::size_t>(sw) * 3);
    for (int y = 0; y < height; ++y) {
        // Down: one row of averaged source pixels.
        const TapSpan vs = down.spans[static_cast<std::size_t>(y)];
        // Cleared for every destination row because the down taps accumulate into it.
        std::fill(column.begin(), column.end(), 0.0f);
        for (int t = vs.first; t < vs.first + vs.count; ++t) {
            const std::uint8_t* src = from.Row(down.sources[static_cast<std::size_t>(t)]);
            const float w = down.weights[static_cast<std::size_t>(t)];
            float* acc = column.data();
            for (std::size_t i = 0, n = column.size(); i < n; ++i) acc[i] += w * static_cast<float>(src[i]);
        }
        // Across.
        std::uint8_t* dst = out.Row(y);
        for (int x = 0; x < width; ++x) {
            const TapSpan hs = across.spans[static_cast<std::size_t>(x)];
            float b = 0, g = 0, r = 0;
            for (int t = hs.first; t < hs.first + hs.count; ++t) {
                // Each across tap points at one pixel of the blended row, three floats apart.
                const float* p = column.data() + static_cast<std::size_t>(across.sources[static_cast<std::size_t>(t)]) * 3;
                const float w = across.weights[static_cast<std::size_t>(t)];
                b += w * p[0];
                g += w * p[1];
                r += w * p[2];
            }
            dst[0] = ToByte(b);
            dst[1] = ToByte(g);
            dst[2] = ToByte(r);
            dst += 3;
        }
    }
    return out;
}
