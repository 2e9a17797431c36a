// Opcodes 240-249: check boxes, edit and combo texts read back, the prompt
// dialog of a definition file, text selection, captions, the check flags
// and the display group's item 12.
#include <algorithm>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "console/pen_settings.h"
#include "files/display_commands.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/dialog_texts.h"
#include "kirn/kirn_prompt_dialog.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/string_pool.h"

namespace {

using yv::kirn::dialogText;
using yv::kirn::newPoolString;
using yv::kirn::popInt;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kLineMergeWord = 17, kPointMergeWord = 18;
constexpr int kDisplayForwardItem = 12;

void checkBox() {
  int v[5];
  for (int k = 4; k >= 0; --k) v[k] = popInt();
  const std::string text = dialogText(popInt());
  yvDlgCheckBox(popInt(), text.c_str(), v[0], v[1], v[2], v[3], v[4]);
}

// 241: at most m characters (0 .. 512) of the edit or combo box.
void controlText() {
  const int lengthAddress = popInt();
  const int most = std::clamp(popInt(), 0, yv::kirn::kStringLimit);
  const int textAddress = popInt();
  const int control = popInt();
  const int dialog = popInt();
  std::vector<char> buffer(static_cast<std::size_t>(most) + 1, '\0');
  int length = 0;
  yvDlgGetText(dialog, control, buffer.data(), most, length);
  const std::string text(buffer.data(), static_cast<std::size_t>(std::clamp(length, 0, most)));
  putInt(textAddress, newPoolString(text));
  putInt(lengthAddress, length);
}

// 242: the answers start as 0 and blanks; each text answer becomes a string
// cut after its last non-blank character (all 32 kept when all are used).
void promptDialog() {
  const int statusAddress = popInt();
  const int textCells = popInt();
  const int realCells = popInt();
  std::string fileName = yv::kirn::poolText(popInt());
  fileName.resize(yv::kirn::kStringLimit, ' ');
  std::vector<double> values(yv::kirn::kPromptValues, 0.0);
  std::vector<std::string> texts(yv::kirn::kPromptTexts,
                                 std::string(yv::kirn::kPromptTextChars, ' '));
  int status = 0;
  Kirn_Prompt_Dialog(fileName, values.data(), texts.data(), status);
  for (int i = 0; i < yv::kirn::kPromptValues; ++i)
    putReal(static_cast<long long>(realCells) + i, values[static_cast<std::size_t>(i)]);
  for (int i = 0; i < yv::kirn::kPromptTexts; ++i) {
    const std::string text =
        yv::usedText(texts[static_cast<std::size_t>(i)].substr(0, yv::kirn::kPromptTextChars));
    putInt(static_cast<long long>(textCells) + i, newPoolString(text));
  }
  putInt(statusAddress, status);
}

void selectText() {
  const int to = popInt();
  const int from = popInt();
  const int control = popInt();
  yvDlgSelectText(popInt(), control, from, to);
}

void caption() {
  const std::string text = dialogText(popInt());
  const int control = popInt();
  yvDlgSetCaption(popInt(), control, text.c_str());
}

// 245: a flag given as 0 sets its word.
void setCheckFlags() {
  const int b = popInt();
  const int a = popInt();
  int lineWord = b == 0 ? 1 : 0;
  int pointWord = a == 0 ? 1 : 0;
  Option_Word_Access(kLineMergeWord, lineWord);
  Option_Word_Access(kPointMergeWord, pointWord);
}

// 246: a set word reads back as 0.
void readCheckFlags() {
  const int bAddress = popInt();
  const int aAddress = popInt();
  int lineWord = 0, pointWord = 0;
  Option_Word_Access(-kLineMergeWord, lineWord);
  Option_Word_Access(-kPointMergeWord, pointWord);
  putInt(bAddress, lineWord != 0 ? 0 : 1);
  putInt(aAddress, pointWord != 0 ? 0 : 1);
}

void displayForward() {
  int item = kDisplayForwardItem, variant = 1;
  Display_Command_Group(item, variant);
}

}  // namespace

void Kirn_Ops_240() {
  switch (Kirn_Machine.opcode) {
    case 240: checkBox(); break;
    case 241: controlText(); break;
    case 242: promptDialog(); break;
    case 243: selectText(); break;
    case 244: caption(); break;
    case 245: setCheckFlags(); break;
    case 246: readCheckFlags(); break;
    case 249: displayForward(); break;
    default: break;
  }
}
