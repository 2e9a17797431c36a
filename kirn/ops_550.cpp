// Opcodes 550-559: the message waits switched off, a symbol record
// rewritten, the layer indicator held, the perspective switched off, cell
// copies, list walks, attribute copies and symbol copies.
#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "commands/move_copy.h"
#include "console/message_no_wait.h"
#include "console/text_utils.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/layers.h"
#include "database/program_tables.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "geometry/view_records.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "links/hot_link_state.h"
#include "symbols/text_settings.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;

constexpr std::size_t kTextChars = 256;

int top() { return getInt(Kirn_Machine.sp); }

// The new values of a rewritten symbol record, in the record's words.
struct Symbol_Rewrite {
  std::string text;
  int length = 0;
  double height = 0, widthRatio = 0, word20 = 0;
  double vector[3] = {0, 0, 0};
};

void writeRecord(int n, const Symbol_Rewrite& r) {
  namespace sym = yv::symbol;
  Load_Symbol(n);
  Symbol_Record& rec = Current.symbol.rec;
  rec.setDbl(sym::kHeight, r.height);
  rec.setDbl(sym::kWidthRatio, r.widthRatio);
  rec.setDbl(sym::kDouble20, r.word20);
  for (int i = 0; i < 3; ++i) rec.setDbl(sym::kAngles + 2 * i, r.vector[i]);
}

// 551: the symbol's text, sizes and reference vector rewritten as one undo
// step (the record and its text journalled before and after), the symbol
// erased first and drawn again afterwards.
void rewriteSymbol() {
  popInt();  // not used
  Symbol_Rewrite r;
  r.vector[2] = popReal();
  r.vector[1] = popReal();
  r.vector[0] = popReal();
  r.word20 = popReal();
  r.height = popReal();
  r.widthRatio = popReal();
  r.text = yv::fixedField(yv::kirn::poolText(popInt()), kTextChars);
  const int n = popInt();
  if (n < 1 || n > Drawing_Counts.highest(yv::kSymbolClass)) return;
  Load_Symbol(n);
  if (Current.symbol.rec.w[yv::symbol::kCode] == 0) return;
  r.length = Len_Trim_Caret(r.text, static_cast<int>(kTextChars));
  std::string old;
  int notFound = 0;
  Symbol_Name(n, old, notFound);
  old = yv::usedText(old);
  Journal_Step(0);
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  Symbol_Operation(n, yv::entity_mode::kErase);
  Store_Text_J(n, 1, old, static_cast<int>(old.size()));
  Store_Text_J(n, 0, r.text, r.length);
  writeRecord(n, r);
  Put_Symbol_J(n, 3);
  Draw_Symbol_Entity(n, 0);
}

// 552: 1 keeps the indicator aside and clears it; any other value puts it back.
void layerIndicator() { Suspend_Layer_Indicator(top()); }

void perspectiveOff() { View3D_State.perspective = 0; }

void copyCell() {
  const int to = popInt();
  const int from = popInt();
  putInt(to, getInt(from));
}

// 556, 557: found replaces L; k and v change only when k names a node of L.
void listWalk() {
  const int valueAddress = popInt(), nodeAddress = popInt();
  const int list = top();
  int node = getInt(nodeAddress), value = 0, found = 0;
  Next_List_Value(list, node, value, found);
  if (found != 0) {
    putInt(valueAddress, value);
    putInt(nodeAddress, node);
  }
  putInt(Kirn_Machine.sp, found);
}

void copyAttributes() {
  const int to = popInt();
  Copy_NGA_By_Entity_Word(top(), to);
}

// 559: copied under the current move/copy transformation, keeping its
// angles; hot-link mode is 1 while the copy is made and 0 afterwards.
void copySymbol() {
  const int point = popInt(), result = popInt();
  const double at[3] = {getReal(point), getReal(point + 1), getReal(point + 2)};
  constexpr int kKeepAngles = -1;
  int copy = 0;
  Hot_Link_State.word = 1;
  Copy_Symbol_Transformed(getInt(top()), at, copy, kKeepAngles);
  Hot_Link_State.word = 0;
  putInt(result, copy);
}

}  // namespace

void Kirn_Ops_550() {
  switch (Kirn_Machine.opcode) {
    case 550: Message_No_Wait_Word = top(); break;
    case 551: rewriteSymbol(); break;
    case 552: layerIndicator(); break;
    case 553: perspectiveOff(); break;
    case 554:
    case 555: copyCell(); break;
    case 556:
    case 557: listWalk(); break;
    case 558: copyAttributes(); break;
    default: copySymbol(); break;
  }
}
