/*
 * Runs a pick loop that writes attribute values beside each picked entity. Each pass scales the
 * height to the drawing, sets up the symbol file and text parameters, then hands the entity over
 * for its texts; only the pick status ends the loop.
 */
#include "display/attribute_text_picks.h"

#include <string>

#include "attributes/attribute_display.h"
#include "base/fixed_text.h"
#include "console/output_areas.h"
#include "database/journal.h"
#include "geometry/drawing_scale.h"
#include "symbols/symbol_drawing.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "symbols/text_settings.h"

namespace {

constexpr int kPicked = 1;

// The current symbol file made current with the text height, for the
// attribute texts.
void labelText(double size) {
  Text_Settings_Record& t = Text_Settings;
  const int font = t.fontNumber > 0 ? t.fontNumber : t.wanted.font;
  std::string name;
  Symbol_File_Name(font, name);
  // A font number without a file name falls back on the current symbol file; with neither, nothing
  // is loaded and just the text parameters are set.
  if (yv::usedText(name).empty()) name = Symbol_File_Names.current.str();
  int failed = 0, number = 0;
  if (!yv::usedText(name).empty()) Load_Symbol_File(name, 0, failed, number);
  Set_Text_Params(font, t.flag1, t.flag2, t.justification, t.cosine, t.sine, size, t.widthRatio,
                  t.spacing, t.slant);
}

}  // namespace

void Show_Picked_Attribute_Texts(int kind, int store, double height) {
  for (;;) {
    int n = 0, status = 0;
    Pick_NGA_Entity(kind, n, status);
    if (status > kPicked) return;
    Rubber_Band_Off();
    const double size = height * Drawing_Scale_Common.drawingScale;
    labelText(size);
    // Comes before the texts are made, so that they fall into this pick's own undo step.
    if (store != 0) Journal_Step(0);
    int interrupt = 0;
    Show_Entity_NGA_Text(store, kind, n, size, interrupt);
  }
}
