// Opcodes 360-369: file deletion, character codes, outside programs, the
// wait cursor, the interpreter's version, output flushing, control
// characters cleaned out of texts, radio and combo selection and the real
// number prompt.
#include <limits>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/small_system_services.h"
#include "bridge/system_commands.h"
#include "console/macro_state.h"
#include "console/typed_input.h"
#include "graphics/device_output.h"
#include "gui/dlg_engine.h"
#include "kirn/cells.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "shell/cursor_services.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::pushInt;
using yv::kirn::putInt;
using yv::kirn::putReal;

constexpr int kInterpreterVersion = 970;
constexpr int kReplaceMode = 1;
constexpr unsigned char kLowestKept = 32, kHighestKept = 128;

// 360: the file's string number is replaced by 0 or the system's error.
void deleteFile() {
  const std::string name = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  Delete_File_Status(name, static_cast<int>(name.size()), status);
  putInt(Kirn_Machine.sp, status);
}

void firstCode() {
  const std::string text = poolText(getInt(Kirn_Machine.sp));
  putInt(Kirn_Machine.sp, text.empty() ? 0 : static_cast<unsigned char>(text[0]));
}

// 362: only an existing program starts, never through a shell; the start
// result replaces the command line's string number.
void outsideProgram() {
  const int showMode = popInt();
  const std::string line = yv::usedText(poolText(getInt(Kirn_Machine.sp)));
  std::vector<char> field(line.begin(), line.end());
  field.push_back('\0');
  int result = 0;
  kirn_winload(0, field.data(), static_cast<int>(line.size()), showMode, result);
  putInt(Kirn_Machine.sp, result);
}

// 366: mode 1 puts c in place of each control or high character; another
// mode drops them and pads the text with blanks to its old length.
void cleanText() {
  const char replacement = static_cast<char>(popInt());
  const int mode = popInt();
  const int address = popInt();
  const std::string text = poolText(getInt(address));
  std::string cleaned;
  for (const char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    const bool kept = code >= kLowestKept && code <= kHighestKept;
    if (kept)
      cleaned.push_back(ch);
    else if (mode == kReplaceMode)
      cleaned.push_back(replacement);
  }
  cleaned.resize(text.size(), ' ');
  putInt(address, newPoolString(cleaned));
}

void setRadio() {
  const int control = popInt();
  const int group = popInt();
  yvDlgSetRadio(popInt(), group, control);
}

void comboSelect() {
  const int item = popInt();
  const int control = popInt();
  yvDlgComboSelect(popInt(), control, item);
}

// 369: the value typed on the prompt line, with a playing macro's input
// held back meanwhile; the variable's value is the default.
void realValue() {
  const int address = popInt();
  double answer = getReal(address);
  int status = 0;
  Suspend_Macro_Input(1);
  Ask_Real_Text("", answer, answer, -std::numeric_limits<double>::max(),
                std::numeric_limits<double>::max(), status);
  Suspend_Macro_Input(0);
  putReal(address, answer);
}

}  // namespace

void Kirn_Ops_360() {
  switch (Kirn_Machine.opcode) {
    case 360: deleteFile(); break;
    case 361: firstCode(); break;
    case 362: outsideProgram(); break;
    case 363: Set_Wait_Cursor(popInt()); break;
    case 364: pushInt(kInterpreterVersion); break;
    case 365: flushg(); break;
    case 366: cleanText(); break;
    case 367: setRadio(); break;
    case 368: comboSelect(); break;
    case 369: realValue(); break;
    default: break;
  }
}
