/*
 * Turns the current pen, line style and line type into the two packed words of an entity, and
 * changes those words on stored entities. A change starts in Apply_Attributes_To_Entity: it loads
 * the two words, lets Apply_Change_Code alter copies of them, stores them and journals the old and
 * new pairs. Classes 3 to 7 are edited in the shared Current records, so a load must come before
 * each read or put. Lines have no such record here: their layer word travels through
 * Current.attrLayerWord, which is saved and put back around a change. Pen_State supplies the new
 * values, and some change codes also write to it.
 */
#include "graphics/attribute_words.h"

#include <cstdint>
#include <cstdlib>

#include "database/edit_permission.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/pen_state.h"
#include "solids/model_styles.h"
#include "symbols/symbol_services.h"

using namespace yv;
using namespace yv::attr;

// Reading the flag does not clear it, so a value of 0 or 1 applies to each later change until -1
// is put back.
int& yv::pendingEntityFlag() {
  static int flag = -1;
  return flag;
}

namespace {

// Bits 30 and 31 are worked on unsigned, because bit 31 is the sign bit of an int.
std::uint32_t u(int w) { return static_cast<std::uint32_t>(w); }
int s(std::uint32_t w) { return static_cast<int>(w); }

bool symbolLineType(int t) { return t >= kFirstSymbolType && t <= kLastSymbolType; }

// The low half of the current pen and line-style code.
int currentLowHalf() {
  // The sign of the pen is dropped, and a number too large for the ten pen bits counts as pen 0.
  int pen = std::abs(Pen_State.currentPen);
  if (pen > kMaxPen) pen = 0;
  int low = 0;
  Make_Style_Word(low, pen, Pen_State.lineStyleCode);
  return low;
}

// Negative codes are stored as 0, while large ones wrap round modulo kWordCodes instead of being
// clamped. The old field is cleared first, since the OR alone would mix both codes.
void setCodeField(int& low, int code) {
  if (code < 0) code = 0;
  code %= style::kWordCodes;
  low = (low & ~(style::kCodeMask << style::kCodeShift)) | (code << style::kCodeShift);
}

// Replaces the line-type field with the current line type; the high half of
// the style word follows the symbol line types.
void replaceLineType(int& high, int& layerWord) {
  // The old type must be read before the word is overwritten. A type above the dash types leaves
  // nothing of its high half behind, whereas a change between two dash types keeps high as it was.
  const int oldType = Attribute_Line_Type(layerWord);
  const int newType = Pen_State.colourCode;
  Set_Attribute_Line_Type(layerWord, newType);
  if (oldType > kLastDashType) high = 0;
  if (symbolLineType(newType)) high = Pen_State.altAuxCode;
}

// Entries start at index 1. Whatever was waiting in Journal.pending is overwritten, so a caller
// that may interrupt another record has to save it first.
void journalWords(int code, int n, std::initializer_list<int> words) {
  if (Journal_Suspended() != 0) return;
  int i = 1;
  for (const int w : words) Journal.pending[i++] = w;
  Journal.pendingCount = static_cast<int>(words.size());
  Journal_Record(code, n);
}

// Words of entity n of a class in its current-record area (lines excepted).
struct WordPlace {
  // Both pointers lead into the shared current record of the class, so loading another entity of
  // that class changes what they show.
  std::int32_t* style;
  std::int32_t* layer;
};

// Lines and unknown classes give null pointers; callers must limit the class or test for null.
WordPlace placeOf(int cls) {
  switch (cls) {
    case kCurveClass:
      return {&Current.curve.rec.w[curve::kStyle], &Current.curve.rec.w[curve::kLayer]};
    case kCircleClass:
      return {&Current.circle.rec.w[circle::kStyle], &Current.circle.rec.w[circle::kLayer]};
    case kSymbolClass:
      return {&Current.symbol.rec.w[symbol::kStyle], &Current.symbol.rec.w[symbol::kLayer]};
    case kPlaneClass:
      return {&Current.plane.rec.w[plane::kStyle], &Current.plane.rec.w[plane::kLayer]};
    case kDimensionClass:
      return {&Current.dimension.rec.w[dimension::kStyle],
              &Current.dimension.rec.w[dimension::kLayer]};
    default: return {nullptr, nullptr};
  }
}

void loadEntity(int cls, int n) {
  switch (cls) {
    case kCurveClass: Load_Curve(n); break;
    case kCircleClass: Load_Circle(n); break;
    case kSymbolClass: Load_Symbol(n); break;
    case kPlaneClass: Load_Plane(n); break;
    case kDimensionClass: Load_Dimension(n); break;
    default: break;
  }
}

// Writes back whatever the current record holds, so entity n must be the one loaded last in its
// class.
void putEntity(int cls, int n) {
  switch (cls) {
    case kCurveClass: Put_Curve(n); break;
    case kCircleClass: Put_Circle(n); break;
    case kSymbolClass: Put_Symbol(n); break;
    case kPlaneClass: Put_Plane(n); break;
    case kDimensionClass: Put_Dimension(n); break;
    default: break;
  }
}

}  // namespace

void Current_Style_Word(int& styleWord, int& lineType) {
  lineType = Pen_State.colourCode;
  const int high = symbolLineType(lineType) ? Pen_State.altAuxCode : Pen_State.auxCode;
  Join_Halves_2(styleWord, currentLowHalf(), high);
}

// The layer word is changed, not built: its layer number stays, and only the line type comes from
// the current attributes.
void Current_Attribute_Word(int& styleWord, int& layerWord) {
  int lineType = 0;
  Current_Style_Word(styleWord, lineType);
  Set_Attribute_Line_Type(layerWord, lineType);
}

// Here the high half takes the dash line type's own number instead of an auxiliary code; a higher
// type gives 0.
void Current_Plain_Style_Word(int& styleWord) {
  const int t = Pen_State.colourCode;
  Join_Halves_2(styleWord, currentLowHalf(), t <= kLastDashType ? t : 0);
}

// More than a field read: a layer other than 0 is also noted for its model style, unless a
// reference level is open. The unpacking functions below read the layer without this effect.
int Layer_Of_Word(int word) {
  const int layer = word & kLayerMask;
  if (layer != 0 && Refsym_Level() == 0) Note_Layer_Model_Style(layer);
  return layer;
}

// The layer is added, not masked, so it must lie in 0 to 4095; 4096 would spill into bit 12. Word
// 0x00500003 with layer 7 becomes 0x00500007.
void Set_Layer_Field(int& word, int layer) { word = ((word >> kLayerBits) << kLayerBits) + layer; }

void Set_Layer_Field_Keep_Flag(int& word, int layer) {
  const bool flag = (word & kLayerFlag) != 0;
  Set_Layer_Field(word, layer);
  if (flag) word |= kLayerFlag;
}

int Attribute_Line_Type(int word) { return (word >> kLineTypeShift) & kLineTypeMask; }

void Set_Attribute_Line_Type(int& word, int lineType) {
  if (lineType < 0 || lineType > kMaxLineType) return;
  // Bits 0-15 and 30-31 survive, and bits 16 to 19 come out 0. For example, 0x80500007 with line
  // type 12 becomes 0x80C00007.
  const std::uint32_t keep = u(word) & (kBit30 | kBit31);
  word = s(keep | (u(lineType) << kLineTypeShift) | (u(word) & 0xFFFFu));
}

int Attribute_Bit31(int word) { return (u(word) & kBit31) != 0 ? 1 : 0; }
int Attribute_Bit30(int word) { return (u(word) & kBit30) != 0 ? 1 : 0; }

// Only the value 1 sets the bit; other values clear it.
void Set_Attribute_Bit30(int& word, int value) {
  word = s(value == 1 ? (u(word) | kBit30) : (u(word) & ~kBit30));
}

void Unpack_Layer_Word(int word, int& layer, int& lineType, int& top) {
  layer = word & kLayerMask;
  lineType = Attribute_Line_Type(word);
  // The shift keeps the sign, so top runs from -2 to 1: bit 31 alone gives -2, both bits -1, bit
  // 30 alone 1.
  top = word >> 30;
}

void Unpack_Layer_Word_Flags(int word, int& layer, int& lineType, int& bit30, int& flag) {
  layer = word & kLayerMask;
  lineType = Attribute_Line_Type(word);
  bit30 = Attribute_Bit30(word);
  flag = Attribute_Bit31(word);
}

void Pack_Layer_Word(int& word, int layer, int lineType, int flag) {
  if (lineType < 0 || lineType > kMaxLineType) lineType = 0;
  // Shifted by 11 and then by 20, the flag lands in bit 31. Layer 7, line type 5 and flag 1 give
  // 2053 << 20 plus 7, which is 0x80500007.
  word = s(((u(flag & 1) << 11) + u(lineType)) << kLineTypeShift) + layer;
}

// The word is built anew from layer, line type and flag, so bits 12 to 19 and bit 30 come out 0.
void Set_Attribute_Kind(int& word, int flag) {
  int layer = 0, lineType = 0, top = 0;
  Unpack_Layer_Word(word, layer, lineType, top);
  Pack_Layer_Word(word, layer, lineType, flag);
}

// Works on the caller's words alone and stores nothing. Code 13 replaces the pen (units digit 3)
// and the line type (a = 1). A negative code takes both words from the current attributes but
// leaves the layer number.
void Apply_Change_Code(int& styleWord, int& layerWord, int code) {
  if (code == 0) return;
  if (code < 0) {
    Current_Attribute_Word(styleWord, layerWord);
    return;
  }
  if (code % 10 > 0) {
    // This is the chosen pen, not the current one that new words use, and its limit is 63.
    int pen = std::abs(Pen_State.chosenPen);
    if (pen > kChosenPenLimit) pen = 0;
    styleWord = (styleWord & ~kPenMask) | pen;
  }
  // The modulo removes the layer digit: 10000 gives a = 0 and ends here, since the caller moves
  // the layer.
  int a = (code / 10) % 1000;
  if (a <= 0) return;
  int low = 0, high = 0;
  Split_Halves_Unsigned(styleWord, low, high);
  // Taken before the line type, so that replaceLineType can still overrule the high half. With a =
  // 101 both steps run; with a = 100 the rest is 0 and just the auxiliary code changes.
  if (a >= 100) {
    high = Pen_State.auxCode;
    a %= 100;
  }
  if (a == 1) {
    // replaceLineType reads the current line type, so the chosen one is made current first and
    // stays so afterwards. Case 11 uses the current one as it stands.
    Pen_State.colourCode = Pen_State.chosenLineType;
    replaceLineType(high, layerWord);
  } else if (a == 11) {
    setCodeField(low, Pen_State.lineStyleCode);
    replaceLineType(high, layerWord);
  } else if (a >= 2) {
    setCodeField(low, Pen_State.lineStyleCode);
  }
  Join_Halves_2(styleWord, low, high);
}

// Changes the caller's layer word and journals it; storing the entity is left to the caller. The
// word changes even while the journal is suspended.
void Set_Entity_Layer_Journalled(int cls, int n, int& layerWord, int newLayer) {
  const int old = layerWord;
  Set_Layer_Field(layerWord, newLayer);
  if (Journal_Suspended() != 0) return;
  // The words of a record being composed by the caller are kept.
  std::int32_t borrowed[3] = {Journal.pendingCount, Journal.pending[1], Journal.pending[2]};
  // The record has two words, so saving the count and the first two entries is enough to protect a
  // waiting record.
  journalWords(cls * journal::kClassFactor + kLayerRecord, std::abs(n), {old, layerWord});
  Journal.pendingCount = borrowed[0];
  Journal.pending[1] = borrowed[1];
  Journal.pending[2] = borrowed[2];
}

void Set_Entity_Attribute_Kind(int cls, int n, int& layerWord, int flag) {
  const int old = layerWord;
  Set_Attribute_Kind(layerWord, flag);
  Window_Message(flag == 1 ? kKindOnMessage : kKindOffMessage);
  journalWords(cls * journal::kClassFactor + kLayerRecord, n, {old, layerWord});
}

// Signs carry meaning: a negative n skips Restore_Attributes, and a negative cls makes a symbol
// take both current words. Classes outside 2 to 7 are ignored.
void Apply_Attributes_To_Entity(int cls, int n, int code) {
  if (code == 0) return;
  const int k = std::abs(cls), m = std::abs(n);
  if (k < kLineClass || k > kDimensionClass) return;
  if (n >= 0) Restore_Attributes();
  const int passed = code;
  // Other classes lose the thousands, so 1011 acts as 11 (pen and line type) for a circle but also
  // replaces the auxiliary code of a line. The passed code is kept for the layer test: 10011 still
  // moves the circle.
  if (k > kLineClass && code >= 1000) code %= 1000;
  const bool toLayer = passed == -1 || passed >= kLayerChangeDigit;
  const int savedAttrLayer = Current.attrLayerWord;
  int style = 0, layer = 0;
  WordPlace place{nullptr, nullptr};
  if (k == kLineClass) {
    style = Get_Line_Attr(m);
    layer = Current.attrLayerWord;
  } else {
    loadEntity(k, m);
    place = placeOf(k);
    style = *place.style;
    layer = *place.layer;
  }
  const int oldStyle = style, oldLayer = layer;
  auto layerAndFlag = [&] {
    if (toLayer) Set_Entity_Layer_Journalled(k, m, layer, Current_Layer());
  };
  auto entityFlag = [&] {
    if (pendingEntityFlag() >= 0) Set_Attribute_Kind(layer, pendingEntityFlag());
  };
  switch (k) {
    case kSymbolClass: {
      int aux = code == kSymbolKeepCode ? 1 : 0;
      // Code 999 leaves the style and line type alone, but the layer and flag steps still run. For
      // example, 10999 is cut to 999 and still moves the symbol.
      if (code == kSymbolKeepCode) code = 0;
      Set_Aux_Style_Code(aux);
      // toLayer was settled from the passed code, so this -1 does not move the symbol by itself.
      if (cls < 0) code = -1;
      layerAndFlag();
      Apply_Change_Code(style, layer, code);
      entityFlag();
      break;
    }
    case kPlaneClass: {
      Apply_Change_Code(style, layer, code);
      if (Current.plane.rec.w[plane::kKindHatch] != kPlainPlaneKind) {
        // Generated planes keep their own high half.
        style = (style & 0xFFFF) | s(u(oldStyle) & 0xFFFF0000u);
      }
      layerAndFlag();
      entityFlag();
      break;
    }
    case kDimensionClass: {
      // The change runs on a work word with an empty high half, and the dimension's own high half
      // is joined on again at the end, so no change code can alter it.
      int low = 0, high = 0;
      Split_Halves_Unsigned(style, low, high);
      int work = 0;
      Join_Halves_2(work, low, 0);
      // The dimension pen stands in for both pens: a negative code reads currentPen, a units digit
      // reads chosenPen. Only chosenPen is put back.
      Pen_State.currentPen = Dimension_Pen();
      const int chosen = Pen_State.chosenPen;
      Pen_State.chosenPen = Pen_State.currentPen;
      layerAndFlag();
      Apply_Change_Code(work, layer, code);
      Pen_State.chosenPen = chosen;
      entityFlag();
      Join_Halves_2(style, work & 0xFFFF, high);
      break;
    }
    default:
      layerAndFlag();
      Apply_Change_Code(style, layer, code);
      entityFlag();
      break;
  }
  if (k == kLineClass) {
    // Set_Line_Attr takes the layer word from here, so it must be set before the call.
    Current.attrLayerWord = layer;
    Set_Line_Attr(m, style);
    Current.attrLayerWord = savedAttrLayer;
  } else {
    *place.style = style;
    *place.layer = layer;
    putEntity(k, m);
  }
  // Holds the old pair, then the new one. A layer move has already written its own record before
  // this one.
  journalWords(k * journal::kClassFactor + kWordsRecord, m, {oldStyle, oldLayer, style, layer});
}

// For a line, Current.attrLayerWord is left holding that line's layer word. For an unknown class
// the outputs stay unchanged.
void yv::loadAttributeWords(int cls, int n, int& styleWord, int& layerWord) {
  if (cls == kLineClass) {
    styleWord = Get_Line_Attr(n);
    layerWord = Current.attrLayerWord;
    return;
  }
  loadEntity(cls, n);
  const WordPlace place = placeOf(cls);
  if (place.style == nullptr) return;
  styleWord = *place.style;
  layerWord = *place.layer;
}

int Replace_Entity_Attributes(int cls, int n, const int* words) {
  if (cls == kLineClass) {
    // Saved before Get_Line_Attr, which overwrites it. Nothing is journalled on this path, which
    // suits undo and redo.
    const int saved = Current.attrLayerWord;
    const int old = Get_Line_Attr(n);
    Current.attrLayerWord = words[1];
    Set_Line_Attr(n, words[0]);
    Current.attrLayerWord = saved;
    return old;
  }
  // This range check is what keeps the pointers from placeOf non-null below.
  if (cls < kCurveClass || cls > kDimensionClass) return 0;
  loadEntity(cls, n);
  const WordPlace place = placeOf(cls);
  const int old = *place.style;
  *place.style = words[0];
  *place.layer = words[1];
  putEntity(cls, n);
  return old;
}

void Put_Attribute_Pair(int cls, int n, const int* pair) {
  Replace_Entity_Attributes(cls, n, pair);
}
