// Opcodes 490-499: compound planes, entity colours and line styles, line
// styles from a file, the transform of the whole drawing, folder choice,
// bitmap symbols and the link picture, the program's display mode and the
// file test.
#include <string>

#include "attributes/kirn_mode_switch.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/output_areas.h"
#include "console/text_utils.h"
#include "database/new_symbol_record.h"
#include "display/local_axes_command.h"
#include "files/whole_drawing.h"
#include "graphics/attribute_words.h"
#include "graphics/data_file_lookup.h"
#include "graphics/pen_attributes.h"
#include "gui/dialog_texts.h"
#include "gui/line_style_loading.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/bitmap_symbols.h"
#include "links/link_targets.h"
#include "links/pictures.h"
#include "links/slide_pictures.h"
#include "solids/compound_planes.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr int kCompoundKind = 82;
constexpr int kStyleCodes = 100;  // a style of 100 or more also sets the kind bits
constexpr int kAttributeKind = 1, kNoKindRequest = -1;
constexpr int kFileNameLength = 256;
constexpr int kFolderLength = 224;
constexpr int kChooserBuffer = 1024;  // wider than any folder the chooser gives
constexpr int kBitmapPictures = 2;
constexpr int kNoReport = 0;

void compoundPlane() {
  const int v = popInt();
  const int list = popInt();
  int plane = 0;
  Build_Compound_Plane(kCompoundKind, popInt(), list, plane);
  putInt(v, plane);
}

// 491: a negative colour code leaves the entity as it is.
void entityColour() {
  int e = popInt();
  int c = popInt();
  if (c >= 0) Kirn_Set_Entity_Colour(e, c);
}

// 492: the kind request lasts for this change only.
void entityLineStyle() {
  int e = popInt();
  int s = popInt();
  if (s >= kStyleCodes) yv::pendingEntityFlag() = kAttributeKind;
  int code = Map_Code12_Back(s % kStyleCodes);
  Kirn_Set_Entity_Style(e, code);
  yv::pendingEntityFlag() = kNoKindRequest;
}

void lineStyleFromFile() {
  const std::string style = poolText(popInt());
  std::string file = poolText(popInt());
  file.resize(static_cast<std::size_t>(Len_Trim_Caret(file, static_cast<int>(file.size()))));
  int result = 0;
  lnsLoadStyleByName(file, style, result);
  putInt(popInt(), result);
}

// 494: x, y, z and the angles a, b, c given as c, b, a; journalled as one
// step after the local axes' kept values are cleared.
void transformDrawing() {
  const double c = popReal(), b = popReal(), a = popReal();
  const double z = popReal(), y = popReal(), x = popReal();
  Clear_Local_Axes_Triples();
  Transform_Whole_Drawing(x, y, z, c, b, a, 1);
}

// 495: a cancelled choice keeps the folder given.
void chooseFolder() {
  const int cell = popInt();
  std::string folder = poolText(getInt(cell));
  if (folder.size() > static_cast<std::size_t>(kFolderLength)) folder.resize(kFolderLength);
  char chosen[kChooserBuffer] = {};
  int count = 0;
  dlgChooseSubDir(folder.c_str(), chosen, count);
  if (count > 0) folder.assign(chosen, static_cast<std::size_t>(count));
  putInt(cell, newPoolString(folder));
}

// A name longer than the lookup's field is not found: cut to the field it
// could name another file that happens to exist.
bool fileExists(const std::string& name) {
  if (name.empty() || name.size() > static_cast<std::size_t>(kFileNameLength)) return false;
  std::string field = yv::fixedField(name, kFileNameLength);
  int status = kNoReport;
  ufexsa(field, status);
  return status != kDataFileMissing;
}

// 496: the picture fitted into the box by mode j as a new bitmap symbol;
// v the symbol made, 0 when the file is missing or gives no picture.
void bitmapSymbol() {
  const int v = popInt();
  const int j = popInt();
  const double h = popReal(), w = popReal();
  popReal();  // z is not used
  double y = popReal(), x = popReal();
  const std::string name = yv::upperCase(yv::usedText(poolText(popInt())));
  putInt(v, 0);
  if (!fileExists(name)) return;
  int pw = 0, ph = 0, status = yv::pictures::kNotFound;
  Load_Bitmap_File(name, pw, ph, status);
  if (status != yv::pictures::kLoaded || pw <= 0 || ph <= 0) return;
  double width = 0.0, height = 0.0;
  Fit_Picture_To_Box(j, w, h, pw, ph, x, y, width, height);
  Set_Bitmap_Display_Mode(kBitmapPictures);
  New_Symbol_With_Attrs(-1, -1, -1, -1);
  Bitmap_Display_Mode_Word.lastCreated = 0;
  Place_Bitmap_Symbol(x, y, width, height, pw, ph, 0, yv::bitmap_symbols::kSizeAsGiven, 0, 0.0, 0);
  putInt(v, Bitmap_Display_Mode_Word.lastCreated);
}

void linkPicture() {
  Load_Link_Bitmap(poolText(getInt(Kirn_Machine.sp)));
  putInt(Kirn_Machine.sp, 0);
}

void displayMode() {
  Rubber_Band_Off();
  Kirn_Mode_Switch(getInt(Kirn_Machine.sp));
}

void fileTest() {
  const std::string name = yv::usedText(poolText(getInt(Kirn_Machine.sp)));
  putInt(Kirn_Machine.sp, fileExists(name) ? 1 : 0);
}

}  // namespace

void Kirn_Ops_490() {
  switch (Kirn_Machine.opcode) {
    case 490: compoundPlane(); break;
    case 491: entityColour(); break;
    case 492: entityLineStyle(); break;
    case 493: lineStyleFromFile(); break;
    case 494: transformDrawing(); break;
    case 495: chooseFolder(); break;
    case 496: bitmapSymbol(); break;
    case 497: linkPicture(); break;
    case 498: displayMode(); break;
    default: fileTest(); break;
  }
}
