// Get Setting: the pen, line-style code and the two auxiliary codes of an
// entity the user picks become the attributes new entities get. The words
// are read from the entity's record, so the entity is not drawn for it.
#include "display/entity_attribute_pick.h"

#include <cstdlib>

#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/pens.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"

namespace {

// Any kind of entity, found without a flash.
constexpr int kAnyEntity = 99;

// The high half of a style word: a symbol line type's symbol reference, or
// the terminators of every other line type (as the style words are packed).
void splitHighHalf(int styleWord, int lineType, int& aux, int& alt) {
  int low = 0, high = 0;
  Split_Halves_Unsigned(styleWord, low, high);
  if (high == yv::attr::kHalfNone) high = 0;
  const bool symbolType = lineType >= yv::kFirstSymbolType && lineType <= yv::kLastSymbolType;
  aux = symbolType ? 0 : high;
  alt = symbolType ? high : 0;
}

}  // namespace

void Take_Entity_Attributes() {
  int status = 0, kind = 0, number = 0;
  double x = 0.0, y = 0.0, z = 0.0;
  Pick_Entity_Of_Kind(status, kAnyEntity, kind, number, x, y, z);
  if (kind < yv::kLineClass || kind > yv::kDimensionClass || number <= 0) return;
  yv::takeEntityAttributeWords(kind, number, false);
}

void yv::takeEntityAttributeWords(int kind, int number, bool withLineType) {
  int styleWord = 0, layerWord = 0;
  yv::loadAttributeWords(kind, number, styleWord, layerWord);
  // A symbol's style word carries a flag in its sign.
  if (kind == yv::kSymbolClass) styleWord = std::abs(styleWord);
  int pen = 0, code = 0, aux = 0, alt = 0;
  const int lineType = Attribute_Line_Type(layerWord);
  Split_Style_Word(styleWord & 0xFFFF, pen, code);
  splitHighHalf(styleWord, lineType, aux, alt);
  // A pen beyond the pen table cannot be chosen: the chosen one stays.
  if (pen < yv::pens::kPens) Pen_State.chosenPen = pen;
  Pen_State.chosenStyleCode = code;
  Pen_State.chosenAuxCode = aux;
  Pen_State.chosenAltAuxCode = alt;
  if (withLineType) Pen_State.chosenLineType = lineType;
  Restore_Attributes();
}
