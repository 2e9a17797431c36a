#pragma once
// Raster pictures of the drawing window and the start of a print job.
#include <cstdint>
#include <string>

// What a window grab takes and writes: the slot (-1 a plain file), the
// private-word switch (1 words, -1 shrunk to 24 bits, 0 neither), the
// shrink factor, the rectangle of the drawing area (from its top-left
// corner) and the picture's size, depth and number of private words.
struct Window_Grab {
  int slot = -1;
  int privateSwitch = 0;
  int factor = 1;
  int left = 0, top = 0, width = 0, height = 0;
  int bitsPerSample = 8, samples = 3;
  int words = 0;
};
// The grab of the mode word and area kind (3 and -7 the whole area, -7 with
// x1 the container slot; others the rectangle, y counted from the bottom)
// on a drawing area of that size and colour depth.
Window_Grab imgWindowGrab(int modeWord, int area, int x1, int y1, int x2, int y2, int areaWidth,
                          int areaHeight, int colourDepth, int stretchFactor);
// Grabs the drawing area or a rectangle of it and writes it as a TIFF file
// or container slot: a mode word n of 1 or more writes the first n of the
// words as the private word block; a negative one other than -999 shrinks
// the picture by the stretch factor and writes 24 bits. 0 written, 1 not.
int imgSaveWindowImage(int modeWord, const std::int32_t* words, const char* name, int area, int x1,
                       int y1, int x2, int y2);
// The whole drawing area as it is shown, written as a BMP file; 0 written,
// 1 not.
int imgSaveWindowBitmap(const char* name);
// The bridge's form: a the mode word, b the container slot of area kind
// -7 (0 and below: a file of its own), mode the area kind. status 0
// written.
void imgSaveWindowImage(int a, int b, const char* name, int& status, int mode);
// Loads the picture file and draws it into the drawing window (a of 1 or
// more hands the picture's private words to the shaded view):
// at its own size and centred, or fitted to the client area when it is more
// than 99 pixels wider or taller. status 0 shown, 2 when the file cannot be
// read as a picture, 1 when there is nowhere to draw it.
void imgShowImageFile(int& picture, int a, int b, const char* name, int& status);

// 1 while every drawing is also written out as a picture file.
extern int Image_Output_Switch;
// 1 when the next drawing is to be written out once more.
extern int Image_Once_Switch;

namespace yv {
// What the bridge last asked of the grab and the picture display.
struct RasterLog {
  std::string name;
  int a = 0, b = 0, mode = 0, calls = 0;
};
RasterLog& rasterLog();
}  // namespace yv
