/*
 * Fills a symbol record from plain arguments and writes it out. Current.symbol.rec is the shared
 * working record: Load_Symbol brings the symbol in, the code changes it in place through a
 * reference, and a put writes it back, so another symbol must not be loaded in between. The text,
 * style and layer are set for new records alone; the steps after them run for new and rewritten
 * records alike.
 */
#include "symbols/symbol_record_store.h"

#include <cmath>
#include <numbers>

#include "database/entities.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "database/packed_pairs.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/symbol_text.h"
#include "geometry/local_axes.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_state.h"

namespace {
namespace sym = yv::symbol;

constexpr int kJournalNew = 0;
constexpr int kOpenStep = 0;
constexpr int kKeepAngles = 1;
constexpr int kWord42 = 42;
constexpr double kDegree = std::numbers::pi / 180.0;

// The current attribute word, and the layer word on the current layer.
void currentWords(int& style, int& layer) {
  Current_Attribute_Word(style, layer);
  Set_Layer_Field(layer, Current_Layer());
}

void setPosition(Symbol_Record& r, double x, double y, double z) {
  r.setDbl(sym::kPosition, x);
  r.setDbl(sym::kPosition + 2, y);
  r.setDbl(sym::kPosition + 4, z);
}

}  // namespace

void Store_Symbol_Record(int& n, const std::string& text, double x, double y, double z,
                         double widthRatio, double height, double real20, double a1, double a2,
                         double a3, int attribute, int codeWord, int newFlag, int word42) {
  Journal_Step(kOpenStep);
  // The number is worked out in a local, so a failed reservation returns before the caller's n is
  // touched.
  int number = n;
  if (newFlag != 0) {
    int failed = 0;
    number = 0;
    New_Symbol_Numbers(1, failed, number);
    if (failed != 0 || number <= 0) return;
  }
  Load_Symbol(number);
  Symbol_Record& r = Current.symbol.rec;
  if (newFlag != 0) {
    // A new record is cleared because the steps below set only part of its words; a rewritten one
    // keeps the words they leave out.
    r.zero(0, sym::kWords);
    r.w[sym::kText] = yv::storeSymbolText(text);
    if (attribute >= 0) Set_Aux_Style_Code(attribute);
    currentWords(r.w[sym::kStyle], r.w[sym::kLayer]);
  }
  r.w[sym::kCode] = codeWord;
  // An a1 of 90 degrees gives the pair (0, 1), apart from rounding.
  Pack_Scale_Pair(r.w[sym::kDirection], std::cos(a1 * kDegree), std::sin(a1 * kDegree));
  r.w[sym::kSlantSpacing] = 0;
  setPosition(r, x, y, z);
  r.setDbl(sym::kHeight, height);
  r.setDbl(sym::kLengthening, 0.0);
  r.setDbl(sym::kWidthRatio, widthRatio);
  r.setDbl(sym::kDouble20, real20);
  double angles[3] = {a1, a2, a3};
  Local_Axes_Angles(kKeepAngles, angles[0], angles[1], angles[2]);
  for (int i = 0; i < 3; ++i) r.setDbl(sym::kAngles + 2 * i, angles[i]);
  r.w[kWord42] = word42;
  r.resetExtents(sym::kExtents);
  n = number;
  if (newFlag > 0)
    Put_Symbol_J(number, kJournalNew);
  else
    Put_Symbol(number);
}
