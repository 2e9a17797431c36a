#pragma once
// The names of the current drawing: the drawing store path, the drawing file
// name (blank when none), the drawing's name in the store and a further name.
#include "base/fixed_text.h"

struct Current_Drawing_Names_Record {
  yv::FixedChars<256> storePath;
  yv::FixedChars<256> fileName;
  yv::FixedChars<32> nameInStore;
  yv::FixedChars<256> further;
};
extern Current_Drawing_Names_Record Current_Drawing_Names;
