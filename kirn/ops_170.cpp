// Opcodes 170-179: the real-number prompt, the choice from a table of
// names, the plain point input, the selections into lists, the entity
// pick by kinds, the attribute values of a composed drawing, the mode word,
// an entity's pen and the drawing scale.
#include <algorithm>
#include <string>
#include <vector>

#include "attributes/attribute_value_list.h"
#include "base/fixed_text.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "display/entity_drawing.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/kirn_selection_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/prompt_ops.h"

namespace {

using yv::kirn::endPrompt;
using yv::kirn::getInt;
using yv::kirn::popInt;
using yv::kirn::popReal;
using yv::kirn::putInt;
using yv::kirn::putReal;
using yv::kirn::topText;

constexpr int kNameWidth = 8;
constexpr int kChoicePrompt = 2188;
constexpr int kMostColumns = 9;
constexpr int kMostNames = 32;
constexpr int kNamesFileWidth = 512;
constexpr int kAttributeTextWidth = 80;

void real() {
  const int address = popInt();
  const double high = popReal();
  const double low = popReal();
  const double defaultValue = popReal();
  double answer = defaultValue;
  int status = 0;
  Ask_Real_Text(topText(), defaultValue, answer, low, high, status);
  putReal(address, answer);
  endPrompt(status == 1 ? 3 : 1);
}

// 171: rows of names from program cells, each cell a string number; the
// chosen row less one.
void chooseName() {
  const int address = popInt();
  const int rows = popInt();
  const int first = popInt();
  const int columns = std::clamp(popInt(), 1, kMostColumns);
  popInt();  // not used
  const int shownRows = std::max(0, std::min(rows, kMostNames / columns));
  const std::string title = yv::fixedField(topText(), 72);
  std::vector<std::string> names(static_cast<std::size_t>(shownRows * columns),
                                 std::string(kNameWidth, ' '));
  for (int i = 0; i < shownRows * columns; ++i) {
    const std::string text = yv::kirn::poolText(getInt(static_cast<long long>(first) + i));
    names[static_cast<std::size_t>(i)] = yv::fixedField(text.substr(0, kNameWidth), kNameWidth);
  }
  Kirn_Format_Name_Rows(names, columns, shownRows);
  Put_Message_Line(yv::trimmedRight(title), static_cast<int>(yv::trimmedRight(title).size()));
  // The grid chooser of the program picker, under the title of a choice.
  int choice = 0, key = yv::kirn::kKeyNotSet;
  Choose_Name_From_List(choice, names, shownRows, columns, key, kChoicePrompt);
  putInt(address, choice - 1);
  endPrompt(key);
}

void plainPoint() {
  const int pointNumber = popInt();
  const int position = popInt();
  yv::kirn::setAnswerText(topText(), yv::kirn::kAnswerTextWidth);
  int n = 0, key = 0;
  double x = 0, y = 0;
  Kirn_Get_Point(n, x, y, key);
  putReal(position, x);
  putReal(static_cast<long long>(position) + 1, y);
  putInt(pointNumber, n > 0 ? n : 0);
  endPrompt(key);
}

// 173 and 174: the new list into L, the found flag in place of the mask.
void select() {
  const int list = popInt();
  int window = popInt();
  int mask = getInt(Kirn_Machine.sp);
  int handle = 0, found = 0, whole = 0;
  Kirn_Select_Entities(mask, window, handle, found, whole);
  putInt(list, handle);
  putInt(Kirn_Machine.sp, found);
}

void selectByAttribute() {
  const int list = popInt();
  std::string text = yv::fixedField(yv::kirn::poolText(popInt()), kAttributeTextWidth);
  int code = popInt();
  int window = popInt();
  int mask = getInt(Kirn_Machine.sp);
  int length = static_cast<int>(yv::trimmedRight(text).size());
  int handle = 0, found = 0;
  Kirn_Select_By_Attribute(mask, window, code, text, length, handle, found);
  putInt(list, handle);
  putInt(Kirn_Machine.sp, found);
}

void pickEntity() {
  const int address = popInt();
  const int mask = popInt();
  int ref = getInt(address), key = 0;
  Kirn_Pick_Entity(topText(), mask, ref, key);
  putInt(address, ref);
  endPrompt(key);
}

// 176: the result in place of a.
void attributeValues() {
  std::string name = yv::fixedField(yv::kirn::poolText(popInt()), kNamesFileWidth);
  int attribute = popInt();
  int mask = getInt(Kirn_Machine.sp);
  int unused1 = 0, unused2 = 0, result = 0;
  Collect_Attribute_Values(mask, attribute, name, unused1, unused2, result);
  putInt(Kirn_Machine.sp, result);
}

void modeWord() { Kirn_Machine.modeWord = popInt(); }

void entityPen() {
  int entity = popInt();
  int pen = popInt();
  Kirn_Set_Entity_Pen(entity, pen);
}

void scale() {
  double s = popReal();
  Kirn_Set_Scale(s);
  Redraw_Picture();
}

}  // namespace

void Kirn_Ops_170() {
  switch (Kirn_Machine.opcode) {
    case 170: real(); break;
    case 171: chooseName(); break;
    case 172: plainPoint(); break;
    case 173: select(); break;
    case 174: selectByAttribute(); break;
    case 175: pickEntity(); break;
    case 176: attributeValues(); break;
    case 177: modeWord(); break;
    case 178: entityPen(); break;
    default: scale(); break;
  }
}
