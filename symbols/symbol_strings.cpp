/*
 * Creates a text in stages: New_Symbol_Record reserves a bare record, Change_Symbol_Record packs
 * the settings into it and journals it, and Add_Symbol_String runs both before cutting the gap,
 * asking for attributes and drawing. The stages share the working record, the text work buffer,
 * Text_Settings and a pending Symbol_Copy_Offset. Both record stages use that offset and the
 * second clears it, so their order matters.
 */
#include "symbols/symbol_strings.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "base/engine_reset.h"
#include "console/pen_settings.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "display/entity_drawing.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"
#include "symbols/symbol_attributes.h"
#include "symbols/symbol_copy_offset.h"
#include "symbols/symbol_file_names.h"
#include "symbols/symbol_files.h"
#include "symbols/text_frames.h"
#include "symbols/text_settings.h"

YV_ENGINE_RECORD(Text_Gap_Settings_Record, Text_Gap_Settings);

namespace {
namespace sym = yv::symbol;
using namespace yv::symbol_string;

constexpr int kJournalBefore = 2, kJournalChanged = 3, kJournalNew = 0;

// The sign is ignored: -998 is as special as 998.
bool isSpecial(int code) {
  const int m = std::abs(code);
  return m >= kSpecialFirst && m <= kSpecialLast;
}

}  // namespace

void New_Symbol_Record(int& n, int length, double x, double y, double z) {
  int failed = 0;
  n = 0;
  New_Symbol_Numbers(1, failed, n);
  if (failed != 0 || n <= 0) {
    n = 0;
    return;
  }
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  r.zero(0, sym::kWords);
  r.setDbl(sym::kPosition, x);
  r.setDbl(sym::kPosition + 2, y);
  r.setDbl(sym::kPosition + 4, z);
  r.resetExtents(sym::kExtents);
  double a[3] = {0.0, 0.0, 0.0};
  Local_Axes_Angles(0, a[0], a[1], a[2]);
  // The offset stays active here, because Change_Symbol_Record still needs its height scale.
  if (Symbol_Copy_Offset.active != 0)
    for (int i = 0; i < 3; ++i) a[i] += Symbol_Copy_Offset.angles[i];
  for (int i = 0; i < 3; ++i) r.setDbl(sym::kAngles + 2 * i, a[i]);
  // A length of 600 stores 511 characters; 0 or less leaves the text word at the 0 set by the
  // clearing above.
  const int stored = std::clamp(length, 0, kMaxStoredText);
  if (stored > 0) {
    int page = 0, offset = 0, ref = 0;
    Store_Text(stored, page, offset);
    Pack_Text_Ref(ref, stored, page, offset);
    r.w[sym::kText] = ref;
  }
  Put_Symbol(n);
}

void Change_Symbol_Record(int n, int font, int flag1, int flag2, int justification, double cosine,
                          double sine, double height, double widthRatio, double spacing,
                          double slant, int attribute, int toggle) {
  const int number = std::abs(n);
  Load_Symbol(number);
  // The before image must be journalled while the working record is still unchanged.
  if (n < 0) Put_Symbol_J(number, kJournalBefore);
  Symbol_Record& r = Current.symbol.rec;
  if (toggle != 0) r.w[sym::kTie2] = r.w[sym::kTie2] == kBoundaryWord ? 0 : kBoundaryWord;
  r.resetExtents(sym::kExtents);
  const int present = r.w[sym::kCode];
  const bool plain = !isSpecial(present);
  // The settings are decimal fields: justification 7, flag1 1 and flag2 0 give 710, or 10710 once
  // the scaled-height mark is added below. A special symbol keeps its code, and the font is not
  // packed into it.
  int code = plain ? justification * 100 + flag1 * 10 + flag2 : present;
  if (isSpecial(code)) {
    r.w[sym::kCode] = code;
  } else {
    if (Text_Settings.scaledHeight != 0) code += kScaledHeightCode;
    r.w[sym::kCode] = yv::packHalves(code, font);
  }
  Pack_Scale_Pair(r.w[sym::kDirection], cosine, sine);
  if (Symbol_Copy_Offset.active != 0) {
    height *= Symbol_Copy_Offset.heightScale;
    // The offset serves one text; left active, it would scale the next one too.
    Symbol_Copy_Offset.active = 0;
  }
  r.setDbl(sym::kHeight, height);
  r.setDbl(sym::kWidthRatio, widthRatio);
  // The auxiliary style code of a plain text is 0; a special symbol takes
  // the attribute as its auxiliary code.
  Set_Aux_Style_Code(plain ? 0 : attribute);
  int style = 0, layerWord = 0;
  Current_Attribute_Word(style, layerWord);
  if (!plain || attribute == kCurrentAttributes) {
    r.w[sym::kStyle] = style;
  } else {
    // The change code works on a copy of the layer word, so the record's own layer is not altered
    // here. A new text has no style yet and, for a layer-change attribute, starts from the current
    // one; a changed text starts from the style it has.
    int keptLayer = r.w[sym::kLayer];
    if (n >= 0 && attribute >= yv::attr::kLayerChangeDigit) r.w[sym::kStyle] = style;
    Apply_Change_Code(r.w[sym::kStyle], keptLayer, attribute);
  }
  if (plain) Pack_Milli_Pair(r.w[sym::kSlantSpacing], spacing, slant);
  // A changed symbol leaves here and so stays on its layer; the lines below put a new one on the
  // current layer.
  if (n < 0) {
    Put_Symbol_J(number, kJournalChanged);
    return;
  }
  Set_Layer_Field(layerWord, Current_Layer());
  r.w[sym::kLayer] = layerWord;
  Put_Symbol_J(number, kJournalNew);
}

void Add_Symbol_String(int& n, int length, double x, double y, double z) {
  const int count = std::abs(length);
  New_Symbol_Record(n, count, x, y, z);
  if (n <= 0) return;
  Text_Settings_Record& t = Text_Settings;
  int flag1 = 0, flag2 = 0, justification = 0;
  double sx = 0, sy = 0, height = 0, widthRatio = 0, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, justification, sx, sy, height, widthRatio, slant, spacing);
  // The sign only selects the settings: 12 and -12 both store 12 characters, but 12 first makes
  // the font, flags and justification for new texts the live ones. Height and direction are the
  // live values either way.
  if (length > 0) {
    t.fontNumber = t.wanted.font;
    flag1 = t.wanted.flag1;
    flag2 = t.wanted.flag2;
    justification = t.wanted.justification;
    yv::setTextStyleFlags(flag1, flag2);
    Set_Text_Justification(justification);
  }
  Change_Symbol_Record(n, t.fontNumber, flag1, flag2, justification, t.cosine, t.sine, height,
                       widthRatio, spacing, slant, yv::symbol_string::kCurrentAttributes, 0);
  // The frame is cut once the record holds the font, height and direction.
  Text_Frame(n, yv::text_frame::kCut);
  if (count == 1) {
    std::string name;
    Symbol_File_Name(t.fontNumber, name);
    int status = 0, number = 0;
    // A blank name gives no file to load; the attribute prompts are still asked.
    if (name.find_first_not_of(' ') != std::string::npos) Load_Symbol_File(name, 0, status, number);
    Ask_Symbol_Attributes(n, 0);
  }
  Draw_Symbol_Entity(n, 0);
  // Drawing set the device pen to the text's own: the next text takes the
  // user's attributes again.
  Restore_Attributes();
}
