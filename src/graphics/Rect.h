#pragma once
// Points and half-open rectangles: a rectangle holds the columns Left..Right-1 and the rows
// Top..Bottom-1. A rectangle with Right <= Left or Bottom <= Top holds no pixel; kEmptyRect is
// the one form every helper returns for "nothing".

struct TPoint {
    int X = 0;
    int Y = 0;
    friend constexpr bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend constexpr bool operator==(const TRect&, const TRect&) = default;
};

inline constexpr TRect kEmptyRect{0, 0, 0, 0};

// Right minus left and bottom minus top; negative for an inverted rectangle.
[[nodiscard]] constexpr int RectWidth(const TRect& r) { return r.Right - r.Left; }
[[nodiscard]] constexpr int RectHeight(const TRect& r) { return r.Bottom - r.Top; }

[[nodiscard]] constexpr bool IsRectEmpty(const TRect& r) {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// The common part of two rectangles; kEmptyRect when they share no pixel.
[[nodiscard]] constexpr TRect IntersectRects(const TRect& a, const TRect& b) {
    const TRect r{a.Left > b.Left ? a.Left : b.Left, a.Top > b.Top ? a.Top : b.Top,
                  a.Right < b.Right ? a.Right : b.Right, a.Bottom < b.Bottom ? a.Bottom : b.Bottom};
    return IsRectEmpty(r) ? kEmptyRect : r;
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
[[nodiscard]] constexpr TRect BoundingUnion(const TRect& a, const TRect& b) {
    if (IsRectEmpty(a)) return IsRectEmpty(b) ? kEmptyRect : b;
    if (IsRectEmpty(b)) return a;
    return {a.Left < b.Left ? a.Left : b.Left, a.Top < b.Top ? a.Top : b.Top, a.Right > b.Right ? a.Right : b.Right,
            a.Bottom > b.Bottom ? a.Bottom : b.Bottom};
}

[[nodiscard]] constexpr TRect OffsetRect(const TRect& r, int dx, int dy) {
    return {r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

[[nodiscard]] constexpr bool RectContains(const TRect& r, int x, int y) {
    return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
}
