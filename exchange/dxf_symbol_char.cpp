// One-character symbols (blocks mapped to a symbol character) and texts
// converted in their style's symbol file.
#include <cmath>
#include <string>

#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "exchange/dxf_converters.h"
#include "exchange/dxf_import_state.h"
#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"
#include "symbols/symbol_files.h"
#include "symbols/symbol_strings.h"
#include "symbols/text_settings.h"

namespace sym = yv::symbol;

namespace {

constexpr double kSmallestHeight = 1e-20;
constexpr int kZeroHeightMessage = 1132;
constexpr int kCharacterSlotMode = 2, kStyleSlotMode = 0;
constexpr int kLocalAxesKept = 1;
constexpr int kCurrentAttributes = -1;
constexpr int kLoadWhenOther = 0;

// The symbol file of slot made current and loaded.
void loadSlot(int slot) {
  std::string name;
  Symbol_File_Name(slot, name);
  // A slot with a blank name leaves the loaded symbol file as it is.
  if (name.find_first_not_of(' ') == std::string::npos) return;
  int status = 0, number = 0;
  Load_Symbol_File(name, kLoadWhenOther, status, number);
}

}  // namespace

// Builds the symbol in two passes, since Change_Symbol_Record takes it by number: size, place and
// angles are stored first, then the record is loaded again for its ties, text, layer and style.
void Dxf_Symbol_Char(char character, double x, double y, double z, double width, double height,
                     double angle1, double angle2, double angle3) {
  int failed = 0, n = 0;
  New_Symbol_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.resetExtents(sym::kExtents);
  std::string& buffer = Dxf_Text_Buffer();
  buffer.assign(1, character);
  int slot = 0;
  Dxf_Symbol_File(kCharacterSlotMode, slot);
  if (slot < 1) slot = 1;
  // A height of zero would make the division below fail. Width 3 and height 2 give a factor of
  // 1.5; width 3 and height 0 give height 1 and factor 3.
  if (std::fabs(height) < kSmallestHeight) height = 1.0;
  const double widthFactor = width / height;
  r.setDbl(sym::kHeight, height);
  r.setDbl(sym::kPosition, x);
  // A double fills two words, hence the steps of 2.
  r.setDbl(sym::kPosition + 2, y);
  r.setDbl(sym::kPosition + 4, z);
  r.setDbl(sym::kWidthRatio, widthFactor);
  double a[3] = {angle1, angle2, angle3};
  Local_Axes_Angles(kLocalAxesKept, a[0], a[1], a[2]);
  for (int i = 0; i < 3; ++i) r.setDbl(sym::kAngles + 2 * i, a[i]);
  Put_Symbol(n);
  Change_Symbol_Record(n, slot, 0, 0, 0, 1.0, 0.0, height, widthFactor, Text_Settings.spacing, 0.0,
                       kCurrentAttributes, 0);
  // Loaded afresh so that the words set below go on top of what Change_Symbol_Record stored.
  Load_Symbol(n);
  Symbol_Record& s = Current.symbol.rec;
  // Tied to no point or owner. The rotation stays in the three angles, so the direction word is 0,
  // as for an unrotated text.
  s.w[sym::kTie1] = s.w[sym::kTie2] = 0;
  s.w[sym::kDirection] = 0;
  if (character == '\0') {
    // No character: nothing to draw, the record is given up.
    Prompt_Message(kZeroHeightMessage);
    s.w[sym::kCode] = 0;
  } else {
    Text_Buffers.text.set(buffer);
    int page = 0, offset = 0, ref = 0;
    Store_Text(1, page, offset);
    Pack_Text_Ref(ref, 1, page, offset);
    s.w[sym::kText] = ref;
  }
  s.w[sym::kLayer] = Current.attrLayerWord;
  // The rest of the layer word keeps the current attributes; the layer itself is the current one.
  Set_Layer_Field(s.w[sym::kLayer], Current_Layer());
  s.w[sym::kStyle] = Dxf_Style_Word();
  // A following text flagged as belonging to the last entity is tied to this number.
  Last_Entity = {n, yv::dxf_entity::kSymbol};
  Put_Symbol(n);
  // Works from the stored record, so it must follow Put_Symbol; a record given up keeps its reset
  // extents.
  if (s.w[sym::kCode] != 0) Dxf_Symbol_Extents(n);
}

void Dxf_Style_Text(int& status) {
  int slot = 0;
  Dxf_Symbol_File(kStyleSlotMode, slot);
  if (slot < 1) slot = 1;
  // The mode used above only finds the font number, so the file is loaded here.
  loadSlot(slot);
  double height = 0, widthFactor = 1, obliqueTangent = 0;
  rdwg_text_height_width(height, widthFactor, obliqueTangent);
  // Set before Dxf_Text, which takes its character spacing from Text_Settings.
  Set_Text_Params(slot, 0, 0, 0, 1.0, 0.0, height, widthFactor, Text_Settings.spacing,
                  obliqueTangent);
  int symbol = 0;
  Dxf_Text(status, symbol);
  status = 0;
}
