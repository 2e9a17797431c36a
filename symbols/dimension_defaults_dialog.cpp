// Dimension > Set Defaults: the settings of new dimensions in one dialog,
// and the prompts it shares with the change command.
#include <algorithm>
#include <cmath>
#include <string>

#include "console/messages.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/utilities.h"
#include "graphics/terminators.h"
#include "graphics/world_coordinates.h"
#include "symbols/dimension_defaults.h"
#include "symbols/dimension_dialogs.h"
#include "symbols/dimension_settings.h"

using namespace yv::dimension_dialog;

namespace {

constexpr int kCheck = 1, kWhole = 2, kReal = 3, kText = 5, kExitButton = -6, kExitTextBox = -8;
// Added to a tolerance mode of 0 to 3 while the text stands in line, so 102 is mode 2 in line.
constexpr int kInLineMode = 100;
constexpr int kTerminatorNames = 1103, kMoreTerminatorNames = 1104, kNameChars = 8;
constexpr int kBearingNames = 2014, kBearingAnswers = 14, kBearingTitle = 2188;
constexpr int kExchangeBit = 16;
constexpr int kToleranceQuestion = 608, kToleranceFirst = 1717, kToleranceTitle = 2190;
constexpr int kFirstValue = 941, kSecondValue = 943, kCountValue = 1126;
constexpr int kExtensionQuestion = 908, kSideQuestion = 715;
constexpr double kScaleLow = 1e-7, kScaleHigh = 1e7;

// Entry i is the kind of form item i, so its order must match the value indexes used by the load
// and apply functions below.
const int kItemKinds[kDefaultsItems] = {
    kCheck, kCheck, kCheck, kCheck,       kCheck,      kReal,       kReal,  kReal, kReal,
    kWhole, kText,  kText,  kExitTextBox, kExitButton, kExitButton, kWhole, kCheck};

// The 8-character name of a terminator kind.
std::string terminatorName(int kind) {
  // Names are packed in 8-character slots, kinds 1 to 9 in one message and 10 onwards in the next.
  // Kind 12 is slot 2 of the second, at offset 16.
  const int message = kind <= 9 ? kTerminatorNames : kMoreTerminatorNames;
  const int slot = kind <= 9 ? kind - 1 : kind - 10;
  const std::string all = yv::messageText(message);
  const std::size_t at = static_cast<std::size_t>(std::max(slot, 0) * kNameChars);
  // A message too short to hold the slot yields the kind's number as its name.
  if (at >= all.size()) return std::to_string(kind);
  std::string name = all.substr(at, kNameChars);
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

void sizeRange(int kind, double* ranges) {
  // Item 6 is the terminator size, so its limits sit in entries 12 and 13.
  // Apply_Dimension_Defaults_Form clamps to the same numbers, and the two must change together.
  const int i = 6;
  ranges[2 * i] = kind == 2 ? 0.25 : 0.5;
  ranges[2 * i + 1] = kind == 2 ? 4.0 : 8.0;
}

// Button 14: answers 1-6 formats 0-5, 7-12 formats 8-13 (the same with 180
// degrees added), 13 clears and 14 sets the exchange bit.
void chooseBearingFormat(int& format) {
  int answer = 1, status = 0;
  Choose_Option(answer, kBearingNames, kBearingAnswers, status, kBearingTitle);
  if (status > 2 || answer < 1) return;
  // The exchange bit is carried over a change of format. From 18 (format 2 with the bit), answer 8
  // gives 9 with the bit, 25.
  const int exchange = format & kExchangeBit;
  if (answer <= 6)
    format = (answer - 1) | exchange;
  else if (answer <= 12)
    format = (answer + 1) | exchange;
  else if (answer == 13)
    format &= ~kExchangeBit;
  else
    format |= kExchangeBit;
}

}  // namespace

// Slots are padded with blanks, so a trailing blank that is meant must be marked by "^^". "ab ^^"
// counts 3, keeping the blank, while "ab  " counts 2.
int Affix_Length(const std::string& text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  if (n >= 2 && text[n - 1] == '^' && text[n - 2] == '^') n -= 2;
  return static_cast<int>(std::min<std::size_t>(n, kAffixSlot));
}

// The reverse of Affix_Length: a text that ends in a blank is shown with "^^" after it, so "ab "
// appears as "ab ^^" and survives being read back.
std::string Shown_Affix(const std::string& text, int length) {
  const std::size_t n =
      static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size())));
  std::string shown = text.substr(0, n);
  if (!shown.empty() && shown.back() == ' ') shown += "^^";
  return shown;
}

void Choose_Terminator(int& kind, int& status) {
  // The list reports an item chosen as kind 1, or 2 with the negative
  // marker; anything else chose nothing.
  constexpr int kChosen = 1, kChosenMarked = 2;
  int choice = 0, picked = 0;
  Choose_Terminator_From_List(choice, picked);
  status = 0;
  // On status 1 kind keeps its old value, so callers can pass the current kind in.
  if ((picked != kChosen && picked != kChosenMarked) || choice < 1 || choice > 15) {
    status = 1;
    return;
  }
  kind = choice;
}

void Ask_Tolerance(int preset, int& status) {
  Dimension_Settings_Record& s = Dimension_Settings;
  status = 0;
  // A preset of 1 or more skips the list and goes straight to the values.
  int answer = preset;
  if (answer < 1) {
    Prompt_Message(kToleranceQuestion);
    int kind = 0;
    answer = 1;
    Choose_Option(answer, kToleranceFirst, 4, kind, kToleranceTitle);
    if (kind > 2 || answer < 1 || answer > 4) {
      status = 1;
      return;
    }
  }
  // List answers 1 to 4 become modes 0 to 3: mode 0 clears both values, mode 3 takes a value and a
  // whole count, and the others take two values.
  const int mode = answer - 1;
  double* w = s.toleranceWorking;
  if (mode == 0) {
    w[0] = w[1] = 0.0;
  } else if (mode == 3) {
    // The count shares the second working value, which is a double, and is converted on the way in
    // and out.
    int count = static_cast<int>(w[1]);
    Ask_Real(kFirstValue, w[0], w[0], -1e7, 1e7, status);
    if (status == 0) Ask_Int(kCountValue, count, count, 0, 99, status);
    if (status != 0) return;
    w[1] = count;
  } else {
    Ask_Real(kFirstValue, w[0], w[0], -1e7, 1e7, status);
    if (status == 0) Ask_Real(kSecondValue, w[1], w[1], -1e7, 1e7, status);
    if (status != 0) return;
  }
  // The tolerance in use changes only here, after all answers are in; an earlier return leaves it
  // and the mode as they were.
  std::copy_n(w, 2, s.tolerance);
  s.toleranceMode = s.toleranceModeCopy = mode + (s.inLineText != 0 ? kInLineMode : 0);
}

void Ask_Extension_Setting(int& code, double& v, int& sideFlag, int& status) {
  status = 0;
  double value = v;
  // On entry code says what to ask: above -990 the value and the side, -998 only the side, -999
  // neither. On success it returns the extension code.
  if (code > -990) {
    Ask_Real(kExtensionQuestion, v, value, -50.0, 1.2, status);
    if (status != 0) return;
  }
  int side = sideFlag;
  // The side matters only for negative values, that is fixed lengths or gaps; otherwise the old
  // flag is kept.
  if (value < 0.0 && code != -999) {
    // The question runs opposite to the flag, so both the preset and the reply are inverted: yes
    // gives flag 0 and no gives 1.
    const int answer = Ask_Yes_No(kSideQuestion, 1 - sideFlag);
    if (answer < 0) {
      status = 1;
      return;
    }
    side = 1 - answer;
  }
  // All three results are set together after the last question, so a cancelled side question does
  // not leave a new flag or code behind.
  v = value;
  sideFlag = side;
  code = Extension_Code_Of(value);
}

void Load_Dimension_Defaults_Form(Dimension_Defaults_Form& form) {
  const Dimension_Settings_Record& s = Dimension_Settings;
  const Dimension_Defaults_Record& d = Dimension_Defaults;
  double* v = form.values;
  form.terminatorKind = s.terminatorKind >= 1 && s.terminatorKind <= 15 ? s.terminatorKind : 3;
  v[0] = s.textFlag != 0;
  // One stored number feeds two items: its sign is the check box and its size the value. The
  // height code works the same way in hundredths, so -250 shows as checked and 2.5.
  v[1] = s.measurementScale < 0.0;
  v[2] = s.inLineText != 0;
  v[3] = s.heightCode < 0;
  v[4] = s.angularSideFlag != 0;
  v[5] = d.extensionValue;
  v[6] = d.terminatorSizes[form.terminatorKind];
  v[7] = std::abs(s.heightCode) / 100.0;
  v[8] = std::fabs(s.measurementScale);
  v[9] = Shown_Decimal_Code(s.decimals);
  form.texts[10] = Shown_Affix(s.prefix, s.prefixLength);
  form.texts[11] = Shown_Affix(s.suffix, s.suffixLength);
  // The lengths are taken before the padding below, because Apply_Dimension_Defaults_Form uses
  // them to cut the typed text out of its slot.
  v[10] = static_cast<double>(form.texts[10].size());
  v[11] = static_cast<double>(form.texts[11].size());
  for (int i : {10, 11}) form.texts[i].resize(kAffixSlot, ' ');
  form.texts[12] = terminatorName(form.terminatorKind);
  v[12] = static_cast<double>(form.texts[12].size());
  v[15] = s.separator;
  v[16] = s.textSide != 0;
}

void Apply_Dimension_Defaults_Form(const Dimension_Defaults_Form& form, int& status) {
  Dimension_Settings_Record& s = Dimension_Settings;
  Dimension_Defaults_Record& d = Dimension_Defaults;
  // Both records are copied first, as the format check at the end may refuse the result after
  // everything has been written.
  const Dimension_Settings_Record before = s;
  const Dimension_Defaults_Record defaultsBefore = d;
  const double* v = form.values;
  s.textFlag = v[0] != 0.0;
  // The lower limit keeps the scale from becoming zero, where the sign could no longer carry the
  // check box.
  const double scale = std::clamp(std::fabs(v[8]), kScaleLow, kScaleHigh);
  s.measurementScale = v[1] != 0.0 ? -scale : scale;
  s.inLineText = v[2] != 0.0;
  // A height of 2.5 becomes 250. The minimum of 1 keeps the sign usable as a flag here too.
  const int height = std::clamp(Nearest_Int(v[7] * 100.0), 1, 99999);
  s.heightCode = s.signedHeightCode = v[3] != 0.0 ? -height : height;
  s.angularSideFlag = v[4] != 0.0;
  // The side question comes up only when the value differs from the one loaded into the form.
  if (v[5] != d.extensionValue) {
    double value = std::clamp(v[5], -50.0, 1.2);
    int code = -998, side = s.linearSideFlag, asked = 0;
    Ask_Extension_Setting(code, value, side, asked);
    // Cancelling the side question drops just the extension change; the rest of the form is still
    // applied.
    if (asked == 0) {
      d.extensionValue = value;
      s.extensionCode = code;
      s.linearSideFlag = side;
    }
  }
  const int kind = form.terminatorKind >= 1 && form.terminatorKind <= 15 ? form.terminatorKind : 3;
  // Sizes are kept per terminator kind, so this changes only the chosen one. It is stored before
  // the size code for that kind is fetched below.
  d.terminatorSizes[kind] = std::clamp(v[6], kind == 2 ? 0.25 : 0.5, kind == 2 ? 4.0 : 8.0);
  s.decimals = Stored_Decimal_Code(std::clamp(static_cast<int>(v[9]), -3, 6));
  for (int i : {10, 11}) {
    const std::string typed =
        form.texts[i].substr(0, static_cast<std::size_t>(std::max(0.0, v[i])));
    const int length = Affix_Length(typed);
    std::string& text = i == 10 ? s.prefix : s.suffix;
    text = typed.substr(0, static_cast<std::size_t>(length));
    text.resize(kAffixSlot, ' ');
    (i == 10 ? s.prefixLength : s.suffixLength) = length;
  }
  s.terminatorKind = s.startTerminator = s.endTerminator = kind;
  s.terminatorSize = s.startSize = s.endSize = Terminator_Size_Code_Of_Kind(kind);
  s.separator = std::clamp(static_cast<int>(v[15]), 0, 2);
  s.textSide = v[16] != 0.0;
  // The remainder removes the old in-line offset before the new one is added: 102 with in-line
  // text switched off becomes 2.
  s.toleranceMode = s.toleranceModeCopy =
      s.toleranceMode % kInLineMode + (s.inLineText != 0 ? kInLineMode : 0);
  // Both side flags must leave the format word of new dimensions in range.
  // Checked with the extension code that placing a dimension gives: a new
  // drawing's settings keep the hundredths of the value until then.
  Dimension_Format f = Current_Dimension_Format();
  f.extension = Extension_Code_Of(d.extensionValue);
  int value = 0, refused = 0;
  f.sideFlag = 1;
  Pack_Dimension_Format(f, value, refused);
  status = refused;
  // Nothing of a refused form is kept, and the nonzero status makes the dialog open again.
  if (refused != 0) {
    s = before;
    d = defaultsBefore;
    Prompt_Message(kFormatRefused);
  }
}

void Dimension_Defaults_Dialog() {
  Dimension_Settings_Record& s = Dimension_Settings;
  // The bearing and tolerance buttons write to the settings at once, so leaving the dialog with a
  // negative result has to put this copy back.
  const Dimension_Settings_Record before = s;
  Dimension_Defaults_Form form;
  Load_Dimension_Defaults_Form(form);
  int prompts[kDefaultsItems];
  for (int i = 0; i < kDefaultsItems; ++i) prompts[i] = kDefaultsFirst + i;
  // Item i has its low limit at 2 * i and its high limit at 2 * i + 1, so entries 10 and 11 belong
  // to the extension value, item 5.
  double ranges[2 * kDefaultsItems] = {};
  ranges[10] = -50.0;
  ranges[11] = 1.2;
  sizeRange(form.terminatorKind, ranges);
  ranges[14] = 0.01;
  ranges[15] = 999.0;
  ranges[16] = kScaleLow;
  ranges[17] = kScaleHigh;
  ranges[18] = -3;
  ranges[19] = 6;
  ranges[30] = 0;
  ranges[31] = 2;
  for (;;) {
    int result = 0;
    Option_Dialog(kDefaultsTitle, kDefaultsItems, kItemKinds, prompts, form.values, form.texts, 1,
                  ranges, result);
    if (result < 0) {
      s = before;
      return;
    }
    if (result == kTerminatorButton) {
      int kind = form.terminatorKind, status = 0;
      Choose_Terminator(kind, status);
      // A new kind brings its own stored size and limits, replacing a size typed for the previous
      // kind. The defaults themselves stay unchanged until the form is applied.
      if (status == 0) {
        form.terminatorKind = kind;
        form.texts[12] = terminatorName(kind);
        form.values[12] = static_cast<double>(form.texts[12].size());
        form.values[6] = Dimension_Defaults.terminatorSizes[kind];
        sizeRange(kind, ranges);
      }
      continue;
    }
    if (result == kBearingButton) {
      chooseBearingFormat(s.bearingFormat);
      continue;
    }
    if (result == kToleranceButton) {
      int status = 0;
      // The status is not needed, as a cancelled question simply leads back to the dialog.
      Ask_Tolerance(0, status);
      continue;
    }
    int status = 0;
    Apply_Dimension_Defaults_Form(form, status);
    // On refusal the loop shows the dialog again with the entries as typed, since applying never
    // alters the form.
    if (status == 0) return;
  }
}
