/*
 * Keeps the layer table: a paged store with one record per layer, and arrays in memory that index
 * it or mirror its state words. Layers are found by upper-case padded name and added in the first
 * purged slot or at the end; a purge clears only the slot entry. A layer's state sits in its
 * record, in the state array and, for the layer in hand, in the area, so a change has to consider
 * all three. Layer_State also marks a layer as used, which bars it from purging. List positions
 * are valid only after Build_Layer_List.
 */
#include "database/layers.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/pen_settings.h"
#include "database/held_drawings.h"
#include "database/int_stacks.h"
#include "database/utilities.h"
#include "display/display_state.h"
#include "graphics/line_types.h"
#include "graphics/pen_state.h"
#include "gui/toolbar.h"
#include "links/bitmap_symbols.h"
#include "solids/facet_cache.h"
#include "symbols/symbol_services.h"

using namespace yv;
namespace L = yv::layer;

YV_ENGINE_RECORD(Layer_Table_Record, Layer_Table);

namespace {

constexpr const char* kBasic = "BASIC";
constexpr const char* kPurgedName = "ZZ_PURGED_LAYER";

struct Record {
  int w[L::kWords];
};

Record readRecord(int n) {
  Record r{};
  Get_Store_Record(Layer_Table.store, n, r.w);
  return r;
}

void writeRecord(int n, const Record& r) { Put_Store_Record(Layer_Table.store, n, r.w); }

void upperInPlace(std::string& name, std::size_t used) {
  for (std::size_t i = 0; i < std::min(used, name.size()); ++i) {
    name[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[i])));
  }
}

// The name as a 32-character field in 8 words.
void packName(const std::string& name, int* words) {
  Chars4_To_Words(L::kNameWords, words, fixedField(name, L::kNameChars));
}

std::string nameOf(const int* words) {
  std::string name(L::kNameChars, ' ');
  Words_To_Chars4(L::kNameWords, words, name);
  return name;
}

bool viewportSwitch() { return Reference_Symbol_State.viewportLayers != 0; }

// While the viewport switch is on the array is left alone: the caller's record may change, but the
// state that Layer_State reads does not.
void setStateArray(int n, int state) {
  if (n >= 1 && n <= L::kMaxLayers && !viewportSwitch()) Layer_Table.state[n] = state;
}

// Name code of a layer name: "nn_" gives +nn, "nn=" gives -nn for nn 0..19.
int nameCodeOf(std::string_view name) {
  // The third character decides the sign of the code, so shorter names have none. For example
  // "07_" gives 7, " 5=" gives -5, and "25_" gives 0 because 25 is above 19.
  if (name.size() < 3 || (name[2] != '_' && name[2] != '=')) return 0;
  // The two leading characters read as an integer of width 2: blanks are
  // zeros, a sign may lead.
  int value = 0;
  bool negative = false;
  for (int i = 0; i < 2; ++i) {
    const char c = name[static_cast<std::size_t>(i)];
    if (c == ' ') continue;
    if (i == 0 && (c == '-' || c == '+')) {
      negative = c == '-';
      continue;
    }
    if (c < '0' || c > '9') return 0;
    value = 10 * value + (c - '0');
  }
  if (negative) value = -value;
  if (value < 0 || value > 19) return 0;
  return name[2] == '_' ? value : -value;
}

// The first purged slot 1..count, else count + 1; 0 when that would pass
// the largest layer number a layer word can hold.
int newLayerNumber() {
  // A zero slot marks a purged layer whose number may be given out again. With count 5 and slot 3
  // purged the answer is 3; with none purged it is 6.
  for (int i = 1; i <= std::min(Layer_Table.count, L::kMaxLayers); ++i) {
    if (Layer_Table.slot[i] == 0) return i;
  }
  return Layer_Table.count + 1 > L::kMaxNumber ? 0 : Layer_Table.count + 1;
}

// The count is the highest number in use, so it grows only when a layer is appended, not when a
// purged slot is filled.
void occupy(int n) {
  if (n <= L::kMaxLayers) Layer_Table.slot[n] = n;
  if (n > Layer_Table.count) Layer_Table.count = n;
}

}  // namespace

// Empties the store and leaves one layer, number 1, current and in hand. It is the first
// predefined layer if there is one, else BASIC with the given pen and style.
void yv::resetLayerTable(int pen, int style) {
  int status = 0;
  Recreate_Store(Layer_Table.store, L::kBytes, L::kPerPage, status);
  Record r{};
  if (Layer_Table.predefined != nullptr) Get_Store_Record(Layer_Table.predefined, 1, r.w);
  if (r.w[0] == 0) {
    r = Record{};
    packName(kBasic, r.w);
    r.w[L::kPen] = pen;
    r.w[L::kColour] = 1;
    r.w[L::kStyle] = style;
  }
  // Layer 1 starts switched on and without the background flag, whatever state the predefined
  // record carries.
  r.w[L::kState] = L::kOnBit;
  writeRecord(1, r);
  Layer_Table.count = 1;
  Layer_Table.inHand = 1;
  Layer_Table.current = 1;
  Layer_Table.toUse = 1;
  Layer_Table.added = 0;
  Layer_Table.pickLayerMode = 0;
  for (int i = 0; i <= L::kMaxLayers; ++i) {
    // Slots beyond the count are filled too, so a zero slot from 1 upwards can only mean a purge;
    // the count alone says where the table ends.
    Layer_Table.slot[i] = i;
    Layer_Table.used[i] = 0;
    Layer_Table.state[i] = 0;
    Layer_Table.nameCode[i] = 0;
  }
  Layer_Table.state[1] = L::kOnBit;
  std::memcpy(Layer_Table.area, r.w, sizeof r.w);
  Layer_Table.currentName.set(nameOf(r.w));
  Layer_Table.lastName.set(nameOf(r.w));
  Layer_Table.prefixCount = 0;
  Layer_Table.listCount = 0;
}

// A limit of 0, or one at or beyond the count, searches the whole table; otherwise only layers 1
// to limit are searched. Purged layers are skipped although their records still hold the old name.
int Find_Layer_By_Words(const int* words, int limit) {
  const int last = (limit == 0 || limit >= Layer_Table.count) ? Layer_Table.count : limit;
  for (int i = 1; i <= last; ++i) {
    if (i <= L::kMaxLayers && Layer_Table.slot[i] == 0) continue;
    const Record r = readRecord(i);
    // All eight words must match, so the caller has to pass the name in upper case and padded with
    // blanks.
    if (std::equal(words, words + L::kNameWords, r.w)) return i;
  }
  return 0;
}

int Find_Layer(const std::string& name, int limit) {
  std::string upper = fixedField(name, L::kNameChars);
  upperInPlace(upper, upper.size());
  int words[L::kNameWords];
  packName(upper, words);
  return Find_Layer_By_Words(words, limit);
}

int Layer_Number_Of(const std::string& name) { return Find_Layer(name, 0); }

// Reports through the table: added is 1 for a new layer, -1 for an existing one and 0 when no
// number was free, in which case inHand is 0 too. Modes 0, 1 and 99 also make the layer current. A
// new layer takes its pen attributes from the pen state in mode 0 and from the area in the others;
// mode 99 creates it switched off.
void Find_Or_Add_Layer(std::string& name, int mode) {
  upperInPlace(name, name.size());
  Record work{};
  // Starting from the area lets a new layer inherit the pen, colour and style of the layer held
  // there.
  std::memcpy(work.w, Layer_Table.area, sizeof work.w);
  packName(name, work.w);
  for (int i = 11; i <= 15; ++i) work.w[i] = 0;
  int n = Find_Layer_By_Words(work.w, 0);
  int state = 0;
  if (n == 0) {
    n = newLayerNumber();
    if (n == 0) {  // no layer number left that a layer word can hold
      Layer_Table.added = 0;
      Layer_Table.inHand = 0;
      return;
    }
    occupy(n);
    Layer_Table.added = 1;
    if (mode == 0 || mode == 1 || mode == 99) {
      Layer_Table.current = n;
      state = mode == 99 ? 0 : L::kOnBit;
      Layer_Table.currentName.set(name);
    } else {
      // In the remaining modes the new layer copies the state of the layer in the area, and the
      // current layer stays as it was.
      state = Layer_Table.area[L::kState];
    }
    if (mode == 0) {
      work.w[L::kPen] = Pen_State.currentPen;
      // The record counts colour and style codes from 1, the pen state from 0.
      work.w[L::kColour] = Pen_State.colourCode + 1;
      work.w[L::kStyle] = Pen_State.lineStyleCode + 1;
    }
    work.w[L::kState] = state;
    writeRecord(n, work);
    std::memcpy(Layer_Table.area, work.w, sizeof work.w);
    // A cleared mark lets the layer be purged again until Layer_State is asked about it.
    Layer_Table.used[std::min(n, L::kMaxLayers)] = 0;
    Note_Layer_Prefix(name);
  } else {
    Layer_Table.added = -1;
    if (mode == 0 || mode == 1 || mode == 99) {
      Layer_Table.current = n;
      Layer_Table.currentName.set(name);
    }
    const Record r = readRecord(n);
    std::memcpy(Layer_Table.area, r.w, L::kNameWords * sizeof(int));
    for (int i = L::kPen; i <= L::kStyle; ++i) Layer_Table.area[i] = r.w[i];
    Layer_Table.area[L::kState] = r.w[L::kState];
    state = r.w[L::kState];
  }
  Layer_Table.lastName.set(name);
  Layer_Table.inHand = n;
  setStateArray(n, state);
  Refresh_Layer_Indicator();
}

// Finds the layer by name or adds it, then changes just the fields given as 0 or more; a negative
// value leaves a field as it is. The layer's number comes back in number, or 0 when the table is
// full.
void Define_Layer(int& number, std::string& name, int pen, int styleCode, int colourCode, int on,
                  int background) {
  const std::size_t used = trimmedRight(name).size();
  upperInPlace(name, used);
  Record r{};
  packName(name, r.w);
  int n = Find_Layer_By_Words(r.w, 0);
  if (n == 0) {
    n = newLayerNumber();
    if (n == 0) {
      number = 0;
      return;
    }
    occupy(n);
    Layer_Table.used[std::min(n, L::kMaxLayers)] = 0;
    // A new layer starts with pen, colour and style 1 and switched on, before the given values are
    // applied.
    r.w[L::kPen] = 1;
    r.w[L::kColour] = 1;
    r.w[L::kStyle] = 1;
    r.w[L::kState] = L::kOnBit;
    setStateArray(n, L::kOnBit);
  } else {
    r = readRecord(n);
  }
  if (pen >= 0) r.w[L::kPen] = std::min(pen, L::kMaxPen);
  if (colourCode >= 0) r.w[L::kColour] = std::clamp(colourCode, 1, L::kMaxColour);
  if (styleCode >= 0) r.w[L::kStyle] = std::clamp(styleCode, 1, L::kMaxStyle);
  // Each flag is replaced without touching the other: state 3 with on 0 becomes 2.
  if (on >= 0) r.w[L::kState] = (r.w[L::kState] & ~L::kOnBit) | (on != 0 ? L::kOnBit : 0);
  if (background >= 0)
    r.w[L::kState] =
        (r.w[L::kState] & ~L::kBackgroundBit) | (background != 0 ? L::kBackgroundBit : 0);
  setStateArray(n, r.w[L::kState]);
  writeRecord(n, r);
  if (n == Layer_Table.inHand) Layer_Table.area[L::kState] = r.w[L::kState];
  number = n;
  // A background value below -1 changes nothing either and also skips the indicator refresh, which
  // spares redraws when many layers are defined in a row.
  if (background >= -1) Refresh_Layer_Indicator();
}

// A number of -1 asks for a lookup by name, and one above the count is cut to the last layer. A
// purged slot returns number 0, the placeholder name and on 0, with the other fields unchanged; a
// number below 1 changes no output field.
void Get_Layer_Fields(int& number, std::string& name, int& pen, int& styleCode, int& colourCode,
                      int& on, int& background) {
  if (number == -1) {
    number = Layer_Number_Of(name);
    if (number == 0) return;
  }
  if (number > Layer_Table.count) number = Layer_Table.count;
  if (number < 1) return;
  if (number <= L::kMaxLayers && Layer_Table.slot[number] == 0) {
    number = 0;
    if (name.empty()) name.resize(L::kNameChars);
    assignPadded(name, kPurgedName);
    on = 0;
    return;
  }
  const Record r = readRecord(number);
  if (name.empty()) name.resize(L::kNameChars);
  assignPadded(name, nameOf(r.w));
  pen = r.w[L::kPen];
  styleCode = r.w[L::kStyle];
  colourCode = r.w[L::kColour];
  on = r.w[L::kState] & L::kOnBit;
  background = (r.w[L::kState] & L::kBackgroundBit) != 0 ? 1 : 0;
}

int Current_Layer() { return Layer_Table.current; }

void Set_Current_Layer(int layerWord) {
  // The low 12 bits hold the layer number, which is why numbers stop at 4095. The area and the
  // current name are not reloaded here, as they are in Select_Layer.
  Layer_Table.current = layerWord & 0xFFF;
  Layer_Table.inHand = Layer_Table.current;
}

// A positive n is a layer number and a negative one a position in the sorted list: -3 takes
// listNumbers[3], so the list must be up to date. Mode 1 also sets the pen, style and colour from
// the layer. Status is -1 when there is no such layer, and nothing has changed then.
void Select_Layer(int n, int mode, int& status) {
  status = 0;
  if (std::abs(n) > Layer_Table.count || n == 0) {
    status = -1;
    return;
  }
  if (n < 0) n = Layer_Table.listNumbers[-n];
  if (n < 1) {
    status = -1;
    return;
  }
  const Record r = readRecord(n);
  std::memcpy(Layer_Table.area, r.w, sizeof r.w);
  const std::string name = nameOf(r.w);
  const bool nameChanged = Layer_Table.currentName.view() != name;
  Layer_Table.currentName.set(name);
  Layer_Table.current = n;
  Layer_Table.inHand = n;
  if (mode == 1) Set_Pen_Style_Colour(r.w[L::kPen], r.w[L::kColour] - 1, r.w[L::kStyle] - 1, 0);
  // A layer that becomes current must be plainly on, so state 0, 2 or 3 becomes 1. inHand is set
  // before this call because Define_Layer updates the state in the area only for the layer in
  // hand.
  if (r.w[L::kState] != L::kOnBit) Set_Layer_State_If_Changed(n, L::kOnBit);
  if (nameChanged) Update_Status_Line();
  Refresh_Layer_Indicator();
}

void Set_Layer_State_By_Name(std::string& name, int on) {
  int n = 0;
  // Switching a layer on with 1 also clears its background flag; with other values that flag is
  // kept.
  Define_Layer(n, name, -1, -1, -1, on, on == 1 ? 0 : -1);
}

int Set_Layer_State_If_Changed(int n, int value) {
  if (n <= 0 || n > Layer_Table.count) return 0;
  // The array serves the numbers it covers and saves a record read; beyond it the state comes from
  // the record.
  const int current = n <= L::kMaxLayers ? Layer_Table.state[n] : readRecord(n).w[L::kState];
  if (current == value) return 0;
  std::string name = nameOf(readRecord(n).w);
  Set_Layer_State_By_Name(name, value);
  return 1;
}

// Sets the whole state word in record and array, even while the viewport switch is on. The area is
// not touched, so a caller changing the layer in hand must update it.
void Set_Layer_State_Word(int n, int state) {
  if (n < 1) return;
  Record r = readRecord(n);
  r.w[L::kState] = state;
  writeRecord(n, r);
  if (n <= L::kMaxLayers) Layer_Table.state[n] = state;
}

// Adds the area as a new last layer, without looking for a purged slot or an equal name. At 4095
// layers it returns with nothing changed, so the caller can tell only from the count.
void Append_Layer_Record() {
  const int n = Layer_Table.count + 1;
  if (n > L::kMaxNumber) return;
  Layer_Table.inHand = n;
  Layer_Table.count = n;
  if (n <= L::kMaxLayers) Layer_Table.slot[n] = n;
  Record r{};
  std::memcpy(r.w, Layer_Table.area, sizeof r.w);
  writeRecord(n, r);
  Layer_Table.used[n] = 0;
  setStateArray(n, Layer_Table.area[L::kState]);
  Note_Layer_Prefix(nameOf(r.w));
}

int Layer_State(int n) {
  // Inside a reference symbol, with display 0 and the viewport switch off, every layer counts as
  // on and none is marked as used.
  if (Reference_Symbol_State.display == 0 && !viewportSwitch() && Refsym_Level() != 0) return 1;
  int state = 0;
  if (n <= L::kMaxLayers) {
    const int k = std::max(n, 1);
    state = Layer_Table.state[k];
    // Asking for the state is what marks a layer as used, even when it is off; Purge_Layer then
    // refuses it.
    Layer_Table.used[k] = 1;
  } else {
    state = readRecord(std::min(n, Layer_Table.count)).w[L::kState];
  }
  if (Layer_Table.pickLayerMode != 0) return state & L::kOnBit;
  // An off layer gives 0 here before the pass is looked at, so the constant 1 in passes 0 and 2
  // cannot switch it on.
  if (Refsym_Level() != 0 || state == 0) return state;
  const bool background = (state & L::kBackgroundBit) != 0;
  // Pass 1 shows the background layers and passes 0 and 2 the others. State 3 gives 1 in pass 1
  // and 0 in pass 2; state 1 gives 0 in pass 1 and 1 in pass 2.
  switch (Layer_Table.pass) {
    case 1: return background ? (state & L::kOnBit) : 0;
    case 0:
    case 2: return background ? 0 : 1;
    default: return state;
  }
}

void Set_All_Layers_Flag(int v) {
  for (int i = 1; i <= Layer_Table.count; ++i) {
    Record r = readRecord(i);
    // Background layers keep their on bit, whichever way the rest are switched.
    if ((r.w[L::kState] & L::kBackgroundBit) != 0) continue;
    r.w[L::kState] = (r.w[L::kState] & ~L::kOnBit) | (v != 0 ? L::kOnBit : 0);
    writeRecord(i, r);
    if (i <= L::kMaxLayers) Layer_Table.state[i] = r.w[L::kState];
  }
  const int hand = Layer_Table.inHand;
  if (hand >= 1 && hand <= L::kMaxLayers) Layer_Table.area[L::kState] = Layer_Table.state[hand];
  Release_Held_Copies();
  Refresh_Layer_Indicator();
}

void Set_All_Background_Flags(int v) {
  for (int i = 1; i <= Layer_Table.count; ++i) {
    Record r = readRecord(i);
    // The on bit is kept: with v not 0, state 1 becomes 3 and state 0 becomes 2.
    r.w[L::kState] = (r.w[L::kState] & ~L::kBackgroundBit) | (v != 0 ? L::kBackgroundBit : 0);
    writeRecord(i, r);
    if (i <= L::kMaxLayers) Layer_Table.state[i] = r.w[L::kState];
  }
  Refresh_Layer_Indicator();
}

int Any_Background_Layer() {
  for (int i = 1; i <= Layer_Table.count; ++i) {
    if ((readRecord(i).w[L::kState] & L::kBackgroundBit) != 0) return 1;
  }
  return 0;
}

namespace {
constexpr char kOnChar = 32;  // buffer entry: 32 + on bit

void saveOn(char* buffer, int n) {
  if (n >= 1 && n <= L::kMaxLayers)
    buffer[n] = static_cast<char>(kOnChar + (readRecord(n).w[L::kState] & L::kOnBit));
}

void restoreOn(const char* buffer, int n) {
  // saveOn writes only 32 or 33, so a smaller entry was never saved and the layer is left alone.
  if (n < 1 || n > L::kMaxLayers || buffer[n] < kOnChar) return;
  Record r = readRecord(n);
  // Only the on bit returns; a background flag changed since the save stays changed.
  r.w[L::kState] = (r.w[L::kState] & ~L::kOnBit) | ((buffer[n] - kOnChar) & L::kOnBit);
  writeRecord(n, r);
  Layer_Table.state[n] = r.w[L::kState];
}

void restoreAll(const char* buffer) {
  for (int i = 1; i <= std::min(Layer_Table.count, L::kMaxLayers); ++i) restoreOn(buffer, i);
  Refresh_Layer_Indicator();
}
}  // namespace

void Save_Layer_On_Flags() {
  for (int i = 1; i <= std::min(Layer_Table.count, L::kMaxLayers); ++i) saveOn(Layer_Table.onA, i);
}
// Besides saving, this arms Restore_Saved_On_Flags, which works once per save. Apply_All_Layers
// uses the same buffer but does not look at the mark.
void Save_Layer_On_Flags_Pending() {
  Save_Layer_On_Flags();
  Layer_Table.pendingA = 1;
}
void Apply_All_Layers() { restoreAll(Layer_Table.onA); }
void Restore_Saved_On_Flags() {
  if (Layer_Table.pendingA == 0) return;
  Apply_All_Layers();
  Layer_Table.pendingA = 0;
}
// The second buffer has its own mark, so one save can be made while the other is still waiting to
// be restored.
void Save_Layer_On_Flags_B() {
  for (int i = 1; i <= std::min(Layer_Table.count, L::kMaxLayers); ++i) saveOn(Layer_Table.onB, i);
  Layer_Table.pendingB = 1;
}
void Restore_Saved_On_Flags_B() {
  if (Layer_Table.pendingB == 0) return;
  restoreAll(Layer_Table.onB);
  Layer_Table.pendingB = 0;
}
// The single-layer forms share the buffers of the whole-table forms, so a later full save
// overwrites what they stored.
void Save_Layer_On_Flag(int n) { saveOn(Layer_Table.onA, n); }
void Restore_Layer_On_Flag(int n) { restoreOn(Layer_Table.onA, n); }
void Save_Layer_On_Flag_B(int n) { saveOn(Layer_Table.onB, n); }
void Restore_Layer_On_Flag_B(int n) { restoreOn(Layer_Table.onB, n); }

// Fills the sorted list, the list-to-number table and the name codes, leaving out purged layers.
// The position returned is that of the layer in hand, or 1 when it is not listed.
void Build_Layer_List(int& count, int& position) {
  std::vector<std::string> entries;
  for (int i = 1; i <= std::min(Layer_Table.count, L::kMaxLayers); ++i) {
    if (Layer_Table.slot[i] == 0) continue;
    const std::string name = nameOf(readRecord(i).w);
    std::string number(4, ' ');
    const int word = i;
    Words_To_Chars4(1, &word, number);
    // The layer number travels as four raw bytes behind the 32 name characters, so sorting the
    // entries by name keeps each number with its name.
    entries.push_back(name + number);
    Layer_Table.nameCode[i] = nameCodeOf(name);
  }
  std::stable_sort(entries.begin(), entries.end());
  count = static_cast<int>(entries.size());
  position = 1;
  for (int k = 1; k <= count; ++k) {
    const std::string& e = entries[static_cast<std::size_t>(k - 1)];
    Layer_Table.list[k].set(e);
    int number = 0;
    std::memcpy(&number, e.data() + L::kNameChars, 4);
    Layer_Table.listNumbers[k] = number;
    if (number == Layer_Table.inHand) position = k;
  }
  Layer_Table.listCount = count;
}

void Current_Layer_List_Position(int& position) {
  int count = 0;
  Build_Layer_List(count, position);
}

// Counts the layers that are not purged, which can be fewer than the table's count: 7 numbers with
// 2 purged give 5.
int Count_Layers() {
  int n = 0;
  for (int i = 1; i <= Layer_Table.count; ++i) {
    if (i > L::kMaxLayers || Layer_Table.slot[i] != 0) ++n;
  }
  return n;
}

// Returns 1 when the layer was purged, 0 when it was kept and -1 when the user broke off the
// question. The layer in hand, a used layer and BASIC are kept.
int Purge_Layer(int slot, int mode) {
  if (slot < 1 || slot > std::min(Layer_Table.count, L::kMaxLayers)) return 0;
  const int n = Layer_Table.slot[slot];
  if (n == 0 || n == Layer_Table.inHand || Layer_Table.used[n] != 0) return 0;
  const std::string name = nameOf(readRecord(n).w);
  if (trimmedRight(name) == kBasic) return 0;
  if (mode == 1) {
    Open_Message_Window();
    Show_Message_Text(L::kPurgeNameMessage, name, L::kNameChars);
    const int answer = Ask_Yes_No(L::kPurgeOneMessage, 0);
    if (answer < 0) return -1;
    if (answer != 1) return 0;
  }
  // Only the slot is cleared. The count and the other numbers stay, so layer words that refer to
  // other layers remain valid.
  Layer_Table.slot[slot] = 0;
  return 1;
}

void Purge_Layers(int mode) {
  if (mode == 1) {
    const int answer = Ask_Yes_No(L::kPurgeAskMessage, 0);
    if (answer < 0) return;
    // The answer becomes the mode for the loop: 1 asks again for each layer, 0 purges without
    // asking further.
    mode = answer;
  }
  for (int i = 1; i <= Layer_Table.count; ++i) {
    if (Purge_Layer(i, mode) == -1) break;
  }
  Refresh_Layer_Indicator();
}

void Purge_Command(int mode) {
  Purge_Layers(mode);
  Purge_Unused_Line_Types(mode);
}

// Turns a stored style into its list position: 1 gives 3, 11 gives 1. A code outside 1 to 12 is
// treated as 1.
int Map_Code_12(int c) {
  static constexpr int kMap[13] = {0, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 1, 2};
  return kMap[(c >= 1 && c <= 12) ? c : 1];
}

// The exact inverse of Map_Code_12, so an edit of one table needs the same edit in the other.
// Values out of range use entry 3, which gives style 1.
int Unmap_Code_12(int c) {
  static constexpr int kUnmap[13] = {0, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
  return kUnmap[(c >= 1 && c <= 12) ? c : 3];
}

void Refresh_Layer_Indicator() {
  if (Layer_Table.indicator == 0 || Session_Flags.suppressLayerIndicator != 0) return;
  if (Refsym_Level() != 0 && Reference_Symbol_State.display == 0) return;
  int count = 0, position = 0;
  Build_Layer_List(count, position);
  toolbarRedrawLayerBox(position);
}

// Mode 1 pushes the indicator switch and turns it off; another mode pops it. Calls can nest but
// must be paired, with other pushes on the integer stack balanced in between.
void Suspend_Layer_Indicator(int mode) {
  if (mode == 1) {
    Push_Int(Layer_Table.indicator);
    Layer_Table.indicator = 0;
  } else {
    Pop_Int(Layer_Table.indicator);
  }
}

// Keeps the part of the name before the first bar, once each: "PLAN|WALLS" notes "PLAN". Names
// without a bar or starting with one are ignored, as are new prefixes once 32 are held.
void Note_Layer_Prefix(const std::string& name) {
  if (Layer_Table.prefixCount >= L::kMaxPrefixes) return;
  const std::string_view trimmed = trimmedRight(name);
  const std::size_t bar = trimmed.find('|');
  if (bar == std::string_view::npos || bar < 1) return;
  const std::string prefix = fixedField(trimmed.substr(0, bar), L::kNameChars);
  for (int i = 0; i < Layer_Table.prefixCount; ++i) {
    if (Layer_Table.prefixes[i].view() == prefix) return;
  }
  Layer_Table.prefixes[Layer_Table.prefixCount++].set(prefix);
}

// The entry is a position in the sorted list as last built, not a layer number; one outside the
// list gives 0.
void Layer_Name_Code(int entry, int& code) {
  code = 0;
  if (entry < 1 || entry > Layer_Table.listCount) return;
  code = nameCodeOf(Layer_Table.list[entry].view().substr(0, L::kNameChars));
}

void Refresh_After_Layer_Change() {
  // The facets are marked stale and the symbols reloaded before the redraw, so that the picture is
  // drawn with the new layer states.
  Mark_3D_Facets_Stale();
  Reload_Bitmap_Symbols(0, 0);
  Redraw_With_Overlay(0);
  Refresh_Layer_Indicator();
  Display_State.layersChanged = 1;
}

void Release_Held_Copies() {
  // Nothing is released while a reference symbol is being worked on or while the display setting
  // is 0.
  if (Refsym_Level() != 0 || Reference_Symbol_State.display == 0) return;
  for (int i = 1; i <= Held_Drawings.count; ++i) Release_Held_Drawing(i);
}
