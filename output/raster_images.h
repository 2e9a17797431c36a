#pragma once
// Raster pictures of the drawing window and the start of a print job.
#include <string>

// Grabs the whole drawing area (mode 3, or -7 without a container slot in b)
// and writes it as the TIFF file; a grab mode word a below 0 (but -999)
// reduces it by the stretch factor. status 0 written.
void imgSaveWindowImage(int a, int b, const char* name, int& status, int mode);
// Loads the picture file (TIFF or BMP) and draws it into the drawing window:
// at its own size and centred, or fitted to the client area when it is more
// than 99 pixels wider or taller. status 0 shown, 2 when the file cannot be
// read as a picture, 1 when there is nowhere to draw it.
void imgShowImageFile(int& picture, int a, int b, const char* name, int& status);

// 1 while every drawing is also written out as a picture file.
extern int Image_Output_Switch;
// 1 when the next drawing is to be written out once more.
extern int Image_Once_Switch;

namespace yv {
// What the raster and print services were last asked (not built yet).
struct RasterLog {
  std::string name;
  int a = 0, b = 0, mode = 0, calls = 0;
};
RasterLog& rasterLog();
}  // namespace yv
