#pragma once
// What the import keeps of a drawing's raster images and wipeouts: the
// image definitions found by the object scan, the frame display flags of
// the drawing's RASTERVARIABLES and WIPEOUTVARIABLES objects, and one clip
// row per IMAGE or WIPEOUT read (its boundary in drawing units).
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"

// One IMAGEDEF object: the picture file name as the drawing stores it (at
// most kImageNameBytes - 1 characters) and the object's handle.
inline constexpr std::size_t kImageNameBytes = 288;
struct Rdwg_Image_Definition {
  std::string file;
  adHandle handle = 0;
};

// One IMAGE or WIPEOUT read: whether its picture is loaded with a frame,
// its display properties (DXF 70, low byte), its point count and its
// boundary points as x, y pairs.
struct Rdwg_Clip_Row {
  int frameLoaded = 0;
  int display = 0;
  int count = 0;
  std::vector<double> points;  // 2 * count reals
};

struct Rdwg_Raster_State_Record {
  int objectsScanned = 0;  // the object scan ran in this import
  std::vector<Rdwg_Image_Definition> definitions;
  int imageFrames = 1;    // RASTERVARIABLES' frame display
  int wipeoutFrames = 1;  // WIPEOUTVARIABLES' frame display
  std::vector<Rdwg_Clip_Row> clipRows;
};
extern Rdwg_Raster_State_Record Rdwg_Raster_State;

// The object scan: once per import, the image definitions, both frame
// display flags and the layout records of the drawing's objects.
void rdwg_scan_objects();
// Room for n + 1 image definitions; "ALLOC ERROR!!!" when memory is short.
void rdwg_imagedef_grow(int n);
void rdwg_imagedef_free();
// A new clip row with room for n points, and the end of all rows.
void rdwg_clip_row_add(int n);
void rdwg_clip_rows_free();
