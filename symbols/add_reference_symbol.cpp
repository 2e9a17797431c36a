// Adding reference symbols: the options (scales, plane angles, how the
// content is shown), the store and its sub-drawing, then one symbol for
// each point given until the point is cancelled.
#include "symbols/add_reference_symbol.h"

#include <cmath>
#include <string>
#include <vector>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/text_case.h"
#include "console/option_lists.h"
#include "console/point_input.h"
#include "console/prompt_line.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/held_drawings.h"
#include "database/journalled_puts.h"
#include "database/numbering.h"
#include "database/records.h"
#include "database/store_directory.h"
#include "database/store_open.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "symbols/plane_presets.h"
#include "symbols/symbol_instances.h"
#include "symbols/symbol_record_store.h"

YV_ENGINE_RECORD(Reference_Symbol_Preset_Record, Reference_Symbol_Preset);

namespace {

using namespace yv::add_reference;
namespace sym = yv::symbol;

constexpr int kToggle = 1, kWhole = 2, kReal = 3, kButton = 6;
constexpr int kExitItem = -1;  // an item code made negative ends the dialog
constexpr double kSmallestScale = 1e-6;
constexpr int kChooseForReading = 0, kReadSubDrawing = 2, kNameChars = 32;

// One field of the option dialogs: its kind, label and start value, and
// what it adds to the option word when ticked (0: not a switch).
struct Field {
  int kind;
  int label;
  double value;
  int adds = 0;
};
enum Role { overall, scaleX, scaleY, scaleZ, turnX, turnY, turnZ };

// Fields 1 to 7 are common: the overall factor, the three scales and the
// three plane angles.
std::vector<Field> fieldsOf(int kind) {
  std::vector<Field> f = {{kReal, kOverallLabel, 1.0}, {kReal, 1563, 1.0}, {kReal, 1564, 1.0},
                          {kReal, 1565, 1.0},          {kReal, 1569, 0.0}, {kReal, 1570, 0.0},
                          {kReal, 1571, 0.0}};
  if (kind == kComposing) {
    f.push_back({kToggle, 1576, 0.0, 20});  // texts scale with the symbol
    f.push_back({kToggle, 1575, 0.0, 2});   // thin lines
    f.push_back({kWhole, kPenLabel, 0.0});
    f.push_back({kWhole, 1560, 0.0});
    f.push_back({kButton, 1620, 0.0});
  } else {
    f.push_back({kWhole, 1560, 0.0});
    f.push_back({kToggle, 1575, 0.0, 2});    // thin lines
    f.push_back({kToggle, 1574, 0.0, 10});   // drawn in the symbol's pen
    f.push_back({kToggle, 1573, 0.0, 160});  // the drawing's own pen colours
    f.push_back({kToggle, kColourLockLabel, 0.0, 80});
    f.push_back({kWhole, kPenLabel, 0.0});
    f.push_back({kButton, 1620, 0.0});
  }
  return f;
}

struct Options {
  double scales[3] = {1, 1, 1};
  double angles[3] = {0, 0, 0};  // about x, y and z
  int optionWord = 0;
  int word42 = 0;
  int aux = -1;             // the attribute code of the record (below 0 the current one)
  bool ownHighHalf = true;  // the option word becomes the attribute word's high half
};

// The options a program preset: its reals go to the record as given, and
// the attribute word keeps the aux code as its high half.
Options presetOptions(const Reference_Symbol_Preset_Record& p) {
  Options o;
  o.scales[0] = p.widthRatio;
  o.scales[1] = p.height;
  o.scales[2] = p.slant;
  o.angles[2] = p.angles[0];
  o.angles[0] = p.angles[1];
  o.angles[1] = p.angles[2];
  o.aux = p.aux;
  o.ownHighHalf = false;
  return o;
}

// The dialog until OK; false when cancelled. The last item opens the list
// of plane presets, whose angles the dialog then shows.
bool askOptions(int kind, Options& o) {
  std::vector<Field> fields = fieldsOf(kind);
  const int count = static_cast<int>(fields.size());
  std::vector<int> codes(count), labels(count);
  std::vector<double> values(count), ranges(2 * count, 0.0);
  std::vector<std::string> texts(count);
  for (int i = 0; i < count; ++i) {
    codes[i] = fields[i].kind == kButton ? kExitItem * kButton : fields[i].kind;
    labels[i] = fields[i].label;
    values[i] = fields[i].value;
    if (fields[i].kind == kReal) {
      ranges[2 * i] = i >= turnX ? -360.0 : -1e9;
      ranges[2 * i + 1] = i >= turnX ? 360.0 : 1e9;
    } else if (fields[i].kind == kWhole) {
      ranges[2 * i + 1] = 63;
    }
  }
  const int dialog = kind == kComposing ? kComposingDialog : kExtendedDialog;
  for (;;) {
    int result = 0;
    Option_Dialog(dialog, count, codes.data(), labels.data(), values.data(), texts.data(), 1,
                  ranges.data(), result);
    if (result < 0) return false;
    if (result == count) {
      double angles[3] = {values[turnX], values[turnY], values[turnZ]};
      int cancel = 0;
      Choose_Plane_Preset(angles, cancel);
      for (int j = 0; j < 3; ++j) values[turnX + j] = angles[j];
      continue;
    }
    break;
  }
  for (int j = 0; j < 3; ++j) {
    double s = values[overall] * values[scaleX + j];
    if (std::fabs(s) < kSmallestScale) {
      Show_Message(kScaleSetBack);
      s = 1.0;
    }
    o.scales[j] = s;
    o.angles[j] = values[turnX + j];
  }
  for (int i = turnZ + 1; i < count; ++i) {
    const Field& f = fields[i];
    if (f.adds != 0 && values[i] != 0.0) o.optionWord += f.adds;
    if (f.kind == kWhole && f.label == 1560)
      o.optionWord += static_cast<int>(std::lround(values[i]));
    if (f.kind == kWhole && f.label == kPenLabel)
      o.word42 = static_cast<int>(std::lround(values[i]));
  }
  return true;
}

// The store and its sub-drawing; the reference text, or empty when the
// user gave none.
std::string chooseSubDrawing() {
  int status = 0;
  Choose_Store_File(kChooseForReading, status);
  if (status != 0) return {};
  std::string path = yv::store::currentStorePath();
  int first = 0;
  std::string name(kNameChars, ' ');
  Store_Directory(first, kReadSubDrawing, name, 1);
  Close_Store(0);
  if (first <= 0) return {};
  if (path.size() >= 4 && yv::upperCase(path.substr(path.size() - 4)) == ".DTA")
    path.resize(path.size() - 4);
  return path + "|" + yv::fixedField(yv::usedText(name), kNameChars);
}

// A new reference symbol at the point, journalled as new, drawn.
void placeAt(const std::string& text, const Options& o, double x, double y, double z) {
  int n = 0;
  const int notJournalled = -1;
  // The record's first angle turns about z (the symbol's direction), the
  // second about x, the third about y.
  Store_Symbol_Record(n, text, x, y, z, o.scales[0], o.scales[1], o.scales[2], o.angles[2],
                      o.angles[0], o.angles[1], o.aux, kReferenceCode, notJournalled, o.word42);
  if (n <= 0) return;
  Load_Symbol(n);
  Symbol_Record& r = Current.symbol.rec;
  if (o.ownHighHalf)
    r.w[sym::kStyle] = static_cast<int>((static_cast<unsigned>(o.optionWord) << 16) |
                                        (static_cast<unsigned>(r.w[sym::kStyle]) & 0xffffu));
  Put_Symbol_J(n, 0);
  Show_Class_Usage(yv::kSymbolClass, 0);
  Release_Held_Drawing(0);
  Draw_Symbol_Entity(n, 0);
}

}  // namespace

void Add_Reference_Symbol(int kind) {
  const Reference_Symbol_Preset_Record& preset = Reference_Symbol_Preset;
  Options o;
  std::string text;
  if (preset.marked != 0) {
    o = presetOptions(preset);
    text = preset.text;
  } else {
    if (!askOptions(kind, o)) return;
    text = chooseSubDrawing();
  }
  if (text.empty()) return;
  Instance_Draw_State.placing = 1;
  for (;;) {
    double x = 0, y = 0, z = 0;
    int number = 0, flag = 0;
    Get_Point_Keyed(-kDragMessage, x, y, z, number, flag);
    if (number == 0) break;
    placeAt(text, o, x, y, z);
  }
  Instance_Draw_State.placing = 0;
}
