/*
 * Collects a set of symbol changes in dialogs and applies it to symbols picked one by one or to a
 * filtered selection. The answers gather in one Symbol_Changes, whose on switches tell which of
 * its values count. Apply_Symbol_Changes then unpacks or copies the symbol, or reads its present
 * settings, overrides those switched on and hands the whole set to Drag_Rotate_Symbol. Loading a
 * symbol replaces the shared Current.symbol, so values needed later are copied out first. The text
 * settings are shared too, and are put back after use.
 */
#include "symbols/symbol_change.h"

#include <cmath>
#include <string>
#include <vector>

#include "commands/move_copy.h"
#include "console/drawing_counts.h"
#include "console/drawing_settings.h"
#include "console/option_lists.h"
#include "console/point_prompts.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "console/value_entry.h"
#include "database/candidate_flash.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_operations.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/selection.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "display/entity_drawing.h"
#include "display/selection_options.h"
#include "graphics/attribute_words.h"
#include "symbols/symbol_classes.h"
#include "symbols/symbol_file_format.h"
#include "symbols/symbol_file_rename.h"
#include "symbols/symbol_text_edits.h"
#include "symbols/symbol_text_queries.h"
#include "symbols/symbol_unpack.h"
#include "symbols/text_input.h"
#include "symbols/text_settings.h"

using namespace yv::symbol_change;

namespace {

constexpr int kPickOrdinary = 5;
constexpr int kHeightCancelled = 2;
constexpr int kCurrentAttributes = -1, kKeepAttributes = 0;
constexpr int kCancelKinds = 2, kAnswerSkip = 2, kAnswerEnd = 3;
// The entries the dialog offers: entries 14 and 16 only frame the
// justification list of entry 15.
constexpr bool kOffered[kEntries + 1] = {false, true, true, true, true, true, true,  true,
                                         true,  true, true, true, true, true, false, true,
                                         false, true, true, true, true, true, true};

// One symbol picked (0 when the pick was cancelled).
int pickOne(int message, int kind = kPickOrdinary) {
  if (message != 0) Prompt_Message(message);
  int n = 0, key = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(n, x, y, z, key, confirmed, kind);
  return key == yv::pick_loop::kLeftButton && n > 0 ? n : 0;
}

// Choice 2 renames the files instead of changing symbols; the command tests renameFiles before it
// picks anything. The font is taken over with either choice.
bool askFileChoice(Symbol_Changes& c) {
  int choice = 1, kind = 0;
  Choose_Option(choice, kFileChoiceFirst, 2, kind, kFileChoiceTitle);
  if (kind > kCancelKinds) return false;
  c.renameFiles = choice == 2;
  Apply_Text_Style();
  c.font = Text_Settings.wanted.font;
  return true;
}

bool askUnpack(Symbol_Changes& c) {
  Prompt_Message(yv::symbol_unpack::kAskMessage);
  const int answer = Ask_Yes_No(yv::symbol_unpack::kAskQuestion, 1);
  if (answer < 0) return false;
  // The answer 1 gives mode 1 and the answer 0 gives mode 2.
  c.unpackMode = 2 - answer;
  return true;
}

// The model's text and font are copied while the dialog is open, so the symbols changed later do
// not depend on the model staying as it is.
bool askModel(Symbol_Changes& c) {
  const int model = pickOne(kModelMessage);
  if (model == 0) return false;
  Load_Symbol(model);
  c.modelText = yv::symbolText(model);
  c.modelFont = yv::highHalf(Current.symbol.rec.w[yv::symbol::kCode]);
  return true;
}

bool askCopies(Symbol_Changes& c) {
  int count = 1, status = 0;
  Ask_Int(kCopiesMessage, 1, count, 1, 9999, status);
  if (status != 0) return false;
  c.copies = count < 1 ? 1 : count;
  return true;
}

// The group sub-dialog: every symbol of the selection, or those like a
// model symbol; and whether each is confirmed.
bool askGroup(Symbol_Changes& c) {
  // A groupModel of 0 stands for all symbols in In_Change_Group, so it is cleared before the early
  // return. Otherwise a model picked in an earlier round of the dialog would still narrow the
  // group.
  int kinds[2] = {1, 1};
  const int labels[2] = {kGroupAllLabel, kGroupConfirmLabel};
  double values[2] = {1.0, 0.0};
  std::string texts[2];
  const double ranges[4] = {};
  int result = 0;
  Option_Dialog(kGroupAllLabel, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  c.groupAll = values[0] != 0.0;
  c.confirmEach = values[1] != 0.0;
  c.groupModel = 0;
  if (c.groupAll) return true;
  const int model = pickOne(kGroupModelMessage);
  if (model == 0) return false;
  int choice = 1, kind = 0;
  Choose_Option(choice, kGroupModelFirst, 2, kind, kGroupModelTitle);
  if (kind > kCancelKinds) return false;
  c.groupModel = model;
  c.modelShare = choice;
  return true;
}

// The scaled entry switches the shared scaledHeight on before the height is asked, and it stays on
// even when the prompt is cancelled. Change_Symbol_Attributes puts the old value back at its end.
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
  // The boxes start from the answers already held, so switching the entry on again shows the
  // previous choice; a cancel leaves those answers untouched.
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
  // Entries without a case need no value at this point. The width by points and the displacement
  // of the copies depend on the drawing and are asked later, in changeOne or overSelection.
  switch (e) {
    case kFont:
      Apply_Text_Style();
      c.font = Text_Settings.wanted.font;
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
    case kFileOrRename: return askFileChoice(c);
    case kUnpack: return askUnpack(c);
    case kModel: return askModel(c);
    case kCopies: return askCopies(c);
    case kGroup: return askGroup(c);
    default: return true;
  }
}

// The change dialog until it is confirmed (true) or cancelled.
bool askChanges(Symbol_Changes& c) {
  // Kept outside the loop, since the arrays are rebuilt for each round and would lose the choice
  // made in the list.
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
    // The list holds its entry's number, negated.
    constexpr int kList = 7;
    kinds[kJustificationEntry - 1] = kList;
    labels[kJustificationEntry - 1] = kJustificationLabel;
    // The list counts from 1 and the value is negated: justification 3 goes in as -4, and an
    // answer of -4 or 4 is read back as 3.
    values[kJustificationEntry - 1] = -(justification + 1);
    ranges[2 * kJustificationEntry - 2] = kJustificationItems;
    ranges[2 * kJustificationEntry - 1] = kJustificationChoices;
    int result = 0;
    Option_Dialog(kDialogTitle, kEntries, kinds, labels, values, texts, 1, ranges, result);
    if (result < 0) return false;
    justification = static_cast<int>(std::lround(std::fabs(values[kJustificationEntry - 1]))) - 1;
    if (result == 0) break;
    // A positive result is the number of the pressed entry, and Press_Change_Entry updates the
    // switches for it. An entry that ends up on asks for its value at once, and a cancelled
    // question switches it off again, so no entry stays on without its answer.
    Press_Change_Entry(c.on, result);
    if (c.on[result] && !askEntry(result, c)) c.on[result] = false;
  }
  if (justification >= 0 && justification < kUnchangedJustification)
    c.justification = justification;
  // Confirming with nothing switched on and the justification unchanged counts as no request, and
  // the command then picks no symbols.
  return Any_Change_Entry(c.on) || c.justification >= 0;
}

}  // namespace

namespace {

// Adds the copies of symbol n, each displaced from the one before, and
// draws them; n itself stays.
void addCopies(int n, const Symbol_Changes& c) {
  // The position is read once and moved on in each round, while the source stays symbol n. With a
  // displacement of 10 in x and three copies they land 10, 20 and 30 from the original. A copy
  // number of 0 ends the loop and leaves the copies made so far.
  Load_Symbol(n);
  double at[3] = {Current.symbol.rec.dbl(yv::symbol::kPosition),
                  Current.symbol.rec.dbl(yv::symbol::kPosition + 2),
                  Current.symbol.rec.dbl(yv::symbol::kPosition + 4)};
  for (int k = 0; k < c.copies; ++k) {
    for (int i = 0; i < 3; ++i) at[i] += c.displacement[i];
    int copy = 0;
    Copy_Symbol_Transformed(n, at, copy, -1);
    if (copy == 0) return;
    Draw_Symbol_Entity(copy, 0);
  }
}

// The new text of symbol n (the model's, or its own with the characters
// mapped), journalled; false when it stays.
bool changeText(int n, const Symbol_Changes& c) {
  const std::string old = yv::symbolText(n);
  std::string now = old;
  // The model's text takes precedence over the character mapping when both are switched on.
  if (c.on[kModel]) {
    now = c.modelText;
  } else {
    int count = 0;
    Map_Character_Range(now, static_cast<int>(now.size()), count, c.on[kMapBackward] ? 1 : 0);
    if (count == 0) return false;
  }
  // Cut before the comparison, so a text that differs only beyond the limit counts as unchanged
  // and journals nothing.
  if (now.size() > static_cast<std::size_t>(kLongestText)) now.resize(kLongestText);
  if (now == old) return false;
  // The old text is passed first and the new one second, so both states are recorded in that
  // order.
  Store_Text_J(n, 1, old, static_cast<int>(old.size()));
  Store_Text_J(n, 0, now, static_cast<int>(now.size()));
  return true;
}

}  // namespace

// A zero code word keeps the number out of the group. The code is held in a local because loading
// the model overwrites Current.symbol. The font, in the high half of the code, must match the
// model's; with modelShare 1 the text must be equal as well.
bool In_Change_Group(int n, const Symbol_Changes& c) {
  Load_Symbol(n);
  const int code = Current.symbol.rec.w[yv::symbol::kCode];
  if (code == 0) return false;
  if (c.groupModel == 0) return true;
  Load_Symbol(c.groupModel);
  const int modelCode = Current.symbol.rec.w[yv::symbol::kCode];
  if (yv::highHalf(code) != yv::highHalf(modelCode)) return false;
  return c.modelShare != 1 || yv::symbolText(n) == yv::symbolText(c.groupModel);
}

// Unpacking and copying return early, so other entries switched on beside them have no effect. For
// the rest the order matters: a new text is stored before the measuring, so the extent belongs to
// it, and the mirroring comes last, so it acts on the values just chosen.
void Apply_Symbol_Changes(int n, const Symbol_Changes& c) {
  if (c.on[kUnpack]) {
    int mode = c.unpackMode;
    Unpack_Symbol(n, mode);
    return;
  }
  if (c.on[kCopies]) return addCopies(n, c);
  if (c.on[kModel] || c.on[kMapForward] || c.on[kMapBackward]) {
    // Erased while the record still holds the old text; after the change the old strokes could no
    // longer be worked out from it.
    Symbol_Operation(n, yv::entity_mode::kErase);
    changeText(n, c);
  }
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
  // The model's font is set second and so wins over a font chosen in the dialog.
  if (on[kFont] || on[kFileOrRename]) font = c.font;
  if (on[kModel]) font = c.modelFont;
  if (on[kStyle1]) flag1 = flag1 == 0 ? 1 : 0;
  // Only the remainder by 4 is switched, between 0 and 1, and the higher part is kept: 4 becomes
  // 5, while 5 and 6 both become 4.
  if (on[kStyle2]) flag2 = 4 * (flag2 / 4) + (flag2 % 4 == 0 ? 1 : 0);
  if (c.justification >= 0) j = c.justification;
  if (on[kDirection]) {
    cosine = c.cosine;
    sine = c.sine;
  }
  if (on[kHeight] || on[kScaledHeight]) {
    // The ratio is worked out from the old height and the new one, so h may be overwritten only
    // afterwards. A width ratio typed in the dialog then replaces the result, and a width by
    // points multiplies whichever ratio stands: a measured width of 50 and a wanted 75 turn 1.0
    // into 1.5.
    const double changed = Changed_Height(h, c.height);
    if (c.keepWidth) ratio = Width_Ratio_Keeping_Width(ratio, h, changed);
    h = changed;
  }
  if (on[kWidthRatio]) ratio = c.widthRatio;
  // The width given by two points: the ratio grows with it.
  if (on[kWidthByPoints] && c.width > 0.0 && std::fabs(width) > 1e-20)
    ratio *= c.width / std::fabs(width);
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
  // Changing the font also gives the symbol the current attributes, as the pen entry does;
  // otherwise it keeps its own.
  const bool pen = on[kPen] || on[kFont] || on[kFileOrRename];
  Drag_Rotate_Symbol(n, 0, font, flag1, flag2, j, cosine, sine, h, ratio, spacing, slant,
                     pen ? kCurrentAttributes : kKeepAttributes, pen ? 1 : 0, 0.0, toggle);
  Text_Settings = kept;
}

bool Change_Symbol_Attributes_Built(int subItem) {
  return subItem == kChangeOne || subItem == kPartialGlobal || subItem == kUnpackOnly;
}

namespace {

// The width of two points asked for one symbol; false when cancelled.
bool askWidth(double& width) {
  Prompt_Message(kWidthPointsMessage);
  double x1, y1, z1, x2, y2, z2;
  int status = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, status, 1);
  if (status > 2) return false;
  // The distance is taken in space, so a difference in z counts towards the width.
  width = std::hypot(x2 - x1, y2 - y1, z2 - z1);
  return true;
}

// The displacement of the copies: a base point and a second point.
bool askDisplacement(Symbol_Changes& c) {
  Prompt_Message(kDisplacementMessage);
  Prompt_Message(kBasePointMessage);
  double x1, y1, z1, x2, y2, z2;
  int status = 0;
  Ask_Two_Points(x1, y1, z1, x2, y2, z2, status, 1);
  if (status > 2) return false;
  c.displacement[0] = x2 - x1;
  c.displacement[1] = y2 - y1;
  c.displacement[2] = z2 - z1;
  Prompt_Message(kDisplacementTaken);
  return true;
}

// One symbol changed in its own undo step; false ends the command.
bool changeOne(int n, Symbol_Changes& c, bool fromSelection) {
  // Picked symbols ask for their width and displacement one by one; a selection has asked once
  // beforehand. The prompts precede Journal_Step, so a cancel opens no undo step.
  if (!fromSelection) {
    if (c.on[kWidthByPoints] && !askWidth(c.width)) return false;
    if (c.on[kCopies] && !askDisplacement(c)) return false;
  }
  Journal_Step(0);
  Apply_Symbol_Changes(n, c);
  return true;
}

// The symbols of a box or fence, in number order; with confirming each is
// flashed first (2 skips it, 3 or more ends).
void overSelection(Symbol_Changes& c, bool fromOptions) {
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kGroupFilter, kSelectionOwner);
  if (status != 1) {
    End_Highlight(active);
    return;
  }
  // Asked once for the whole selection.
  bool go = (!c.on[kWidthByPoints] || askWidth(c.width)) && (!c.on[kCopies] || askDisplacement(c));
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  std::vector<int> chosen;
  // The numbers are gathered before anything changes. Copies added on the way are then not visited
  // themselves, and changing the model symbol cannot make later symbols stop matching it. A
  // cancelled prompt leaves the list empty.
  for (int n = 1; go && n <= highest; ++n) {
    if (!In_Change_Group(n, c) || Entity_Passes_Filter(kGroupFilter, n) != 0) continue;
    chosen.push_back(n);
  }
  End_Highlight(active);
  for (const int n : chosen) {
    if (c.confirmEach) {
      const int word = yv::kSymbolWordBase + n;
      int answer = 0;
      Flash_Candidate_Entities(&word, 1, 1, 1, 0, answer);
      if (answer == kAnswerSkip) continue;
      if (answer >= kAnswerEnd) break;
    }
    if (!changeOne(n, c, true)) break;
  }
  (void)fromOptions;
  Redraw_Picture();
}

// The attribute code of the selection options given to every symbol of
// their selection: 99999 turns bit 31 of the layer word over.
void applyAttributeCode(int code) {
  int active = 0, status = 0;
  Begin_Selection(active, status, 0, kGroupFilter, kSelectionOwner);
  if (status != 1) {
    End_Highlight(active);
    return;
  }
  // One step covers the whole selection, so the symbols are undone together, unlike the changes of
  // overSelection with a step for each symbol.
  Journal_Step(0);
  const int highest = Drawing_Counts.highest(yv::kSymbolClass);
  for (int n = 1; n <= highest; ++n) {
    Load_Symbol(n);
    if (Current.symbol.rec.w[yv::symbol::kCode] == 0) continue;
    if (Entity_Passes_Filter(kGroupFilter, n) != 0) continue;
    if (code == yv::selection_options::kKindToggle) {
      int layer = Current.symbol.rec.w[yv::symbol::kLayer];
      // The cast to unsigned makes the shift yield just 0 or 1, where a negative layer word would
      // otherwise give -1.
      const int on = (static_cast<unsigned>(layer) >> 31) != 0 ? 0 : 1;
      Set_Entity_Attribute_Kind(yv::kSymbolClass, n, layer, on);
      // Loaded again after the call, so that the layer word goes into this symbol's current record
      // and not into whatever the call left loaded.
      Load_Symbol(n);
      Current.symbol.rec.w[yv::symbol::kLayer] = layer;
      Put_Symbol(n);
    } else {
      Apply_Attributes_To_Entity(yv::kSymbolClass, n, code);
    }
  }
  End_Highlight(active);
  Redraw_Picture();
}

// The small dialog of Unpack Symbol: the mode and the group switch.
bool askUnpackOnly(Symbol_Changes& c) {
  int kinds[2] = {2, 1};
  const int labels[2] = {kUnpackLabel, kGroupLabel};
  double values[2] = {1.0, 0.0};
  std::string texts[2];
  const double ranges[4] = {0, 1, 0, 0};
  int result = 0;
  Option_Dialog(kUnpackTitle, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  c.on[kUnpack] = true;
  // The same mapping as in askUnpack: the value 1 gives mode 1 and 0 gives mode 2.
  c.unpackMode = 2 - static_cast<int>(values[0]);
  if (values[1] > 0.0) {
    // This switch is what sends the command to overSelection instead of single picks.
    c.on[kGroup] = true;
    return askGroup(c);
  }
  return true;
}

}  // namespace

void Change_Symbol_Attributes(int subItem) {
  if (!Change_Symbol_Attributes_Built(subItem)) return;
  Prompt_Message(kStartMessage);
  // Saved because askHeight may switch it on; the paths that return early do so before the dialog
  // can touch it.
  const int scaled = Text_Settings.scaledHeight;
  Symbol_Changes changes;
  bool fromOptions = false;
  bool asked = false;
  if (subItem == kPartialGlobal) {
    int result = 0, second = 0, first = 0, last = 0, status = 0;
    Selection_Options_Prompt(result, second, yv::kSymbolClass, first, last, status);
    if (status != 0) return;
    // A result of 0 goes on to the change dialog and single picks, and kAll to the dialog and a
    // selection. Other results are attribute codes, applied at once without the dialog.
    if (result != 0 && result != yv::selection_options::kAll) {
      applyAttributeCode(result);
      return;
    }
    fromOptions = result == yv::selection_options::kAll;
  }
  if (subItem == kUnpackOnly)
    asked = askUnpackOnly(changes);
  else
    asked = askChanges(changes);
  // The switch is tested too, because renameFiles keeps its earlier answer when the entry is
  // switched off again. Renaming takes the place of picking or selecting symbols.
  if (asked && changes.renameFiles && changes.on[kFileOrRename]) {
    Rename_Symbol_Files();
  } else if (asked && (changes.on[kGroup] || fromOptions)) {
    overSelection(changes, fromOptions);
  } else if (asked) {
    // The same changes go to one pick after another until a pick or one of its prompts is
    // cancelled.
    for (;;) {
      const int n = pickOne(0);
      if (n == 0) break;
      if (!changeOne(n, changes, false)) break;
    }
  }
  Text_Settings.scaledHeight = scaled;
}
