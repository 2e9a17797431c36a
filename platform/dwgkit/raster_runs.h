#pragma once
// The values of an IMAGE or a WIPEOUT (both raster-image entities) as a
// run: its place and pixel vectors, its definition and its clip boundary
// as the record's groups give it.
#include <cstdint>
#include <vector>

#include "platform/dwgkit/dwgkit.h"

namespace pl {

struct adRasterRun {
  adPoint insertion;                             // 10/20/30
  adPoint uvector, vvector;                      // 11/21/31 and 12/22/32: one pixel along and up
  double width = 0, height = 0;                  // 13/23: the size in pixels
  adHandle imagedef = 0;                         // 340 (0 for a wipeout)
  int display = 0;                               // 70: display properties
  int clipping = 0;                              // 280: clipping on
  int brightness = 50, contrast = 50, fade = 0;  // 281, 282, 283
  int cliptype = 0;                              // 71: 1 rectangle, 2 polygon
  std::int32_t declaredvertices = 0;             // 91 as written
  std::vector<adPoint> clip;                     // 14/24, in pixel coordinates
};
// False (run emptied) when the record is neither an IMAGE's nor a WIPEOUT's.
bool adRasterGet(const adenhd& header, const adEntityRecord& record, adRasterRun* run);

}  // namespace pl
