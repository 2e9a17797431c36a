// Opcodes 89-99: a program's text files. Each works on the stack of the
// registers (kirn/machine.h) and the cells of the current slot, and reaches
// the files through the file layer (kirn/kirn_files.h).
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "base/trace_window_text.h"
#include "bridge/bridge.h"
#include "console/click_waits.h"
#include "console/prompt_line.h"
#include "database/file_name_forms.h"
#include "database/path_folders.h"
#include "kirn/cells.h"
#include "kirn/kirn_files.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "shell/path_services.h"

namespace {

constexpr int kNameField = 256;       // the width of a file name passed on
constexpr int kStringBuffer = 512;    // a string of the pool with its NUL
constexpr int kIntFieldWidth = 512;   // opcodes 96 and 97 without a width
constexpr int kTextFieldWidth = 496;  // opcode 98 without a width

// Cells and the stack through the machine's checked accessors: an absurd
// address or a stack beyond its bound faults and ends the run.
using yv::kirn::getInt;
using yv::kirn::getReal;
using yv::kirn::putInt;
using yv::kirn::putReal;
int pop() { return yv::kirn::popInt(); }
void push(int value) { yv::kirn::pushInt(value); }
int top() { return getInt(Kirn_Machine.sp); }
void setTop(int value) { putInt(Kirn_Machine.sp, value); }

using yv::kirn::newPoolString;
using yv::kirn::poolText;

// The file name of string n as a field of the name width; false when the
// name does not fit in it, so that a cut name never opens another file.
bool nameField(int n, std::string& field) {
  const std::string name = poolText(n);
  if (yv::trimmedRight(name).size() >= static_cast<std::size_t>(kNameField)) return false;
  field = yv::fixedField(name, kNameField);
  return true;
}

// A name read from: its folder prefix expanded and the name found where the
// program's data files are. A relative name found nowhere is looked for in
// the work folder only, never in whatever folder the process runs in.
bool nameToRead(int n, std::string& field) {
  if (!nameField(n, field)) return false;
  Expand_Folder_Prefix(field);
  int code = 0;
  Resolve_File_Path(field, code);
  if (code == 1) Prefix_Directory(field, 0);
  return true;
}

// A name written to: its prefix expanded, a relative name in the work
// folder, its folders made.
bool nameToWrite(int n, std::string& field) {
  if (!nameField(n, field)) return false;
  Expand_Folder_Prefix(field);
  Prefix_Directory(field, 0);
  Make_Path_Folders(field);
  return true;
}

// 89 and 90: the address of the file-number variable is popped; the name's
// string number on top becomes the status.
void openByName(bool (*prepare)(int, std::string&), int mode) {
  const int address = pop();
  std::string field;
  int fileNumber = 0;
  const int status =
      prepare(top(), field) ? kirn_fopen(yv::trimmedRight(field), mode, fileNumber) : 0;
  if (status == 1) putInt(address, fileNumber);
  setTop(status);
}

void openForWriting() { openByName(nameToWrite, 1); }

void closeFile() { Kirn_Close_File(pop()); }

void appendInt() {
  const int width = Kirn_Machine.operand != 0 ? pop() : 0;
  const int value = pop();
  Kirn_Append_Int(Kirn_Machine.operand, width, value);
}

// The real stays on top; only its width and decimals are popped.
void appendReal() {
  const int mode = Kirn_Machine.operand;
  int width = 0, decimals = 0;
  if (mode == 1) {
    width = pop();
  } else if (mode != 0) {
    decimals = pop();
    width = pop();
  }
  Kirn_Append_Real(mode, width, decimals, getReal(Kirn_Machine.sp));
}

void appendText() {
  const int width = Kirn_Machine.operand != 0 ? pop() : 0;
  Kirn_Append_Text(poolText(pop()), Kirn_Machine.operand, width);
}

// Where a line written to the internal line goes, by the output mode.
struct Line_Target {
  bool messageLine;
  bool traceWindow;
};
Line_Target targetOf(int mode) {
  static constexpr Line_Target kTargets[] = {{true, false}, {false, true}, {true, true}};
  return mode >= 0 && mode <= 2 ? kTargets[mode] : kTargets[0];
}

void writeLine() {
  std::string text;
  int fileNumber = 0;
  Kirn_Write_Line(1, text, fileNumber);
  if (fileNumber != 0) return;
  const Line_Target target = targetOf(Kirn_Files.outputMode);
  if (target.messageLine) Put_Message_Line_2(text, static_cast<int>(text.size()));
  if (target.traceWindow) Trace_Window_Text(text);
  // A developer's stop: waits for a click while the print-trace switch is on.
  if (!text.empty() && text[0] == '!') Wait_For_Click();
}

// 96 and 97: the width (popped when the operand asks for one); the
// variable's address stays and becomes the status.
int fieldWidth(int standard) { return Kirn_Machine.operand == 0 ? standard : pop(); }

void readIntField() {
  const int width = fieldWidth(kIntFieldWidth);
  const int address = top();
  int value = getInt(address), status = 0;
  Kirn_Read_Int_Field(width, value, status);
  putInt(address, value);
  setTop(status);
}

void readRealField() {
  const int width = fieldWidth(kIntFieldWidth);
  const int address = top();
  double value = getReal(address);
  int status = 0;
  Kirn_Read_Real_Field(width, value, status);
  putReal(address, value);
  setTop(status);
}

// The first field after a line read (99) is read raw; an empty field gives
// that read's status, so that a program can tell an empty line from the end.
void readTextField() {
  const int width = std::min(fieldWidth(kTextFieldWidth), kStringBuffer - 1);
  const int address = top();
  const bool raw = Kirn_Files.rawRequest != 0;
  if (raw) Kirn_Set_Raw_Read(1);
  std::string text;
  int length = 0;
  Kirn_Read_Text_Field(text, width, length);
  if (raw) Kirn_Set_Raw_Read(0);
  putInt(address, newPoolString(text));
  setTop(length > 0 ? 1 : Kirn_Files.lineStatus);
  Kirn_Files.rawRequest = 0;
  Kirn_Files.lineStatus = 0;
}

void nextLine() {
  int status = 0;
  Kirn_Next_Line(status);
  push(status);
  Kirn_Files.rawRequest = 1;
  Kirn_Files.lineStatus = status;
}

using Handler = void (*)();
constexpr Handler kHandlers[] = {openForWriting, closeFile, appendInt,    appendReal,
                                 appendText,     writeLine, readIntField, readRealField,
                                 readTextField,  nextLine};

}  // namespace

void Kirn_Op_89() { openByName(nameToRead, 0); }

void Kirn_Ops_90() {
  const int index = Kirn_Machine.opcode - 90;
  if (index >= 0 && index < static_cast<int>(std::size(kHandlers))) kHandlers[index]();
}
