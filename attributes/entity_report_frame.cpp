// The lines every entity report shares: layer, pen and width, line type,
// terminators, the vector, the dimension kind and reference texts.
#include "attributes/entity_report_frame.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "attributes/report_lines.h"
#include "console/conversions.h"
#include "console/messages.h"
#include "console/text_utils.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "database/utilities.h"
#include "graphics/line_type_table.h"
#include "graphics/terminators.h"

namespace {
namespace R = yv::report;

constexpr int kLayerLabel = 2791, kNumberLabel = 2792, kPenLabel = 1686, kWidthLabel = 1688,
              kNoWidthLabel = 2795, kLineTypeLabel = 2794, kVectorLabel = 2789;
constexpr int kWideLabel = 40, kNameField = 40, kLineTypeNameChars = 32;
constexpr int kNoWidthCode = 9;
// One below the first catalogue name, because types count from 1: type 1 reads message 2840 and
// type 18 message 2857.
constexpr int kFirstLineTypeName = 2839, kLastNamedLineType = 18;
constexpr int kLockTestPass = 2;

// Pen widths in hundredths, by width code + 1 (1 to 32); entry 9 has no
// width (message 2795 stands for it).
constexpr std::array<int, 33> kPenWidths = {0,  25, 35,  50,  70,  100, 150, 200, 300, 0,  400,
                                            13, 18, 0,   5,   9,   15,  20,  30,  40,  53, 60,
                                            80, 90, 106, 120, 140, 158, 211, 0,   0,   0,  0};

constexpr std::array<const char*, 16> kTerminatorNames = {
    "",    "Gap",   "Extra", "Arrow",   "Bk-Slash", "Circle",  "Dash",    "Cross",
    "Dot", "Slash", "Datum", "Arrow-O", "Arrow30",  "Arrow45", "Arrow60", "Arr60Th"};

// The name of line type t (1-based): a catalogue text up to 18, then the
// stored type's name, with the type that was current selected again.
std::string lineTypeName(int t) {
  if (t <= kLastNamedLineType) return yv::messageText(kFirstLineTypeName + t);
  Line_Type_Table_Record& table = Line_Type_Table;
  // Selecting a type replaces the current entry of the shared table, so its four fields are copied
  // here and put back below. Restoring only some of them would leave the cached number and the
  // loaded type in disagreement.
  const int before = table.cached;
  const Line_Type_Record current = table.current;
  const auto currentName = table.currentName;
  const auto currentText = table.currentText;
  // Selection counts from 0, one lower than t: type 19 is selected as 18.
  Select_Line_Type(t - 1);
  // The name is copied into a string of its own, since the view looks into the table that the next
  // lines overwrite.
  const std::string name(table.currentName.view().substr(0, kLineTypeNameChars));
  table.current = current;
  table.currentName = currentName;
  table.currentText = currentText;
  table.cached = before;
  return std::string(yv::trimmedRight(name));
}

std::string trimmed(std::string_view text) {
  const std::size_t from = text.find_first_not_of(' ');
  return from == std::string_view::npos ? std::string()
                                        : std::string(yv::trimmedRight(text.substr(from)));
}

// Lays the text into 80 blanks and cuts what is longer. The length is at least 1 even for a blank
// text, so a caller can take that many characters without a special case.
std::string textField(std::string_view text, int& length) {
  std::string field(80, ' ');
  std::copy_n(text.begin(), std::min<std::size_t>(text.size(), 80), field.begin());
  length = std::max(1, Len_Trim(field));
  return field;
}
}  // namespace

int Layer_Is_Locked(int layer) {
  // The lock test answers for the layer itself: the picker's enquiry flag,
  // which lets locked entities be picked, must not hide the lock here.
  Layer_Table_Record& t = Layer_Table;
  // Both settings are shared with the picker, so they are kept here and restored before returning;
  // otherwise asking about a lock would change what can be picked next.
  const int pickMode = t.pickLayerMode, pass = t.pass;
  t.pickLayerMode = 0;
  t.pass = kLockTestPass;
  const int state = Layer_State(layer);
  t.pass = pass;
  t.pickLayerMode = pickMode;
  // Only state 1 counts as editable; every other answer of the layer test is reported as locked.
  return state != 1 ? 1 : 0;
}

void Layer_Line(int layer) {
  if (layer < 0 || layer > Layer_Table.count) return;
  layer = std::max(layer, 1);
  int number = layer;
  std::string name;
  int pen = 0, style = 0, colour = 0, on = 0, background = 0;
  Get_Layer_Fields(number, name, pen, style, colour, on, background);
  // Trailing blanks go first, so that "(Locked)" stands directly behind the name and not behind
  // its padding.
  std::string shown(yv::trimmedRight(name.substr(0, yv::layer::kNameChars)));
  if (Layer_Is_Locked(layer) != 0) shown += "(Locked)";
  shown = std::string(yv::trimmedRight(shown.substr(0, kNameField)));
  R::put("(1x,a,' = ',a,'; (',a,' = ',i4,')')",
         {R::label(kLayerLabel), shown, R::label(kNumberLabel), layer});
}

void Pen_And_Type_Lines(int styleWord, int lineTypeField) {
  int pen = 0, code = 0;
  // Pen and width sit in the low half of the style word; the high half holds the terminators,
  // which Terminator_Lines reads.
  Split_Style_Word(styleWord & 0xFFFF, pen, code);
  int w = code + 1;
  // A code outside the table falls back to entry 1, a width of 0.25, which keeps the index below
  // within range.
  if (w < 1 || w > 32) w = 1;
  if (w == kNoWidthCode) {
    R::put("(1x,a,' = ',i2,'; ',a)",
           {R::label(kPenLabel), pen, R::label(kNoWidthLabel, kWideLabel)});
    // Width code 8 gives entry 9; the report then ends with this line and shows no line type.
    return;
  }
  // The table holds hundredths: width code 2 gives entry 3, 50, shown as 0.50.
  const double width = kPenWidths[static_cast<std::size_t>(w)] * 0.01;
  R::put("(1x,a,' = ',i2,'; ',a,' = ',f6.2)",
         {R::label(kPenLabel), pen, R::label(kWidthLabel), width});
  // The stored field counts from 0, while the name lookup and the number shown count from 1.
  const int t = lineTypeField + 1;
  R::put("(1x,a,' = ',a,'; (',a,' = ',i4,')')",
         {R::label(kLineTypeLabel), std::string(yv::trimmedRight(lineTypeName(t))),
          R::label(kNumberLabel), t});
}

void Terminator_Lines(int styleWord) {
  const int half = static_cast<int>((static_cast<std::uint32_t>(styleWord) >> 16) & 0xFFFF);
  // A half of all zeros or all ones names no terminators. The all-ones case is the one for which
  // flagLine has its force argument.
  if (half == 0 || half == 0xFFFF) return;
  int shapes[2] = {0, 0}, sizes[2] = {0, 0};
  // Each value is a nibble, 0 to 15, which is why the name table needs sixteen entries.
  Split_Code_Nibbles(half, shapes, sizes);
  constexpr const char* kFormats[2] = {"(1x,'Start Terminator = ',a,'; Size = ',f6.1)",
                                       "(1x,'End Terminator = ',a,'; Size = ',f6.1)"};
  for (int end = 0; end < 2; ++end) {
    // Each end is judged alone, so a line with a terminator only at its end prints just the second
    // format.
    if (shapes[end] == 0) continue;
    double size = 0.0, scale = 1.0;
    Marker_Size_From_Code(sizes[end], shapes[end], size, scale);
    R::put(kFormats[end], {kTerminatorNames[static_cast<std::size_t>(shapes[end])], size});
  }
}

void Vector_Line(double a, double b, double c) {
  R::put("(1x,a,3f13.4)", {R::label(kVectorLabel, kWideLabel), a, b, c});
}

void Dimension_Kind_Name(int code, std::string& field, int& length) {
  constexpr int kUnknown = 3391, kKindNineteen = 3400, kFirstKind = 3387;
  // Codes 1 to 10 map to messages 3388 to 3397 and code 19 to 3400. Any other code gives 3391,
  // which is also the message of code 4.
  const int n = code == 19 ? kKindNineteen : code >= 1 && code <= 10 ? kFirstKind + code : kUnknown;
  Message_Label(n, field, 80, length);
}

void Dimension_Reference_Text(int word, std::string& field, int& length) {
  constexpr int kFixed = 3001200, kHorizontal = 3010000;
  constexpr int kFixedText = 3402, kHorizontalText = 1627, kCodeText = 3405, kVerticalText = 1628,
                kAngleText = 1634;
  // The bounds are the single-precision values of 89.99 and 90.01, so that
  // both of those count as vertical.
  constexpr double kVerticalFrom = 89.98999786376953, kVerticalTo = 90.01000213623047;
  // This word is lower than the horizontal one, so it must be tested first; the branch for plain
  // codes below would otherwise print it as a number.
  if (word == kFixed) return Message_Label(kFixedText, field, 80, length);
  if (word == 0 || word == kHorizontal) return Message_Label(kHorizontalText, field, 80, length);
  std::string number;
  int used = 0;
  if (word < kHorizontal) {
    Int_To_Text(word, number, used);
    field = textField(R::label(kCodeText, 80) + " = " + trimmed(number), length);
    return;
  }
  // From 3010000 upwards the word carries an angle in hundredths of a degree: 3014500 gives 45 and
  // is written as a number, while 3019000 gives 90 and takes the vertical text.
  const double x = (word - kHorizontal) * 0.01;
  if (x > kVerticalFrom && x < kVerticalTo) return Message_Label(kVerticalText, field, 80, length);
  Real_To_Text(x, number, used);
  field = textField(R::label(kAngleText, 80) + " = " + trimmed(number), length);
}
