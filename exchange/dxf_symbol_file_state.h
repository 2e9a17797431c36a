#pragma once
// The engine's side of the import's symbol files: which font number each
// symbol file of the conversion side became.
#include "exchange/import_text_styles.h"

struct Dxf_Symbol_File_State_Record {
  int lastSeen = 0;  // the highest conversion-side number handed over
  int font[yv::text_styles::kMaxSymbolFiles + 1] = {};  // font number by that number
};
extern Dxf_Symbol_File_State_Record Dxf_Symbol_File_State;
