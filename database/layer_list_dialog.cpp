// The layer dialog: one layer at a time (pen, colour, line style, on bit,
// background flag), another layer chosen from the sorted list, and the
// buttons that act on every layer, rename, add, purge and add a predefined
// layer. Cancel gives back the layer table as it was when the dialog opened.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/layer_command.h"
#include "database/layer_record.h"
#include "database/layer_table_copy.h"
#include "database/layers.h"
#include "database/paged_store.h"
#include "database/utilities.h"
#include "display/entity_drawing.h"
#include "graphics/axes_icon.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"
#include "gui/status_line1.h"
#include "links/bitmap_symbols.h"
#include "shell/cursor_services.h"
#include "solids/facet_cache.h"

namespace L = yv::layer;

namespace {

constexpr int kTitle = 12316;
constexpr int kItems = 15;
// Items, from 1.
constexpr int kListItem = 1, kPenItem = 2, kColourItem = 3, kStyleItem = 4, kOnItem = 5,
              kBackgroundItem = 6, kTakeItem = 7, kAllOffItem = 8, kAllOnItem = 9,
              kAllBackgroundOnItem = 10, kAllBackgroundOffItem = 11, kRenameItem = 12,
              kNewItem = 13, kPurgeItem = 14, kPredefinedItem = 15;
// Entry i belongs to item i + 1, so this array, the captions and the item numbers must be changed
// together.
constexpr int kCodes[kItems] = {-7, 2, 2, 2, -1, -1, 1, -6, -6, -6, -6, -6, -6, -6, -6};
constexpr int kCaptions[kItems] = {2317, 2318, 2319, 2320, 2321, 2322, 2323, 2324,
                                   2325, 2326, 2327, 2315, 2328, 2329, 2330};
constexpr int kRenamePrompt = 2315, kNewLayerPrompt = 2328;
// Message 10000 + i names the i-th layer in name order, 15000 + i the i-th
// predefined layer; 15001 also titles the predefined list.
constexpr int kFirstLayerMessage = 10001, kFirstPredefinedMessage = 15001;
constexpr int kPredefinedCaption = 2330;
constexpr int kMaxPredefined = 5000;
constexpr int kNotShownMessage = 730, kNameTakenMessage = 4925;
// A returned kind of 3 or more counts as a cancelled choice; 0 to 2 go on to the range check.
constexpr int kOptionCancelledAbove = 2;

struct Record {
  int w[L::kWords] = {};
};

Record readRecord(int n) {
  Record r;
  Get_Store_Record(Layer_Table.store, n, r.w);
  return r;
}

void writeRecord(int n, const Record& r) { Put_Store_Record(Layer_Table.store, n, r.w); }

std::string nameOf(const Record& r) {
  std::string name(L::kNameChars, ' ');
  Words_To_Chars4(L::kNameWords, r.w, name);
  return name;
}

// Counts the predefined layers by reading records from 1 until one has a zero first name word, or
// until 5000 are counted. The loop reads record n + 1 and raises n only when it holds a name, so
// an empty first record gives 0.
int predefinedCount() {
  if (Layer_Table.predefined == nullptr) return 0;
  int n = 0;
  while (n < kMaxPredefined) {
    int w[L::kWords] = {};
    Get_Store_Record(Layer_Table.predefined, n + 1, w);
    if (w[L::kName] == 0) break;
    ++n;
  }
  return n;
}

std::string predefinedName(int i) {
  int w[L::kWords] = {};
  Get_Store_Record(Layer_Table.predefined, i, w);
  std::string name(L::kNameChars, ' ');
  Words_To_Chars4(L::kNameWords, w, name);
  return name;
}

// The fields of the layer in hand as the dialog edits them.
struct Fields {
  // Colour and style start at 1, not 0, because the record holds them as code + 1; pen numbers
  // start at 0.
  int pen = 0, colour = 1, style = 1, on = 0, background = 0;
  // Packs the two flags back into one state word: on 1 with background 1 gives 3, on 0 with
  // background 1 gives 2.
  int state() const { return on + L::kBackgroundBit * background; }
};

Fields fieldsOf(const Record& r) {
  Fields f;
  f.pen = r.w[L::kPen];
  f.colour = r.w[L::kColour];
  f.style = r.w[L::kStyle];
  f.on = (r.w[L::kState] & L::kOnBit) != 0 ? 1 : 0;
  f.background = (r.w[L::kState] & L::kBackgroundBit) != 0 ? 1 : 0;
  return f;
}

// Writes the edited fields to the layer's record, its state array entry and, when it is in hand,
// the current-layer area, so that the three agree. The name and the remaining words come from the
// record as read and are kept.
void storeFields(int n, const Fields& f) {
  if (n < 1) return;
  Record r = readRecord(n);
  r.w[L::kPen] = f.pen;
  r.w[L::kColour] = f.colour;
  r.w[L::kStyle] = f.style;
  writeRecord(n, r);
  // This call reads the record again and replaces its state word, so it has to follow the write
  // above, which still carried the old state.
  Set_Layer_State_Word(n, f.state());
  if (n == Layer_Table.inHand) {
    std::copy(r.w, r.w + L::kWords, Layer_Table.area);
    // The local record holds the state from before the edit, hence the separate assignment after
    // the copy.
    Layer_Table.area[L::kState] = f.state();
  }
}

// Layer n in hand and current, its record in the current-layer area.
void takeInHand(int n) {
  const Record r = readRecord(n);
  std::copy(r.w, r.w + L::kWords, Layer_Table.area);
  Layer_Table.inHand = n;
  Layer_Table.current = n;
  Layer_Table.currentName.set(nameOf(r));
}

// The dialog passes every value as a double; rounding keeps a value such as 2.9999 from being cut
// to 2.
int nearest(double v) { return static_cast<int>(std::lround(v)); }

// Rename: the name is kept upper case, as every lookup by name expects, and
// a name another layer already has is refused.
void rename(int n) {
  Record r = readRecord(n);
  const std::string old = nameOf(r);
  Layer_Table.currentName.set(old);
  std::string answer(L::kNameChars, ' ');
  int status = 0;
  Ask_Text(kRenamePrompt, yv::trimmedRight(old), answer, L::kNameChars, status);
  if (status != 0) return;
  std::string name = yv::fixedField(answer, L::kNameChars);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (yv::trimmedRight(name).empty()) return;
  // Finding the layer itself is no clash, so confirming the unchanged name passes.
  const int holder = Find_Layer(name, 0);
  if (holder != 0 && holder != n) {
    Prompt_Message(kNameTakenMessage);
    return;
  }
  Chars4_To_Words(L::kNameWords, r.w, name);
  writeRecord(n, r);
  // Only the eight name words go to the area; pen, colour, style and state there stay as they are.
  std::copy(r.w, r.w + L::kNameWords, Layer_Table.area);
  Layer_Table.currentName.set(name);
  Layer_Table.lastName.set(name);
  Note_Layer_Prefix(name);
}

// A new layer, which becomes the layer in hand; the table refuses one beyond
// its limit, and the layer in hand then stays as it was.
void addLayer(std::string name, int mode) {
  const int inHand = Layer_Table.inHand, current = Layer_Table.current;
  Find_Or_Add_Layer(name, mode);
  // Find_Or_Add_Layer leaves 0 in hand when no number is free. The dialog reads the record in hand
  // at the start of each turn, so a real layer must be put back here.
  if (Layer_Table.inHand == 0) {
    Layer_Table.current = current;
    takeInHand(inHand);
  }
}

void newLayer() {
  // The count is the highest number in use and still includes purged slots: with count 7 the
  // suggestion is L8, even if the new layer then fills purged slot 3.
  const std::string suggested = "L" + std::to_string(Layer_Table.count + 1);
  std::string answer(L::kNameChars, ' ');
  int status = 0;
  Ask_Text(kNewLayerPrompt, suggested, answer, L::kNameChars, status);
  if (status != 0 || yv::trimmedRight(answer).empty()) return;
  // Mode 0 gives a newly made layer the pen, colour and line style of the current pen state.
  addLayer(yv::fixedField(answer, L::kNameChars), 0);
}

void predefinedLayer(int count) {
  int choice = 0, kind = 0;
  Choose_Option(choice, kFirstPredefinedMessage, count, kind, kPredefinedCaption);
  // The choice is checked against the count before it is used as a record number in the predefined
  // store.
  if (kind > kOptionCancelledAbove || choice < 1 || choice > count) return;
  addLayer(predefinedName(choice), 1);
}

// The tool bar's line-style box shows the current line style.
void showCurrentLineStyle() {
  int code = 0, lineType = 0;
  Get_Style_And_Colour(code, lineType);
  int entry = Map_Code12_Forward(code);
  guiSetLineWidthIndex(entry);
}

int g_takeAsCurrent = 1;  // item 7 keeps its last value

}  // namespace

YV_ENGINE_RESET_HOOK([] { g_takeAsCurrent = 1; });

// Each turn of the loop fills the items from the layer in hand, shows the dialog and acts on the
// item that ended it. Actions that leave the dialog open continue with a fresh turn, so their
// effect shows at once; OK and Cancel leave the loop and share the closing refresh. With a mode
// other than 0 nothing is shown and the result stays 0, which takes the OK path on the first turn.
void Layer_List_Dialog(int mode) {
  // The whole table as the dialog found it, for Cancel.
  const std::unique_ptr<yv::Layer_Table_Copy> saved = yv::copyLayerTable();
  const std::string startName(Layer_Table.currentName.view());
  const int predefined = predefinedCount();
  // The predefined item is the last one, so leaving it out only shortens the item count and moves
  // no other item.
  const int items = predefined > 0 ? kItems : kItems - 1;
  Fields f;
  int result = 0;
  bool cancelled = false;
  for (;;) {
    int count = 0, position = 0;
    // The list is rebuilt on each turn because a rename, an add or a purge changes both the order
    // and the count.
    Build_Layer_List(count, position);
    f = fieldsOf(readRecord(Layer_Table.inHand));
    double values[kItems] = {};
    double ranges[2 * kItems] = {};
    std::string texts[kItems];
    // The list position goes in with a minus sign, and the answer is read back through its
    // absolute value: position 4 is passed as -4.
    values[kListItem - 1] = -position;
    // Item i has its lower bound at index 2(i - 1) and its upper bound right after it. For the
    // list item the pair holds the first message number and the number of entries instead.
    ranges[2 * (kListItem - 1)] = kFirstLayerMessage;
    ranges[2 * (kListItem - 1) + 1] = count;
    values[kPenItem - 1] = f.pen;
    ranges[2 * (kPenItem - 1) + 1] = L::kMaxPen;
    values[kColourItem - 1] = f.colour;
    ranges[2 * (kColourItem - 1)] = 1;
    ranges[2 * (kColourItem - 1) + 1] = L::kMaxColour;
    // The style is shown by its mapped position and mapped back after the dialog: stored style 1
    // appears as 3, and 3 returns as 1.
    values[kStyleItem - 1] = Map_Code_12(f.style);
    ranges[2 * (kStyleItem - 1)] = 1;
    ranges[2 * (kStyleItem - 1) + 1] = L::kMaxStyle;
    values[kOnItem - 1] = f.on;
    values[kBackgroundItem - 1] = f.background;
    values[kTakeItem - 1] = g_takeAsCurrent;
    result = 0;
    if (mode == 0)
      Option_Dialog(kTitle, items, kCodes, kCaptions, values, texts, 1, ranges, result);
    // A negative result is Cancel: the table goes back to the saved copy, and the closing block
    // that stores the fields is skipped.
    if (result < 0) {
      yv::restoreLayerTable(*saved);
      cancelled = true;
      break;
    }
    // Values are clamped before they reach the record, and the style is clamped as a position
    // before it is mapped back to a stored code.
    f.pen = std::clamp(nearest(values[kPenItem - 1]), 0, L::kMaxPen);
    f.colour = std::clamp(nearest(values[kColourItem - 1]), 1, L::kMaxColour);
    f.style = Unmap_Code_12(std::clamp(nearest(values[kStyleItem - 1]), 1, L::kMaxStyle));
    f.on = nearest(values[kOnItem - 1]) != 0 ? 1 : 0;
    f.background = nearest(values[kBackgroundItem - 1]) != 0 ? 1 : 0;
    g_takeAsCurrent = nearest(values[kTakeItem - 1]);
    const int n = Layer_Table.inHand;
    // A continue in these cases starts the next turn of the dialog loop; only the default case
    // reaches the break after the switch.
    switch (result) {
      case kOnItem:
      case kBackgroundItem:
        storeFields(n, f);
        Redraw_Picture();
        continue;
      case kListItem: {
        // The edits belong to the layer still in hand, so they are stored before another one takes
        // its place.
        storeFields(n, f);
        const int chosen = std::abs(nearest(values[kListItem - 1]));
        if (chosen >= 1 && chosen <= count) takeInHand(Layer_Table.listNumbers[chosen]);
        continue;
      }
      case kAllOffItem:
      case kAllOnItem:
        Set_All_Layers_Flag(result == kAllOnItem ? 1 : 0);
        Redraw_Picture();
        continue;
      case kAllBackgroundOnItem:
      case kAllBackgroundOffItem:
        Set_All_Background_Flags(result == kAllBackgroundOnItem ? 1 : 0);
        Redraw_Picture();
        continue;
      case kRenameItem: rename(n); continue;
      case kNewItem:
        // Stored first, since the new layer replaces this one in hand and the next turn reads its
        // fields from the store.
        storeFields(n, f);
        newLayer();
        continue;
      case kPurgeItem: Purge_Layers(1); continue;
      case kPredefinedItem:
        if (predefined > 0) predefinedLayer(predefined);
        continue;
      default: break;
    }
    break;
  }
  if (!cancelled) {
    // Records hold style and colour one above the code the pen state uses, hence the two
    // subtractions.
    if (g_takeAsCurrent == 1)
      Set_Current_Attributes(f.pen, f.style - 1, f.colour - 1, Pen_State.altAuxCode);
    storeFields(Layer_Table.inHand, f);
    if (Layer_Table.currentName.view() != startName) Update_Status_Line();
    // Any state but plain on brings the message: 0 and 2 are off, 3 is on with the background
    // flag.
    if (f.state() != L::kOnBit) Prompt_Message(kNotShownMessage);
  }
  // Only layers that existed when the dialog opened are compared. After Cancel the state array
  // equals the saved one, so no change is found.
  const int savedCount = std::min(saved->table.count, L::kMaxLayers);
  bool changed = false;
  for (int n = 1; n <= savedCount && !changed; ++n)
    changed = Layer_Table.state[n] != saved->table.state[n];
  if (changed) {
    int axes = 1;
    Draw_Axes_Icon(axes);
    Set_Wait_Cursor(0);
  }
  Refresh_Layer_Indicator();
  showCurrentLineStyle();
  Mark_3D_Facets_Stale();
  Reload_Bitmap_Symbols(0, 0);
  Release_Held_Copies();
  Redraw_Picture();
}
