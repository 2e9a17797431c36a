// Stand-in for the drawing layer's surface until it is in the tree; removed
// once platform/gdi/surface.h exists on main.
#pragma once

#if __has_include("platform/gdi/surface.h")
#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"
#else
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace pl {

// Provides plain geometry, colour conversion and an in-memory pixel image, compiled only when the
// drawing layer's own header is not found. A surface stores its pixels row by row in one vector,
// with pixel (x, y) at y * width + x. Callers either go through the bounds-checked pixel calls or
// take row pointers and the vector itself for bulk work. Colours and pixels are both 32-bit
// integers but order their channels differently, so values pass through the conversion functions
// between the two.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Half-open: right and bottom lie outside, so {0, 0, 10, 5} contains (9, 4) but not (10, 4).
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect intersect(const Rect& o) const {
        Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
               std::min(bottom, o.bottom)};
        // Rectangles that don't overlap all give the same zero rectangle: {0, 0, 10, 10} with {20,
        // 0, 30, 10} has left 20 and right 10, which counts as empty.
        return r.empty() ? Rect{} : r;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

using Colour = std::uint32_t;
// Red sits in the lowest byte: rgb(255, 128, 0) is 0x0080FF. Channels are masked, not clamped, so
// 256 becomes 0.
constexpr Colour rgb(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
using Pixel = std::uint32_t;
// Swaps red and blue, as a pixel keeps blue lowest: 0x0080FF becomes 0xFF8000.
constexpr Pixel pixelOf(Colour c) {
    return static_cast<Pixel>((redOf(c) << 16) | (greenOf(c) << 8) | blueOf(c));
}
constexpr Colour colourOf(Pixel p) {
    return rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF));
}

class Surface {
public:
    Surface() = default;
    // Negative sizes become 0. The pixel count reads width_ and height_, so both must stay
    // declared before pixels_.
    Surface(int width, int height, Pixel fill = 0)
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          pixels_(static_cast<std::size_t>(width_) * height_, fill) {}
    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }
    // Outside the surface this gives 0, which a pixel inside can hold too.
    Pixel pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    void setPixel(int x, int y, Pixel p) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        pixels_[static_cast<std::size_t>(y) * width_ + x] = p;
    }
    // Does no range check: y must be within the height. The pointer lasts until the next resize,
    // which replaces the storage.
    Pixel* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Pixel* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::vector<Pixel>& pixels() { return pixels_; }
    const std::vector<Pixel>& pixels() const { return pixels_; }
    void fill(Pixel p) { std::fill(pixels_.begin(), pixels_.end(), p); }
    // Keeps the overlapping top-left part: going from 4x3 to 6x2 keeps four columns of two rows
    // and fills columns 4 and 5.
    void resize(int width, int height, Pixel fill = 0) {
        width = std::max(width, 0);
        height = std::max(height, 0);
        std::vector<Pixel> next(static_cast<std::size_t>(width) * height, fill);
        const int w = std::min(width, width_);
        const int h = std::min(height, height_);
        for (int y = 0; y < h; ++y)
            std::copy_n(row(y), w, next.data() + static_cast<std::size_t>(y) * width);
        // The size changes only after the copy, because row() steps by the old width_.
        width_ = width;
        height_ = height;
        pixels_ = std::move(next);
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

using SurfacePtr = std::shared_ptr<Surface>;
inline SurfacePtr makeSurface(int width, int height, Pixel fill = 0) {
    return std::make_shared<Surface>(width, height, fill);
}

}  // namespace pl
#endif
