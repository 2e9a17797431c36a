#pragma once
// The text settings saved per symbol file (font number 1..120): what a
// selection of that font restores, saved and read with the drawing.
#include "database/file_name_forms.h"

namespace yv {
inline constexpr int kSettingReals =
    20;  // angle cosine and sine, height, width ratio, ... and defaults
inline constexpr int kSettingWords =
    21;  // characters per font, grid rows, font number, justification, ...
inline constexpr int kSymbolFileSlots = names::kMaxSymbolFiles;
}  // namespace yv

struct Symbol_File_Settings_Slot {
  double reals[yv::kSettingReals];
  int words[yv::kSettingWords];
  int scaledHeight;  // 1: text heights are multiples of the base scale
  int styleWord;     // pen, line style and width packed as one style word
  double baseScale;  // the base scale when the slot was saved; 0 never saved
};

// Slots and loaded flags of font numbers 1..120 (index 0 unused).
struct Symbol_File_Settings_Record {
  Symbol_File_Settings_Slot slots[yv::kSymbolFileSlots + 1];
  int loaded[yv::kSymbolFileSlots + 1];  // 1 once the file was read in this run
};
extern Symbol_File_Settings_Record Symbol_File_Settings;

namespace yv {
// Every slot unsaved and every loaded flag 0 (a cleared drawing).
void clearSymbolFileSettings();
// The table entry whose name is name in its short symbol form, 0 when the
// drawing has no such symbol file. Nothing is added.
int findSymbolFile(const std::string& name);
}  // namespace yv
