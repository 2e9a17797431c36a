#pragma once
// The import's colour map (Dxf_Pen_Map, import_settings.h): filled from
// [MapColorsIn] or [MapPensIn] of dxf.ini.
#include <string>

#include "exchange/import_settings.h"

// Every entry's width 25; colour index modulo 64, or the [MapColorsIn]
// values when dxf.ini has them.
void Map_Colors_In(Dxf_Pen_Map_Record& map);
// Every entry pen 1 and width 25, or the [MapPensIn] values.
void Map_Pens_In(Dxf_Pen_Map_Record& map);

namespace yv::dxf_maps {
// One [MapColorsIn] value, key k: up to 16 numbers "%d,%d,..." for the
// entries k to k + 15; an entry without its number takes its index modulo
// 64. Gives how many numbers were read.
int applyColoursValue(int k, const std::string& value, Dxf_Pen_Map_Record& map);
// One [MapPensIn] value for colour n: "pen,width index"; a width index of
// 0 to 12 gives the width of the width table, another keeps 25.
void applyPensValue(int n, const std::string& value, Dxf_Pen_Map_Record& map);
}  // namespace yv::dxf_maps
