#include "symbols/symbol_change.h"

#include <cmath>
#include <string>

#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_change;

namespace {

constexpr int kPickOrdinary = 5;
constexpr int kHeightCancelled = 2;
constexpr int kCurrentAttributes = -1, kKeepAttributes = 0;
// The entries the dialog offers: the others (renaming the symbol files, the
// width by two points, unpacking, a model symbol, copies, the character
// ranges and the group selection) are left out of it.
constexpr bool kOffered[kEntries + 1] = {false, true,  false, true,  true,  true,  true,  false,
                                         true,  true,  true,  true,  true,  true,  false, true,
                                         false, false, false, false, false, false, false};

bool askHeight(Symbol_Changes& c, bool scaled) {
  Prompt_Message(scaled ? kScaledHeightMessage : kUnscaledHeightMessage);
  if (scaled) Text_Settings.scaledHeight = 1;
  int status = 0;
  Ask_Text_Height(c.height, status);
  if (status > kHeightCancelled) return false;
  const int answer = Ask_Yes_No(kKeepWidthQuestion, 0);
  if (answer < 0) return false;
  c.keepWidth = answer == 1;
  return true;
}

bool askReal(int message, double preset, double low, double high, double& value) {
  int status = 0;
  Ask_Real(message, preset, value, low, high, status);
  return status == 0;
}

bool askMirror(Symbol_Changes& c) {
  constexpr int kCount = 4;
  int kinds[kCount] = {1, 1, 1, 1};
  const int labels[kCount] = {kMirrorLabels, kMirrorLabels + 1, kMirrorLabels + 2,
                              kMirrorLabels + 3};
  double values[kCount] = {c.negateHeight ? 1.0 : 0.0, c.negateRatio ? 1.0 : 0.0,
                           c.mirrorJustification ? 1.0 : 0.0, c.negateSlant ? 1.0 : 0.0};
  std::string texts[kCount];
  const double ranges[2 * kCount] = {};
  int result = 0;
  Option_Dialog(kFirstLabel + kMirror - 1, kCount, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  c.negateHeight = values[0] != 0.0;
  c.negateRatio = values[1] != 0.0;
  c.mirrorJustification = values[2] != 0.0;
  c.negateSlant = values[3] != 0.0;
  return true;
}

// The value an entry switched on asks at once; false when it was cancelled.
bool askEntry(int e, Symbol_Changes& c) {
  switch (e) {
    case kFont:
      Apply_Text_Style();
      c.font = Text_Settings.newTextFont;
      return true;
    case kDirection: {
      Prompt_Message(kDirectionMessage);
      double angle = 0;
      Ask_Angle_Direction(c.sine, c.cosine, angle);
      return true;
    }
    case kHeight: return askHeight(c, false);
    case kScaledHeight: return askHeight(c, true);
    case kWidthRatio: return askReal(kWidthRatioMessage, 1.0, -1e6, 1e6, c.widthRatio);
    case kSpacing: return askReal(kSpacingMessage, 0.0, -kMostSpacing, kMostSpacing, c.spacing);
    case kSlant: return askReal(kSlantMessage, 0.0, -kMostSlant, kMostSlant, c.slant);
    case kMirror: return askMirror(c);
    default: return true;
  }
}

// The change dialog until it is confirmed (true) or cancelled.
bool askChanges(Symbol_Changes& c) {
  int justification = kUnchangedJustification;
  for (;;) {
    int kinds[kEntries];
    int labels[kEntries];
    double values[kEntries];
    std::string texts[kEntries];
    double ranges[2 * kEntries] = {};
    for (int e = 1; e <= kEntries; ++e) {
      kinds[e - 1] = kOffered[e] ? -1 : 0;
      labels[e - 1] = kFirstLabel + e - 1;
      values[e - 1] = c.on[e] ? 1.0 : 0.0;
    }
    kinds[kJustificationEntry - 1] = 2;
    labels[kJustificationEntry - 1] = kJustificationLabel;
    values[kJustificationEntry - 1] = justification;
    ranges[2 * kJustificationEntry - 1] = kUnchangedJustification;
    int result = 0;
    Option_Dialog(kDialogTitle, kEntries, kinds, labels, values, texts, 1, ranges, result);
    if (result < 0) return false;
    justification = static_cast<int>(values[kJustificationEntry - 1]);
    if (result == 0) break;
    Press_Change_Entry(c.on, result);
    if (c.on[result] && !askEntry(result, c)) c.on[result] = false;
  }
  if (justification >= 0 && justification < kUnchangedJustification)
    c.justification = justification;
  return Any_Change_Entry(c.on) || c.justification >= 0;
}

}  // namespace

void Apply_Symbol_Changes(int n, const Symbol_Changes& c) {
  // Measuring makes the symbol's settings current: the user's come back.
  const Text_Settings_Record kept = Text_Settings;
  double width = 0, height = 0, x = 0, y = 0, z = 0;
  Symbol_Text_Extent(n, 0, width, height, x, y, z);
  int flag1 = 0, flag2 = 0, j = 0;
  double xs = 0, ys = 0, h = 0, ratio = 0, slant = 0, spacing = 0;
  Get_Text_Settings(flag1, flag2, j, xs, ys, h, ratio, slant, spacing);
  int font = Text_Settings.fontNumber;
  double cosine = Text_Settings.cosine, sine = Text_Settings.sine;
  const auto& on = c.on;
  if (on[kFont]) font = c.font;
  if (on[kStyle1]) flag1 = flag1 == 0 ? 1 : 0;
  if (on[kStyle2]) flag2 = 4 * (flag2 / 4) + (flag2 % 4 == 0 ? 1 : 0);
  if (c.justification >= 0) j = c.justification;
  if (on[kDirection]) {
    cosine = c.cosine;
    sine = c.sine;
  }
  if (on[kHeight] || on[kScaledHeight]) {
    const double changed = Changed_Height(h, c.height);
    if (c.keepWidth) ratio = Width_Ratio_Keeping_Width(ratio, h, changed);
    h = changed;
  }
  if (on[kWidthRatio]) ratio = c.widthRatio;
  if (on[kSpacing]) spacing = c.spacing;
  if (on[kSlant]) slant = c.slant;
  int toggle = 0;
  if (on[kMirror]) {
    Load_Symbol(n);
    // A symbol tied to an equal distance from a point turns to the other
    // side instead.
    if (Current.symbol.rec.w[yv::symbol::kTie1] < 0) {
      toggle = 1;
    } else {
      if (c.mirrorJustification) j = Mirrored_Justification(j);
      if (c.negateHeight) h = -h;
      if (c.negateRatio) ratio = -ratio;
      if (c.negateSlant) slant = -slant;
    }
  }
  const bool pen = on[kPen] || on[kFont];
  Drag_Rotate_Symbol(n, 0, font, flag1, flag2, j, cosine, sine, h, ratio, spacing, slant,
                     pen ? kCurrentAttributes : kKeepAttributes, pen ? 1 : 0, 0.0, toggle);
  Text_Settings = kept;
}

bool Change_Symbol_Attributes_Built(int subItem) { return subItem == kChangeOne; }

void Change_Symbol_Attributes(int subItem) {
  if (!Change_Symbol_Attributes_Built(subItem)) return;
  Prompt_Message(kStartMessage);
  const int scaled = Text_Settings.scaledHeight;
  Symbol_Changes changes;
  if (askChanges(changes)) {
    for (;;) {
      int n = 0, key = 0, confirmed = 0;
      double x = 0, y = 0, z = 0;
      Pick_Symbol(n, x, y, z, key, confirmed, kPickOrdinary);
      if (key != yv::pick_loop::kLeftButton || n < 1) break;
      Journal_Step(0);
      Apply_Symbol_Changes(n, changes);
    }
  }
  Text_Settings.scaledHeight = scaled;
}
