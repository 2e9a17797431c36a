#pragma once
// The sizes Re-Size Bitmap gives a bitmap symbol, apart for their tests.

namespace yv::bitmap_resize {
inline constexpr int kSizeTitle = 1283;
inline constexpr int kSizeLabels[4] = {1802, 2965, 2966, 3546};
inline constexpr int kDragTitle = 2188;
inline constexpr int kDragLabels[2] = {3557, 3549};  // keep the ratio, the insertion point
inline constexpr double kFactorIgnored = 0.001;
// Rubber rectangles of the drag: free, the ratio kept about the centre,
// the ratio kept from the insertion point.
inline constexpr int kFreeDrag = 8, kCentredDrag = 9, kFromPointDrag = 10;
}  // namespace yv::bitmap_resize

// The new width and height from the size dialog's values: a factor that
// differs from 1 by more than 0.001 scales both; else a new width alone or
// a new height alone keeps the height-to-width ratio, both set both.
void Resized_Bitmap_Size(double factor, double typedWidth, double typedHeight, double& width,
                         double& height);
// The rubber rectangle kind of a drag with the two choices of its dialog.
int Bitmap_Drag_Kind(bool keepRatio, bool keepPoint);
