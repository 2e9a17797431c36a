// The texts and shapes of a complex line type: each dash of the record may
// carry one (group 74 not 0), placed in the line type's 120-character text
// area, with its font registered with the engine and its offsets and scale
// at the drawing's line-type scale.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "exchange/import_header_state.h"
#include "exchange/import_ltypes.h"
#include "exchange/import_text_styles.h"
#include "exchange/import_units.h"
#include "graphics/line_type_table.h"

YV_ENGINE_RECORD(Dxf_Ltype_Definition_Record, Dxf_Ltype_Definition);

namespace {

using Definition = Dxf_Ltype_Definition_Record;

constexpr int kTextFlag = 2, kShapeFlag = 4;
constexpr int kFirstShape = 130, kLastShape = 134, kShapeToCharacter = 98;
constexpr int kSymbolFileNameChars = 256;
constexpr const char* kShapeFile = "ltypeshp";

// The groups of one dash as the record gives them.
struct Dash_Groups {
  int flags = 0;
  int shape = 0;
  std::string style;  // handle of the text style, hexadecimal
  double x = 0, y = 0, scale = 0;
  std::string text;
};

bool beginsWithShapeFile(const std::string& name) {
  const std::string prefix = kShapeFile;
  return name.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), name.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

// The groups after each 49, in file order; at most 13 dashes.
int readDashes(const adLtype& ltype, Dash_Groups (&dashes)[Definition::kMostDashes]) {
  int dash = -1;
  for (const adGroup& g : ltype.groups) {
    if (g.code == 49) {
      if (++dash >= Definition::kMostDashes) break;
      continue;
    }
    if (dash < 0) continue;
    Dash_Groups& d = dashes[dash];
    switch (g.code) {
      case 74: d.flags = static_cast<int>(g.integer); break;
      case 75: d.shape = static_cast<int>(g.integer); break;
      case 340: d.style = g.text; break;
      case 44: d.x = g.real; break;
      case 45: d.y = g.real; break;
      case 46: d.scale = g.real; break;
      case 9: d.text = g.text; break;
      default: break;
    }
  }
  return std::min(dash + 1, static_cast<int>(Definition::kMostDashes));
}

// The engine's symbol file of the style's font (0 when the drawing lacks
// the style); shapeFile tells whether it is the standard line-type shapes.
int styleFont(const std::string& handle, bool& shapeFile) {
  shapeFile = false;
  adTstyle style;
  if (!Dwg_Handle_Table.drawing ||
      !adTstyleSeekHandle(Dwg_Handle_Table.drawing, adHandleFromHex(handle), &style))
    return 0;
  // A shape file's style has no name of its own: its font file names it.
  shapeFile = beginsWithShapeFile(style.name) || beginsWithShapeFile(style.primaryfontname);
  std::string font = style.primaryfontname, face;
  rdwg_map_font(style.name, font, 0, face);
  int number = 0;
  if (!font.empty()) Register_Symbol_File_Name(yv::fixedField(font, kSymbolFileNameChars), number);
  return number;
}

// A text goes after the texts before it, in the part of the area before
// the shapes' characters.
void placeText(Definition& def, const std::string& text, Dxf_Ltype_Element& e) {
  const int room = Definition::kShapesFrom - def.textEnd;
  const int length = std::min(static_cast<int>(text.size()), room);
  if (length <= 0) return;
  def.textArea.replace(static_cast<std::size_t>(def.textEnd), static_cast<std::size_t>(length),
                       text, 0, static_cast<std::size_t>(length));
  e.textPosition = def.textEnd + 1;
  e.textLength = length;
  def.textEnd += length;
}

// A shape of the standard shape file: its character, one to a shape and
// a blank after it, from position 110 on.
void placeShape(Definition& def, int shape, Dxf_Ltype_Element& e) {
  if (shape < kFirstShape || shape > kLastShape) return;
  if (def.shapePosition >= Definition::kTextAreaChars) return;
  def.textArea[static_cast<std::size_t>(def.shapePosition)] =
      static_cast<char>(shape - kShapeToCharacter);
  e.textPosition = def.shapePosition + 1;
  e.textLength = 1;
  def.shapePosition += 2;
}

}  // namespace

void rdwg_ltype_elements(const adLtype& ltype) {
  Definition& def = Dxf_Ltype_Definition;
  def = {};
  Dash_Groups dashes[Definition::kMostDashes];
  const int n = readDashes(ltype, dashes);
  const double scale = Dwg_Header_State.ltScale;
  for (int i = 0; i < n; ++i) {
    const Dash_Groups& d = dashes[i];
    if (d.flags == 0) continue;
    def.complex = true;
    Dxf_Ltype_Element& e = def.elements[i];
    bool shapeFile = false;
    e.font = styleFont(d.style, shapeFile);
    if ((d.flags & kTextFlag) && !(d.flags & kShapeFlag)) placeText(def, d.text, e);
    if ((d.flags & kShapeFlag) && shapeFile) placeShape(def, d.shape, e);
    e.x = d.x * scale;
    e.y = d.y * scale;
    e.scale = d.scale * scale;
  }
}
