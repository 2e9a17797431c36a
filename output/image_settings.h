#pragma once
// Settings of the image layer that other layers set before pictures are
// written or read: the output format of window pictures and the JPEG
// reader's scale.

inline constexpr int kImageFormatBmp = 1;
inline constexpr int kImageFormatTiff = 2;
// The scale denominator that stands for "size only" (a negative request).
inline constexpr int kJpegSizeOnlyScale = 16;

struct Image_Layer_Settings {
  int outputFormat = kImageFormatBmp;  // kImageFormatBmp or kImageFormatTiff
  int jpegScale = 1;                   // JPEG scale denominator
  int sizeOnly = 0;                    // 1: a JPEG read gives its size (reduced picture)
};
extern Image_Layer_Settings Image_Settings;
