// Opcodes 370-379: undo steps, settings files, symbol texts, the program's
// argument text, the programs' message file, the drawing's version, raw
// reading and the texts of program messages.
#include <algorithm>
#include <string>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "bridge/bridge.h"
#include "console/messages.h"
#include "database/journal.h"
#include "database/records.h"
#include "graphics/data_file_lookup.h"
#include "kirn/cells.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/kirn_files.h"
#include "kirn/kirn_input_builtins.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "kirn/program_loader.h"
#include "shell/ini_access.h"

namespace {

using yv::kirn::getInt;
using yv::kirn::newPoolString;
using yv::kirn::poolText;
using yv::kirn::popInt;
using yv::kirn::putInt;

constexpr int kSettingChars = 511;

constexpr int kNameRoom = 256;
constexpr int kWorkFolder = 0;  // Prefix_Directory: the work directory

// The settings file named by the string, completed as programs' data
// files are. A plain name that is kept because the file is in the work
// folder (the programs' current folder) gets that folder in front: the
// settings layer would take a plain name from the process's own folder,
// so that a second write to the same file would go elsewhere.
std::string settingsFile(int stringNumber) {
  std::string name = poolText(stringNumber);
  Kirn_Find_File(name);
  int missing = 1;
  Check_Data_File(yv::usedText(name), missing);
  if (missing == 0) {
    name = yv::fixedField(yv::usedText(name), kNameRoom);
    Prefix_Directory(name, kWorkFolder);
  }
  return yv::usedText(name);
}

// 371: at most 511 characters of a text setting (its default when the file,
// section or key is missing) and its length.
void readText() {
  const int lengthAddress = popInt();
  const std::string file = settingsFile(popInt());
  popInt();  // not used
  const int textAddress = popInt();
  const std::string defaultValue = poolText(popInt());
  const std::string key = poolText(popInt());
  const std::string section = poolText(popInt());
  std::string text(kSettingChars, ' ');
  const int length = Get_Ini_String(section, key, defaultValue, text, kSettingChars, file);
  const int used = std::clamp(length, 0, static_cast<int>(text.size()));
  putInt(textAddress, newPoolString(text.substr(0, static_cast<std::size_t>(used))));
  putInt(lengthAddress, used);
}

// 372: the profile's integer reading: sign and leading digits.
void readInt() {
  const int valueAddress = popInt();
  const std::string file = settingsFile(popInt());
  const int defaultValue = popInt();
  const std::string key = poolText(popInt());
  const std::string section = poolText(popInt());
  putInt(valueAddress, iniReadInt(section.c_str(), key.c_str(), defaultValue, file.c_str()));
}

// 373: nothing is written while settings writes are off.
void writeText() {
  const std::string file = settingsFile(popInt());
  const std::string value = poolText(popInt());
  const std::string key = poolText(popInt());
  const std::string section = poolText(popInt());
  Put_Ini_String(section, key, value, file);
}

void changeText() {
  std::string text = poolText(popInt());
  int length = static_cast<int>(text.size());
  int symbol = popInt();
  Kirn_Change_Text(symbol, text, length);
}

void argumentText() {
  const int address = getInt(Kirn_Machine.sp);
  putInt(address, newPoolString(yv::usedText(Kirn_Loader.argumentText)));
}

void messageFile() {
  std::string name = poolText(getInt(Kirn_Machine.sp));
  int status = 0;
  Kirn_Message_File(name, status);
  putInt(Kirn_Machine.sp, status);
}

// A Fortran integer field: right-justified, all stars when it does not fit.
std::string integerField(int value, std::size_t width) {
  const std::string digits = std::to_string(value);
  if (digits.size() > width) return std::string(width, '*');
  return std::string(width - digits.size(), ' ') + digits;
}

// 377: 970 reads "9.70", 905 "9. 5".
void drawingVersion() {
  const int version = Drawing_Counts.w[yv::counts::kVersion];
  putInt(popInt(),
         newPoolString(integerField(version / 100, 1) + "." + integerField(version % 100, 2)));
}

void messageText() {
  const int address = popInt();
  std::string text;
  Message_Text(Kirn_Message_Number(popInt()), text);
  putInt(address, newPoolString(yv::usedText(text)));
}

}  // namespace

void Kirn_Ops_370() {
  switch (Kirn_Machine.opcode) {
    case 370: Journal_Step(0); break;
    case 371: readText(); break;
    case 372: readInt(); break;
    case 373: writeText(); break;
    case 374: changeText(); break;
    case 375: argumentText(); break;
    case 376: messageFile(); break;
    case 377: drawingVersion(); break;
    case 378: Kirn_Set_Raw_Read(popInt()); break;
    case 379: messageText(); break;
    default: break;
  }
}
