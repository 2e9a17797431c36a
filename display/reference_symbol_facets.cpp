// The reference-symbol instances of a facet pass: each instance's drawing
// extracted through the facet producers, with the pen and style word its
// attribute word substitutes for what it brings.
#include <algorithm>
#include <cstdlib>

#include "database/records.h"
#include "console/text_buffers.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/symbol_record.h"
#include "database/text_store.h"
#include "database/visibility.h"
#include "geometry/view_extents.h"
#include "graphics/interrupt_polling.h"
#include "solids/facet_pass.h"
#include "solids/facet_switches.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_instances.h"

namespace {
namespace sym = yv::symbol;
constexpr int kReferenceKind = 3;  // Symbol_Kind of code 998
constexpr int kNearLimit = 40, kBehindShift = 20, kSubstituteFrom = 9;
constexpr int kPenToReplaceWord = 42;

// The substitution an attribute word (L low half, H high half) asks for.
void substitute(const Symbol_Record& r) {
  const int word = r.w[sym::kStyle];
  const int low = word & 0xFFFF;
  int high = (word >> 16) & 0xFFFF;
  const bool nearSymbol = high < kNearLimit;
  if (!nearSymbol) high -= kNearLimit;
  bool behind = nearSymbol;
  if (!behind) {
    const yv::Extents_Block box = r.extents(sym::kExtents);
    double view[6];
    View_Box_Extents_3D(box.v, view);
    behind = view[4] <= 0;
  }
  if (behind && high > 19) high -= kBehindShift;
  Instance_Pen_Substitution_Record& s = Instance_Pen_Substitution;
  if (high > kSubstituteFrom) s.flag = 1;
  if (r.w[kPenToReplaceWord] > 0) s.penToReplace = r.w[kPenToReplaceWord];
  s.styleWord = low | (high << 16);
  s.pen = Pen_Of_Style_Word(low);
  Mark_Pen_Used(s.pen);
}

void takeText(const Symbol_Record& r) {
  int length = 0, page = 0, offset = 0;
  Unpack_Text_Ref(r.w[sym::kText], length, page, offset);
  Text_Buffers.text.clear();  // blank before the text is read in
  Get_Stored_Text(length, page, offset);
}
}  // namespace

void Extract_Reference_Symbol_Facets(int& interrupted) {
  interrupted = 0;
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    int poll = 0;
    Check_Interrupt(poll);
    if (poll != 0) {
      interrupted = 1;
      return;
    }
    if (Is_Entity_Hidden(yv::visibility::kAnySymbol, n) != 0) continue;
    if (Symbol_Kind(n) != kReferenceKind) continue;
    Load_Symbol(n);
    const Symbol_Record r = Current.symbol.rec;
    Instance_Pen_Substitution_Record& s = Instance_Pen_Substitution;
    const int savedFlag = s.flag, savedPenToReplace = s.penToReplace;
    substitute(r);
    takeText(r);
    int interrupt = 0, out = 0, status = 0;
    Draw_Symbol_Instance(-n, std::abs(r.w[sym::kStyle]), interrupt, out, status);
    s.flag = savedFlag;
    s.penToReplace = savedPenToReplace;
    if (interrupt != 0 || status != 0) {
      interrupted = 1;
      return;
    }
  }
}
