// Dimension > Change: the attributes of stored dimensions, one by one or
// over a selection, each change one undo step.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "console/typed_input.h"
#include "database/dimension_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/journalled_puts.h"
#include "database/records.h"
#include "database/selection.h"
#include "database/text_store.h"
#include "database/utilities.h"
#include "display/dimension_drawing.h"
#include "display/entity_drawing.h"
#include "display/selection_options.h"
#include "console/drawing_counts.h"
#include "database/entity_operations.h"
#include "graphics/attribute_words.h"
#include "graphics/terminators.h"
#include "graphics/world_coordinates.h"
#include "symbols/dimension_commands.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/dimension_settings.h"

using namespace yv::dimension_dialog;
using namespace yv::dimension_code;
namespace dk = yv::dimension_kind;
namespace dim = yv::dimension;

namespace {

constexpr int kFirstPrompt = 1658;
// The prompts of items 24 to 27 come after the run of 23.
constexpr int kLastPrompts[4] = {1652, 1657, 1653, 1681};
constexpr int kCurrentAttributes = -9;
// A stored tolerance mode of 100 or more carries the in-line flag on top of the mode itself: 102
// is mode 2 with the flag set.
constexpr int kInLineMode = 100, kTextWordWrap = 100000;
constexpr int kHeightQuestion = 1015, kScaleQuestion = 947, kDecimalsQuestion = 961,
              kSymbolQuestion = 296, kPrefixQuestion = 999, kSuffixQuestion = 1021;
constexpr int kSeparatorFirst = 2032, kBearingFirst = 2014, kMarkFirst = 1595;
// The two lists are titled with their items' labels, the dialog with what
// it is for.
constexpr int kSeparatorTitle = 1673, kBearingTitle = 1674, kChangeTitle = 4004;
constexpr int kDimensionFilter = 27, kSelectionOwner = 700;

// Items are numbered from 1 as in the dialog, while the array starts at 0.
bool has(const Dimension_Change_Request& r, int item) { return r.items[item - 1]; }

bool linearKind(int kind) { return kind >= 1 && kind <= dk::kLastLinear; }

// Returns the packed reference of the stored text, cut to kAffixSlot characters, or 0 for an empty
// text. Store_Text is given just the length, so the characters must be in Text_Buffers.text before
// it is called.
int storedText(const std::string& text) {
  const int n = std::min<int>(static_cast<int>(text.size()), kAffixSlot);
  if (n < 1) return 0;
  Text_Buffers.text.set(std::string_view(text).substr(0, static_cast<std::size_t>(n)));
  int page = 0, offset = 0, ref = 0;
  Store_Text(n, page, offset);
  Pack_Text_Ref(ref, n, page, offset);
  return ref;
}

// The text word with one of its fields replaced: height (mod 100000),
// suffix length (x 100000) or prefix length (x 10000000); its sign kept.
void setTextWordField(int& word, int height, int suffix, int prefix) {
  // A negative argument keeps the field as it is. With height 250, suffix length 3 and prefix
  // length 2 the word is 20300250; a new suffix length of 5 makes it 20500250, and -20300250 would
  // become -20500250.
  const int a = std::abs(word);
  int h = a % kTextWordWrap, s = a / kTextWordHeight % 100, p = a / kTextWordPrefix;
  if (height >= 0) h = height;
  if (suffix >= 0) s = suffix;
  if (prefix >= 0) p = prefix;
  const int v = h + s * kTextWordHeight + p * kTextWordPrefix;
  word = word < 0 ? -v : v;
}

// The values asked for the ticked item; false when the user cancelled.
bool askItem(int item, Dimension_Change_Request& r) {
  int status = 0;
  // A case reports a cancelled question either through a non-zero status or by returning false at
  // once. Values already written to r then do no harm, because askRequest clears the item's tick
  // and Change_Dimension reads the value of a ticked item.
  switch (item) {
    case 3: {
      double v = Dimension_Defaults.extensionValue;
      int code = 0, side = Dimension_Settings.linearSideFlag;
      Ask_Extension_Setting(code, v, side, status);
      if (status == 0) r.extensionCode = code;
      break;
    }
    case 4:
      Choose_Terminator(r.terminatorKind, status);
      // The size has to follow the kind here, since Change_Dimension writes terminatorSize for
      // item 4 as well as for item 5.
      if (status == 0) r.terminatorSize = Terminator_Size_Code_Of_Kind(r.terminatorKind);
      break;
    case 5:
      Input_Terminator_Size(Dimension_Change_Template.terminatorKind, r.terminatorSize, status);
      break;
    case 6: {
      // Heights are kept in hundredths: a code of 250 is offered as 2.5, and an answer of 3.5 is
      // kept as 350. The sign of the setting is dropped.
      double h = std::abs(Dimension_Settings.heightCode) / 100.0;
      Ask_Real(kHeightQuestion, h, h, 0.1, 200.0, status);
      r.heightCode = Nearest_Int(h * 100.0);
      break;
    }
    case 7:
      if (!Choose_Dimension_Direction(r.textDirection)) status = 1;
      break;
    case 8: Ask_Real(kScaleQuestion, r.scale, r.scale, 1e-7, 1e7, status); break;
    case 9: {
      int shown = Shown_Decimal_Code(Dimension_Settings.decimals);
      Ask_Int(kDecimalsQuestion, shown, shown, -3, 6, status);
      r.decimals = Stored_Decimal_Code(shown);
      break;
    }
    case 11: {
      // Ask_Tolerance leaves its answers in Dimension_Settings, so these are saved first and put
      // back afterwards. The answers must be copied into r before the restore, or the old settings
      // would be copied instead.
      Save_Restore_Tolerance(1);
      Ask_Tolerance(0, status);
      r.toleranceMode = Dimension_Settings.toleranceMode % kInLineMode;
      std::copy_n(Dimension_Settings.tolerance, 2, r.tolerance);
      Save_Restore_Tolerance(2);
      break;
    }
    case 13: {
      const int mark = Ask_Yes_No(kMarkFirst, 1);
      if (mark < 0) return false;
      int front = 1;
      if (mark == 1) {
        front = Ask_Yes_No(kMarkFirst + 1, 1);
        if (front < 0) return false;
      }
      // Without a mark the second question is skipped and the value is 0, whatever front holds.
      r.radiusMarks = mark == 0 ? 0 : front == 1 ? kMarkInFront : kMarkBehind;
      break;
    }
    case 14: {
      Prompt_Message(kSymbolQuestion);
      double x = 0, y = 0, z = 0;
      int found = 0, key = 0, confirmed = 0;
      Pick_Symbol(found, x, y, z, key, confirmed, 0);
      if (found < 1 || key > 2) return false;
      r.symbol = found;
      status = 0;
      break;
    }
    case 16: {
      // The list counts its options from 1, the stored separator from 0.
      int answer = r.separator + 1, kind = 0;
      Choose_Option(answer, kSeparatorFirst, 3, kind, kSeparatorTitle);
      if (kind > 2 || answer < 1) return false;
      r.separator = answer - 1;
      break;
    }
    case 17: {
      int answer = 1, kind = 0;
      Choose_Option(answer, kBearingFirst, 14, kind, kBearingTitle);
      if (kind > 2 || answer < 1) return false;
      // The codes skip 6 and 7: options 1 to 6 give 0 to 5, and options 7 to 14 give 8 to 15.
      r.bearingFormat = answer <= 6 ? answer - 1 : answer + 1;
      break;
    }
    case 19:
      if (!Choose_Dimension_Direction(r.direction)) status = 1;
      break;
    case 22:
    case 23: {
      // The answer starts as a full slot of blanks and is cut to its Affix_Length afterwards. A
      // status of 1 or 2 is accepted here, so an empty affix can be a valid answer that removes
      // the stored one.
      std::string answer(kAffixSlot, ' ');
      Ask_Text(item == 22 ? kPrefixQuestion : kSuffixQuestion, "", answer, kAffixSlot, status);
      if (status > 2) return false;
      status = 0;
      answer.resize(static_cast<std::size_t>(Affix_Length(answer)));
      (item == 22 ? r.prefix : r.suffix) = answer;
      break;
    }
    case 25:
    case 26: {
      double& f = item == 25 ? r.textFactor : r.terminatorFactor;
      Ask_Real(item == 25 ? 1657 : 1653, f, f, 0.0, 1e4, status);
      // A factor of 0, or one too small to be of use, is taken as 1.
      if (f < 0.0001) f = 1.0;
      break;
    }
    default: break;
  }
  return status == 0;
}

// The change dialog until OK; false when cancelled or nothing ticked.
bool askRequest(Dimension_Change_Request& r) {
  static bool selectionTick = false;  // item 27 keeps its tick between runs
  int codes[kChangeItems], prompts[kChangeItems];
  double values[kChangeItems] = {};
  std::string texts[kChangeItems];
  const double ranges[2 * kChangeItems] = {};
  for (int i = 0; i < kChangeItems; ++i) {
    prompts[i] = i < 23 ? kFirstPrompt + i : kLastPrompts[i - 23];
    // Items that need a value end the dialog when ticked, to ask it.
    static constexpr bool kAsks[kChangeItems] = {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1,
                                                 0, 1, 1, 0, 1, 0, 0, 1, 1, 0, 1, 1, 0};
    codes[i] = kAsks[i] ? -1 : 1;
  }
  values[kChangeItems - 1] = selectionTick ? 1.0 : 0.0;
  for (;;) {
    int result = 0;
    Option_Dialog(kChangeTitle, kChangeItems, codes, prompts, values, texts, 1, ranges, result);
    if (result < 0) return false;
    // A result from 1 to 27 names the item that ended the dialog. Its value is asked for if it is
    // now ticked, a cancelled question takes the tick away, and the dialog is shown again with the
    // ticks so far. Other results that are not negative leave the loop.
    if (result >= 1 && result <= kChangeItems) {
      if (values[result - 1] != 0.0 && !askItem(result, r)) values[result - 1] = 0.0;
      continue;
    }
    break;
  }
  bool any = false;
  for (int i = 0; i < kChangeItems; ++i) {
    r.items[i] = values[i] != 0.0;
    // Item 27 chooses between single picks and a selection and changes nothing itself, so its tick
    // alone does not make a request.
    any = any || (i < kChangeItems - 1 && r.items[i]);
  }
  selectionTick = r.items[kChangeItems - 1];
  return any;
}

// Each dimension picked (or each of the selection) is changed by apply.
template <typename Apply>
void overDimensions(bool selection, Apply apply) {
  if (selection) {
    Prompt_Message(kChangeSelect);
    int active = 0, status = 0;
    Begin_Selection(active, status, 0, kDimensionFilter, kSelectionOwner);
    if (status != 1) return;
    // One undo step covers the whole selection, whereas the pick loop below opens a new step for
    // every dimension picked.
    Journal_Step(0);
    const int highest = Drawing_Counts.highest(yv::kDimensionClass);
    for (int n = 1; n <= highest; ++n) {
      Load_Dimension(n);
      // A first point below 1 means that the number holds no dimension to change; Change_Dimension
      // applies the same test.
      if (Current.dimension.rec.w[dim::kFirstPoint] < 1) continue;
      if (Entity_Passes_Filter(yv::kDimensionClass, n) == 0) apply(n);
    }
    End_Highlight(active);
    return;
  }
  Prompt_Message(kChangePick);
  for (;;) {
    int found = 0, mode = 0;
    double x = 0, y = 0, z = 0;
    Pick_Dimension(found, x, y, z, mode);
    if (found < 1 || mode > 2) return;
    Journal_Step(0);
    apply(found);
  }
}

// Stores the text positions of dimension n as its control points,
// journalled as a change of its point list: undo gives back the list and
// count as they were, redo the stored ones.
void regenerateStored(int n) {
  std::vector<int> old(yv::kDimensionListRoom), now(yv::kDimensionListRoom);
  int before = 0, after = 0;
  Get_Dimension_Points(n, before, old.data(), 1);
  Load_Dimension(n);
  // The image before has to be journalled ahead of the regeneration, which may change the loaded
  // record and its point list.
  Put_Dimension_J(n, 2);
  const Dimension_Record image = Current.dimension.rec;
  Regenerate_Dimension_Stored(n);
  Get_Dimension_Points(n, after, now.data(), 1);
  Load_Dimension(n);
  // If neither the point list nor the record words ahead of the extents differ, there is nothing
  // to journal. The list lengths are compared first, so that the element comparison covers the
  // same number of entries on both sides.
  const bool sameWords =
      before == after && std::equal(old.begin(), old.begin() + before, now.begin());
  if (sameWords && std::equal(image.w, image.w + dim::kExtents, Current.dimension.rec.w)) return;
  std::vector<int> list;
  // The entry holds both lists, each led by its count: three old points and four new ones make 3,
  // o1, o2, o3, 4, n1, n2, n3, n4, nine words in all.
  list.push_back(before);
  list.insert(list.end(), old.begin(), old.begin() + before);
  list.push_back(after);
  list.insert(list.end(), now.begin(), now.begin() + after);
  Put_Dimension_Words_J(n, 0, static_cast<int>(list.size()), list.data());
}

}  // namespace

void Change_Dimension(int n, const Dimension_Change_Request& r, int& status) {
  status = 0;
  Load_Dimension(n);
  // w refers to the loaded record itself, so the edits below land in shared data. The copy in
  // before serves to take them back on a refusal, and later as the old picture and the undo image.
  Dimension_Record& w = Current.dimension.rec;
  if (w.w[dim::kFirstPoint] < 1) return;
  const Dimension_Record before = w;
  // Kind and format share one word, style and tolerance mode another. They are edited as locals
  // and reach the record when the halves are joined again after the format check.
  int kind = 0, format = 0;
  Split_Halves(w.w[dim::kKind], kind, format);
  Dimension_Format f;
  Unpack_Dimension_Format(format, f);
  int style = 0, mode = 0;
  Split_Halves(w.w[dim::kStyle], style, mode);
  const bool areaKind = kind % 10 == dk::kArea;
  // Items like this one flip what the dimension has, so in a mixed selection some dimensions gain
  // their text and others lose it.
  if (has(r, 1) && kind != dk::kValueOnly && !areaKind) f.textFlag = 1 - f.textFlag;
  if (has(r, 3) && kind >= dk::kMultiple && kind <= dk::kRadius) f.extension = r.extensionCode;
  if (has(r, 4) || has(r, 5)) {
    int shapes[2] = {0, 0}, sizes[2] = {0, 0};
    // The word also carries word 14 as a multiple of kTerminatorWord14. The remainder gives the
    // shapes and sizes alone, and word 14 is added back after packing. With item 5 alone the two
    // shapes stay as they were.
    Split_Code_Nibbles(w.w[dim::kWord5] % kTerminatorWord14, shapes, sizes);
    if (has(r, 4)) shapes[0] = shapes[1] = r.terminatorKind;
    sizes[0] = sizes[1] = r.terminatorSize;
    int packed = 0;
    Pack_Text_Style(packed, shapes, sizes);
    w.w[dim::kWord5] = packed + w.w[dim::kWord14] * kTerminatorWord14;
  }
  if (has(r, 6)) setTextWordField(w.w[dim::kTextLengths], r.heightCode % kTextWordWrap, -1, -1);
  if (has(r, 7) && linearKind(kind)) w.w[dim::kReference2] = r.textDirection;
  double scale = w.dbl(dim::kFactors);
  // The sign of the factor is a flag of its own, which item 10 flips, so a new scale takes over
  // the old sign: -2 with a request of 5 becomes -5. Item 8 must come before item 10, or the flip
  // would be applied to the old value.
  if (has(r, 8)) scale = kind == dk::kAngular ? 1.0 : std::copysign(r.scale, scale);
  if (has(r, 10)) scale = -scale;
  w.setDbl(dim::kFactors, scale);
  if (has(r, 9)) f.decimals = r.decimals;
  if (has(r, 11)) {
    // The dimension keeps its own in-line flag: stored mode 102 with a requested mode 1 becomes
    // 101.
    mode = r.toleranceMode + (mode >= kInLineMode ? kInLineMode : 0);
    // In a bearing dimension this slot holds the bearing format, which the first tolerance would
    // overwrite.
    if (kind != dk::kBearing) w.setDbl(dim::kLengths, r.tolerance[0]);
    w.setDbl(dim::kLengths + 2, r.tolerance[1]);
  }
  if (has(r, 13)) {
    if (linearKind(kind)) {
      // For linear kinds the sign of this word is the mark flag, which is why setTextWordField
      // preserves it.
      w.w[dim::kTextLengths] = -w.w[dim::kTextLengths];
    } else if (kind == dk::kRadius) {
      int& code = w.w[dim::kFurtherCount];
      // Replaces the last digit and leaves the others, so a code ending in 12 ends in 11 for a
      // mark value of 1.
      if (code >= kRadiusLines && code < kArcLength) code = code - code % 100 % 10 + r.radiusMarks;
    }
  }
  // The negative number tells a symbol from the text direction that item 7 puts in the same word.
  // If a linear dimension gets both, the symbol stays because it is written later.
  if (has(r, 14)) w.w[dim::kReference2] = -r.symbol;
  if (has(r, 15) && (kind == dk::kAngular || kind == dk::kBearing)) f.sideFlag = 1 - f.sideFlag;
  if (has(r, 16)) f.separator = r.separator;
  if (has(r, 17) && kind == dk::kBearing) w.setDbl(dim::kLengths, r.bearingFormat);
  if (has(r, 18) && kind == dk::kAngular) {
    int& word = w.w[dim::kReference];
    // Steps through three states, from 0 to kOutside to kOutsideBare and back to 0; another value
    // also returns to 0.
    word = word == 0 ? kOutside : word == kOutside ? kOutsideBare : 0;
  }
  if (has(r, 19) && linearKind(kind)) w.w[dim::kReference] = r.direction;
  if (has(r, 20)) mode = mode >= kInLineMode ? mode - kInLineMode : mode + kInLineMode;
  if (has(r, 21) && kind == dk::kRadius) {
    int& code = w.w[dim::kFurtherCount];
    if (code == kArcLength || code == kArcLengthOut)
      code = code == kArcLength ? kArcLengthOut : kArcLength;
  }
  if (has(r, 22)) {
    w.w[dim::kText1] = storedText(r.prefix);
    // The length in the text word must match the stored text, so both are set together. An empty
    // prefix gives reference 0 and length 0.
    setTextWordField(w.w[dim::kTextLengths], -1, -1, static_cast<int>(r.prefix.size()));
  }
  if (has(r, 23)) {
    w.w[dim::kText2] = storedText(r.suffix);
    setTextWordField(w.w[dim::kTextLengths], -1, static_cast<int>(r.suffix.size()), -1);
  }
  if (has(r, 24)) f.textSide = 1 - f.textSide;
  if (has(r, 25)) w.setDbl(dim::kFactors + 2, r.textFactor);
  if (has(r, 26)) w.setDbl(dim::kFactors + 4, r.terminatorFactor);
  int packed = 0, refused = 0;
  Pack_Dimension_Format(f, packed, refused);
  // The format is checked before the erase and the journal entries, so putting the loaded record
  // back is enough to leave the dimension as it was. The status of 1 is reserved for this case; an
  // absent dimension returns 0.
  if (refused != 0) {
    w = before;
    status = 1;
    Prompt_Message(kFormatRefused);
    return;
  }
  Join_Halves(w.w[dim::kKind], kind, packed);
  Join_Halves(w.w[dim::kStyle], style, mode);
  const Dimension_Record changed = w;
  // The record was changed where it is loaded, and loading the same number
  // again keeps what is loaded: the erase draws the record as it was read at
  // the start, the old picture, and the undo step's image before is that one.
  Current.dimension.rec = before;
  Dimension_Operation(n, yv::entity_mode::kErase);
  // Set once more so that the image before does not depend on what the erase did to the loaded
  // record.
  Current.dimension.rec = before;
  Put_Dimension_J(n, 2);
  Current.dimension.rec = changed;
  Put_Dimension_J(n, 3);
  if (has(r, 2)) Apply_Attributes_To_Entity(yv::kDimensionClass, n, kCurrentAttributes);
  // A negative count marks a linear dimension with stored text positions. These were worked out
  // from the old values and have to be renewed even when item 12 is not ticked.
  const bool stored = linearKind(kind) && w.w[dim::kFurtherCount] < 0;
  if ((has(r, 12) || stored) && kind != dk::kValueOnly && !areaKind) regenerateStored(n);
  Redraw_Dimension(n, 0);
}

void Change_Dimensions(int variant) {
  Save_Restore_Tolerance(1);
  if (variant == 2) {
    int result = 0, second = 0, first = 0, last = 0, status = 0;
    Selection_Options_Prompt(result, second, yv::kDimensionClass, first, last, status);
    if (status == 0) {
      overDimensions(result == yv::selection_options::kAll, [&](int n) {
        Load_Dimension(n);
        if (result == yv::selection_options::kKindToggle) {
          int layer = Current.dimension.rec.w[dim::kLayer];
          Set_Entity_Attribute_Kind(yv::kDimensionClass, n, layer, 1);
        } else {
          Apply_Attributes_To_Entity(yv::kDimensionClass, n, result);
        }
        Redraw_Dimension(n, 0);
      });
    }
  } else {
    Dimension_Change_Request request;
    request.terminatorKind = Dimension_Change_Template.terminatorKind;
    if (askRequest(request)) {
      overDimensions(request.items[kChangeItems - 1], [&](int n) {
        int status = 0;
        // The status is not looked at: a dimension whose format is refused stays as it was and the
        // run goes on with the next.
        Change_Dimension(n, request, status);
      });
    }
  }
  Save_Restore_Tolerance(2);
}
