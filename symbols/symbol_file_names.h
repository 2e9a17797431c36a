#pragma once
// The current and the default symbol file names and the full path of the
// symbol file last opened (blank-padded).
#include "base/fixed_text.h"

struct Symbol_File_Names_Record {
  yv::FixedChars<256> current;
  yv::FixedChars<256> defaultName;
  yv::FixedChars<256> lastOpened;
};
extern Symbol_File_Names_Record Symbol_File_Names;
