// Change Reference Symbol and Unpack Reference Symbol: the sizes, view
// point, pen and display options of reference symbols changed, or their
// drawings unpacked into entities, one pick at a time, as a group or for
// every symbol of the drawing in passes.
#include "symbols/reference_change.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "attributes/session_flags.h"
#include "console/drawing_counts.h"
#include "console/option_lists.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/nearest_symbol.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/selection_commands.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "graphics/attribute_words.h"
#include "graphics/redraw_timing.h"
#include "gui/option_dialog.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/symbol_unpack.h"

using namespace yv::reference_change;

namespace {

namespace sym = yv::symbol;
namespace O = yv::option_dialog;
constexpr int kCheck = 1, kWhole = 2, kReal = 3, kExitButton = -6;
constexpr int kSizesEntry = 1, kViewEntry = 2, kDisplayEntry = 4;
constexpr int kPickButton = 4;
constexpr int kThirdSize = sym::kDouble20;
constexpr double kLimit = 1e12, kWholeLimit = 1e9;
constexpr int kChange = 1;

// One option dialog; its result word (0 OK, -1 cancelled, i the item that
// ended it).
int runDialog(int title, int n, const int* codes, const int* labels, double* values) {
  std::vector<std::string> texts(static_cast<std::size_t>(n));
  std::vector<double> ranges(static_cast<std::size_t>(2 * n));
  for (int i = 0; i < n; ++i) {
    const double limit = codes[i] == kWhole ? kWholeLimit : kLimit;
    ranges[2 * i] = -limit, ranges[2 * i + 1] = limit;
  }
  int result = 0;
  Option_Dialog(title, n, codes, labels, values, texts.data(), 1, ranges.data(), result);
  return result;
}

bool on(double v) { return v != 0.0; }

// The sizes; a value below 1e-6 in magnitude becomes 1, is reported and
// the dialog is shown again.
bool askSizes(Reference_Changes& c) {
  double values[5] = {c.factor, c.multiplier, c.size[0], c.size[1], c.size[2]};
  const int codes[5] = {kReal, kReal, kReal, kReal, kReal};
  for (;;) {
    if (runDialog(kSizesTitle, 5, codes, kSizesLabels, values) != O::kOk) return false;
    bool reset = false;
    for (double& v : values) {
      if (std::fabs(v) < kSmallest) v = 1.0, reset = true;
    }
    if (!reset) break;
    Prompt_Message(kSizeReset);
  }
  c.factor = values[0], c.multiplier = values[1];
  std::copy(values + 2, values + 5, c.size);
  return true;
}

// The view point, typed or picked (the button shows the dialog again with
// the picked point).
bool askViewPoint(Reference_Changes& c) {
  double values[4] = {c.view[0], c.view[1], c.view[2], 0.0};
  const int codes[4] = {kReal, kReal, kReal, kExitButton};
  for (;;) {
    const int result = runDialog(kViewTitle, 4, codes, kViewLabels, values);
    if (result == O::kCancelled) return false;
    if (result != kPickButton) break;
    int found = 0, status = 0;
    double x = values[0], y = values[1], z = values[2];
    Pick_Point(found, x, y, z, status);
    if (status <= 2) values[0] = x, values[1] = y, values[2] = z;
  }
  std::copy(values, values + 3, c.view);
  return true;
}

bool askDisplay(Reference_Changes& c) {
  double values[9] = {};
  values[8] = c.flagValue;
  int codes[9];
  std::fill(codes, codes + 8, kCheck);
  codes[8] = kWhole;
  if (runDialog(kDisplayTitle, 9, codes, kDisplayLabels, values) != O::kOk) return false;
  c.auxCode = 0;
  for (int i = 0; i < 8; ++i) {
    if (on(values[i])) c.auxCode += kDisplayCodes[i];
  }
  c.flagValue = static_cast<int>(values[8]);
  return true;
}

bool isReference(int n) {
  Load_Symbol(n);
  return Is_Refsym_Code(Current.symbol.rec.w[sym::kCode]);
}

// Whether symbol n is one the command takes without a pick.
bool taken(int n, bool blocksOnly) {
  if (!isReference(n) || Entity_Passes_Filter(kSymbolFilter, n) != 0) return false;
  return !blocksOnly || Symbol_Text_Is_Query(n);
}

// Unpacks or changes symbol n; true when it was unpacked.
bool treat(int n, bool unpack, const Reference_Changes& c) {
  Load_Symbol(n);
  Put_Symbol_J(n, 2);
  Symbol_Operation(n, yv::entity_mode::kErase);
  if (unpack) {
    int mode = yv::symbol_unpack::kStrokes;
    Unpack_Symbol(n, mode);
    return mode > 0;
  }
  Load_Symbol(n);
  applyChanges(c);
  Put_Symbol_J(n, 3);
  Draw_Symbol_Entity(n, 0);
  return false;
}

// The symbols above `from`, drawn as they now stand.
void drawFrom(int from) {
  for (int k = from + 1; k <= Drawing_Counts.highest(yv::kSymbolClass); ++k) {
    Load_Symbol(k);
    if (Current.symbol.rec.w[sym::kCode] != 0) Draw_Symbol_Entity(k, 0);
  }
}

// One symbol after another as the user picks them, each its own undo step.
void byPicking(bool unpack, const Reference_Changes& c) {
  for (;;) {
    int found = 0, key = 0, confirmed = 0;
    double x = 0, y = 0, z = 0;
    Pick_Symbol(found, x, y, z, key, confirmed, yv::nearest_symbol::kSymbolsAndTexts);
    if (key != yv::pick_loop::kLeftButton || found < 1) return;
    if (!isReference(found)) continue;
    Journal_Step(0);
    const int before = Drawing_Counts.highest(yv::kSymbolClass);
    if (treat(found, unpack, c)) drawFrom(before);
  }
}

// The symbols of a box or fence, confirmed one by one when asked.
void bySelection(bool unpack, bool blocksOnly, const Reference_Changes& c) {
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kSymbolFilter, 0);
  std::vector<int> chosen;
  if (status == 1) {
    for (int n = 1; n <= Drawing_Counts.highest(yv::kSymbolClass); ++n) {
      if (taken(n, blocksOnly)) chosen.push_back(n);
    }
  }
  End_Highlight(active);
  if (chosen.empty()) return;
  const bool confirm = Ask_Yes_No(kConfirmQuestion, 1) == 1;
  Journal_Step(0);
  const int before = Drawing_Counts.highest(yv::kSymbolClass);
  for (const int n : chosen) {
    if (confirm) {
      const int word = yv::kSymbolWordBase + n;
      int answer = 0;
      Flash_Candidate_Entities(&word, 1, 1, 1, 0, answer);
      if (answer == 2) continue;
      if (answer >= 3) break;
      if (treat(n, unpack, c) && unpack) drawFrom(before);
    } else {
      treat(n, unpack, c);
    }
  }
  if (!confirm) Redraw_Picture();
}

}  // namespace

namespace yv::reference_change {

bool askUnpackOptions(Reference_Unpack& u) {
  double values[4] = {};
  const int codes[4] = {kCheck, kCheck, kCheck, kCheck};
  if (runDialog(kUnpackTitle, 4, codes, kUnpackLabels, values) != O::kOk) return false;
  u.recordLayers = on(values[0]), u.group = on(values[1]);
  u.all = on(values[2]), u.blocksOnly = on(values[3]);
  return true;
}

bool askChanges(Reference_Changes& c) {
  double values[6] = {0, 0, c.pen ? 1.0 : 0.0, 0, c.unpack ? 1.0 : 0.0, c.group ? 1.0 : 0.0};
  const int codes[6] = {kExitButton, kExitButton, kCheck, kExitButton, kCheck, kCheck};
  for (;;) {
    const int result = runDialog(kChangeTitle, 6, codes, kChangeLabels, values);
    if (result == O::kCancelled) return false;
    if (result == kSizesEntry) {
      c.sizes = askSizes(c) || c.sizes;
    } else if (result == kViewEntry) {
      c.viewPoint = askViewPoint(c) || c.viewPoint;
    } else if (result == kDisplayEntry) {
      c.display = askDisplay(c) || c.display;
    } else {
      break;
    }
  }
  c.pen = on(values[2]), c.unpack = on(values[4]), c.group = on(values[5]);
  return c.sizes || c.viewPoint || c.pen || c.display || c.unpack;
}

void applyChanges(const Reference_Changes& c) {
  Symbol_Record& r = Current.symbol.rec;
  if (c.sizes) {
    const int words[3] = {sym::kHeight, sym::kWidthRatio, kThirdSize};
    for (int i = 0; i < 3; ++i) {
      const double now = r.dbl(words[i]);
      r.setDbl(words[i], c.factor != 1.0 ? now * c.factor : c.size[i] * c.multiplier);
    }
  }
  if (c.viewPoint) {
    for (int i = 0; i < 3; ++i) r.setDbl(sym::kAngles + 2 * i, c.view[i]);
  }
  if (c.pen) {
    // The pen of the style word and the colour of the layer word.
    r.w[sym::kStyle] =
        (r.w[sym::kStyle] & ~yv::attr::kPenMask) | (c.styleWord & yv::attr::kPenMask);
    Set_Attribute_Line_Type(r.w[sym::kLayer], Attribute_Line_Type(c.layerWord));
  }
  if (c.display) {
    r.w[sym::kStyle] = static_cast<int>((static_cast<unsigned>(r.w[sym::kStyle]) & 0xFFFFu) |
                                        (static_cast<unsigned>(c.auxCode) << 16));
    r.w[kFlagWord] = c.flagValue + 1;
  }
}

int unpackInPasses(bool blocksOnly) {
  Set_Highlight_Suppressed(1);
  int from = 0, to = Drawing_Counts.highest(kSymbolClass);
  int pass = 0;
  const Reference_Changes none;
  while (pass < kMostPasses) {
    ++pass;
    Journal_Step(0);
    int unpacked = 0;
    for (int n = from + 1; n <= to; ++n) {
      if (taken(n, blocksOnly) && treat(n, true, none)) ++unpacked;
    }
    Prompt_Message_Int(kPassMessage, pass);
    if (unpacked == 0) {
      Prompt_Message(kNothingUnpacked);
      break;
    }
    const int highest = Drawing_Counts.highest(kSymbolClass);
    if (highest <= to) break;
    from = to, to = highest;
  }
  Set_Highlight_Suppressed(0);
  return pass;
}

}  // namespace yv::reference_change

void Change_Reference_Symbol(int sub_item) {
  // The pen and colour in force when the command started.
  int styleWord = 0, layerWord = 0;
  Current_Attribute_Word(styleWord, layerWord);
  for (;;) {
    Reference_Changes c;
    c.styleWord = styleWord, c.layerWord = layerWord;
    Reference_Unpack u;
    if (sub_item == kChange) {
      if (!askChanges(c)) return;
      u.group = c.group;
    } else {
      if (!askUnpackOptions(u)) return;
      c.unpack = true;
    }
    // Layer changes recorded in the display list for this command alone:
    // the entities the unpacking makes keep their own layers.
    const int recording = Session_Flags.layerFlag;
    if (u.recordLayers) Session_Flags.layerFlag = 1;
    if (u.all && c.unpack) {
      unpackInPasses(u.blocksOnly);
      Redraw_Picture();
    } else if (u.group) {
      bySelection(c.unpack, u.blocksOnly, c);
    } else {
      byPicking(c.unpack, c);
    }
    Session_Flags.layerFlag = recording;
    if (redraw_is_fast() != 0) Redraw_Picture();
    if (sub_item != kChange) return;
  }
}
