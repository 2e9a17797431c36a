// Set > User View Port > Define View Port and Define Layer On/Off for Ref
// Sym: the user points at a curve (a user viewport) or a reference symbol,
// switches layers on and off in the layer list, and the layers the
// viewport then hides are stored on the entity as attributes 31 on. The
// drawing keeps its own layers: the table is copied before the list and
// given back after it.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "attributes/nga.h"
#include "attributes/viewport_layouts.h"
#include "base/fixed_text.h"
#include "console/prompt_line.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/held_drawings.h"
#include "database/journal.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layer_table_copy.h"
#include "database/layers.h"
#include "database/nearest_symbol.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"

namespace V = yv::viewport_layers;
namespace L = yv::layer;

namespace {

constexpr int kPickEndedAbove = 2;
constexpr int kTooManyMessage = 4170, kNoReferenceMessage = 4171;

// Flag words 0 and 2 to 10 are listed; 1, a layer simply on, is not.
bool listed(int flag) { return flag == 0 || (flag >= 2 && flag <= 10); }

std::string entryText(int flag, const std::string& name) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%3d", flag);
  return std::string(digits) + "," + yv::fixedField(name, L::kNameChars);
}

void put(int kind, int n, int code, const std::string& text) {
  Put_NGA(kind, n, code, text, V::kValueLength);
}

// One entity: the layer table kept, the layers chosen in the list and
// written in one undo step, the table given back.
void defineFor(int kind, int n) {
  Keep_Layer_Table(-1);
  // A cancelled list stores nothing on this entity and opens no undo step.
  if (Switch_Layers_In_List()) {
    Journal_Step(0);
    Write_Viewport_Layer_List(kind, n);
  }
  Keep_Layer_Table(2);
  // The reference drawings shown keep display lists recorded without the
  // new list's layers: they are recorded afresh.
  for (int i = 1; i <= Held_Drawings.count; ++i) Release_Held_Drawing(i);
  Redraw_Picture();
}

}  // namespace

std::vector<std::string> yv::viewport_layers::listEntries() {
  std::vector<std::string> entries;
  const int last = std::min(Layer_Table.count, L::kMaxLayers);
  for (int n = 1; n <= last; ++n) {
    if (Layer_Table.slot[n] == 0) continue;  // purged
    std::array<int, L::kWords> w{};
    Get_Store_Record(Layer_Table.store, n, w.data());
    if (!listed(w[L::kState])) continue;
    std::string name(L::kNameChars, ' ');
    Words_To_Chars4(L::kNameWords, w.data(), name);
    entries.push_back(entryText(w[L::kState], name));
  }
  return entries;
}

void Write_Viewport_Layer_List(int kind, int n) {
  const std::vector<std::string> entries = V::listEntries();
  const int fit =
      std::min(static_cast<int>(entries.size()), V::kLastEntryCode - V::kFirstEntryCode + 1);
  put(kind, n, V::kStartCode, std::string(V::kStart));
  for (int i = 0; i < fit; ++i)
    put(kind, n, V::kFirstEntryCode + i, entries[static_cast<std::size_t>(i)]);
  put(kind, n, V::kFirstEntryCode + fit, std::string(V::kEnd));
  // The reader stops at the end mark: layers beyond it would show in the
  // viewport although the user switched them off.
  if (fit < static_cast<int>(entries.size()))
    Prompt_Message_Int(kTooManyMessage, static_cast<int>(entries.size()) - fit);
}

void Define_Viewport_Layers() {
  for (;;) {
    int curve = 0, status = 0;
    Pick_Curve_Echo(curve, status);
    if (status > kPickEndedAbove) return;
    if (curve > 0) defineFor(yv::kCurveClass, curve);
  }
}

void Define_Refsym_Layers() {
  for (;;) {
    int symbol = 0, status = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    // Filter code 2 offers the reference symbols alone.
    Pick_Symbol(symbol, x, y, z, status, confirmed, yv::nearest_symbol::kTexts);
    if (status == yv::nearest_symbol::kNoneOfTheCategory) Prompt_Message(kNoReferenceMessage);
    if (status > kPickEndedAbove) return;
    if (symbol > 0) defineFor(yv::kSymbolClass, symbol);
  }
}
