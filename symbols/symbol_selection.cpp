/*
 * Switches symbol files by copying text settings between the live Text_Settings and one slot per
 * font number. With 0 the live settings go into the current font's slot; with a font number that
 * slot is copied back and its symbol file loaded. A slot's baseScale doubles as its filled mark:
 * while it is 0 nothing is restored from the slot. Selecting a font does not save the outgoing
 * one, so a caller that wants those settings kept calls with 0 first.
 */
#include "symbols/symbol_selection.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/fixed_text.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "geometry/drawing_scale.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_file_settings.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kSelectedMessage = 1445;

// Where each setting sits in a slot.
enum Real {
  kCos,
  kSin,
  kHeight,
  kWidth,
  kSpacing,
  kSlant,
  kLineSpacing,
  kDefaultCos,
  kDefaultSin,
  kDefaultHeight,
  kDefaultLineSpacing,
  kPaletteScale
};
enum Word {
  kFlag1,
  kFlag2,
  kJustification,
  kFont,
  kHorizontal,
  kNewFont,
  kNewJustification,
  kNewFlag2
};

// The flags, justification, height, width, slant and spacing come from Get_Text_Settings, the rest
// straight from the live record. The font is a parameter because the same live values are also
// saved into slots of fonts that are not current.
void saveInto(Symbol_File_Settings_Slot& slot, int font) {
  int f1 = 0, f2 = 0, j = 0;
  double x = 0, y = 0, h = 0, w = 0, slant = 0, spacing = 0;
  Get_Text_Settings(f1, f2, j, x, y, h, w, slant, spacing);
  const Text_Settings_Record& t = Text_Settings;
  slot.reals[kCos] = t.cosine;
  slot.reals[kSin] = t.sine;
  slot.reals[kHeight] = h;
  slot.reals[kWidth] = w;
  slot.reals[kSpacing] = spacing;
  slot.reals[kSlant] = slant;
  slot.reals[kLineSpacing] = t.lineSpacing;
  slot.reals[kDefaultCos] = t.wanted.cosine;
  slot.reals[kDefaultSin] = t.wanted.sine;
  slot.reals[kDefaultHeight] = t.wanted.height;
  slot.reals[kDefaultLineSpacing] = t.wanted.lineSpacing;
  slot.reals[kPaletteScale] = t.paletteScale;
  slot.words[kFlag1] = f1;
  slot.words[kFlag2] = f2;
  slot.words[kJustification] = j;
  slot.words[kFont] = font;
  slot.words[kHorizontal] = t.horizontal;
  slot.words[kNewFont] = font;
  slot.words[kNewJustification] = t.wanted.justification;
  slot.words[kNewFlag2] = t.wanted.flag2;
  slot.scaledHeight = t.scaledHeight;
  // The scale that the saved height belongs to; restoreFrom compares it with the scale in force
  // later.
  slot.baseScale = Drawing_Scale_Common.baseScale;
}

void restoreFrom(Symbol_File_Settings_Slot& slot) {
  Text_Settings_Record& t = Text_Settings;
  t.lineSpacing = slot.reals[kLineSpacing];
  t.wanted.lineSpacing = slot.reals[kDefaultLineSpacing];
  t.wanted.height = slot.reals[kDefaultHeight];
  t.paletteScale = slot.reals[kPaletteScale];
  t.wanted.justification = slot.words[kNewJustification];
  t.wanted.flag2 = slot.words[kNewFlag2];
  t.scaledHeight = slot.scaledHeight;
  Set_Text_Params(slot.words[kFont], slot.words[kFlag1], slot.words[kFlag2],
                  slot.words[kJustification], slot.reals[kCos], slot.reals[kSin],
                  slot.reals[kHeight], slot.reals[kWidth], slot.reals[kSpacing],
                  slot.reals[kSlant]);
  Set_Text_Scale(slot.reals[kDefaultCos], slot.reals[kDefaultSin], 1);
  Set_Text_Scale(slot.reals[kCos], slot.reals[kSin], 0);
  // A drawing rescaled since the slot was saved rescales its text height once.
  const double now = Drawing_Scale_Common.baseScale;
  // A text height of 2.5 saved at base scale 50 and selected at 100 becomes 2.5 * 100 / 50 = 5,
  // for present and new texts alike. The slot then takes 100 as its scale, so selecting it again
  // leaves the height at 5. The test for 0 also guards the division.
  if (slot.baseScale != 0.0 && now != slot.baseScale) {
    const double height = yv::textHeight() * now / slot.baseScale;
    slot.reals[kHeight] = slot.reals[kDefaultHeight] = height;
    Set_Text_Height(height);
    t.wanted.height = height;
    slot.baseScale = now;
  }
}

}  // namespace

void Select_Symbol_File(int n) {
  const int font = std::abs(n);
  if (n == 0) {
    const int current = Text_Settings.fontNumber;
    if (current < 0 || current > yv::kSymbolFileSlots) return;
    const int count = std::min(Symbol_File_Table.count, yv::kSymbolFileSlots);
    for (int k = 1; k <= count; ++k) {
      Symbol_File_Settings_Slot& slot = Symbol_File_Settings.slots[k];
      // Besides the current font's slot, the empty ones are filled, so that a first switch to such
      // a font finds settings to restore. With three files, font 2 current and only slot 1 filled,
      // slots 2 and 3 are written and slot 1 stays.
      if (k == current || slot.baseScale == 0.0) saveInto(slot, k);
    }
    return;
  }
  // Font numbers name slots 1..120: any other is refused, never an index.
  if (font < 1 || font > yv::kSymbolFileSlots) return;
  std::string name;
  Get_Symbol_File_Name(font, name);
  Symbol_File_Names.current.set(std::string(yv::trimmedRight(name)));
  Symbol_File_Settings_Slot& slot = Symbol_File_Settings.slots[font];
  if (slot.baseScale != 0.0) restoreFrom(slot);
  int status = 0, number = 0;
  Load_Symbol_File(name, yv::kLoadEverything, status, number);
  // Set outside the restore, so the selected font becomes current even when its slot was empty.
  Text_Settings.fontNumber = font;
  // When the load reports number 0, new texts keep the font they had.
  if (number != 0) Text_Settings.wanted.font = number;
  Show_Message(kSelectedMessage);
}
