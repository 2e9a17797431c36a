// Bridge routines of the files, directories, system and port services, and
// the small engine utilities beside them.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "bridge/bridge.h"
#include "bridge/bridge_fields.h"
#include "base/directories.h"
#include "base/engine_reset.h"
#include "base/file_listing.h"
#include "base/plotter_port.h"
#include "base/serial_port.h"
#include "base/system_services.h"
#include "bridge/system_commands.h"
#include "bridge/timers.h"
#include "console/text_utils.h"
#include "exchange/import_state.h"

YV_ENGINE_RECORD(int, Sound_Switch, 1);

namespace yv {
int bridgeUsedLength(std::string& field, int n) {
  int used = 0;
  Len_Trim(field, n, used);
  return used;
}
}  // namespace yv

namespace {

constexpr int kSoundTimer = 4;
constexpr int kEnvWidth = 32;
constexpr int kMaxTimerTenths = 10000;

// The directory text into the field (up to maxLength characters), a NUL
// behind it when there is room, blanks after that.
void putDirectory(std::string& field, const std::string& directory, int maxLength) {
  const std::size_t room = std::min<std::size_t>(field.size(), maxLength < 0 ? 0 : maxLength);
  yv::assignPadded(field, "");
  const std::size_t n = std::min(room, directory.size());
  field.replace(0, n, directory.substr(0, n));
  if (n < room) field[n] = '\0';
}

// Len_Trim_Caret over the whole field, then blanks after the used part.
void trimCaret(std::string& field) {
  int used = 0;
  Len_Trim_Caret(field, static_cast<int>(field.size()), used);
  if (static_cast<std::size_t>(used) < field.size())
    std::fill(field.begin() + used, field.end(), ' ');
}

}  // namespace

void Date_From_Time_Text(std::string_view t, int& day, int& month, int& year) {
  static const char* const kMonths[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                        "jul", "aug", "sep", "oct", "nov", "dec"};
  const std::string text(t);
  year = 99;
  if (text.size() > 23 && std::sscanf(text.c_str() + 22, "%d", &year) != 1) year = 99;
  day = 0;
  if (text.size() > 8 && std::sscanf(text.c_str() + 7, "%d", &day) != 1) day = 0;
  month = 12;
  if (text.size() > 6) {
    std::string m = text.substr(4, 3);
    for (char& c : m) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (int i = 0; i < 12; ++i) {
      if (m == kMonths[i]) {
        month = i + 1;
        break;
      }
    }
  }
}

void Today_Date(int& day, int& month, int& year) {
  const std::time_t now = std::time(nullptr);
  char buffer[32] = {};
  std::tm local{};
  localtime_r(&now, &local);
  std::strftime(buffer, sizeof buffer, "%a %b %d %H:%M:%S %Y", &local);
  Date_From_Time_Text(buffer, day, month, year);
}

void Blanks_To_Underscores(std::string& text, int n) {
  int used = 0;
  Len_Trim(text, std::min<int>(n, static_cast<int>(text.size())), used);
  if (Import_Running_Flag != 0) return;
  for (int i = 0; i < used && static_cast<std::size_t>(i) < text.size(); ++i)
    if (text[static_cast<std::size_t>(i)] == ' ') text[static_cast<std::size_t>(i)] = '_';
}

void Prefix_Directory(std::string& name, int flag) {
  // A drive, a root backslash or a host path from the root is complete.
  if ((name.size() > 1 && name[1] == ':') || (!name.empty() && (name[0] == '\\' || name[0] == '/')))
    return;
  const std::string& directory = flag == 0 ? yv::workDir() : yv::secondDir();
  if (directory.empty() || name.compare(0, directory.size(), directory) == 0) return;
  static yv::BridgeField<257> scratch;
  yv::assignPadded(scratch.text(), directory + name);
  scratch.backWhole(name);
}

void Get_Env(std::string_view name, std::string& value) {
  static yv::BridgeField<257> scratch;
  scratch.pass(name);
  if (value.empty()) value.assign(kEnvWidth, ' ');
  getEnvText(scratch.c_str(), value);
}

void Get_Env_Long(std::string_view name, std::string& value) {
  static yv::BridgeField<256> scratch;
  scratch.pass(name);
  const char* v = std::getenv(scratch.c_str());
  const std::string found = v ? std::string(v).substr(0, 255) : std::string();
  scratch.fill(' ');
  scratch.text().replace(0, found.size(), found);
  scratch.text()[found.size()] = '\0';
  scratch.backWhole(value);
}

void Get_Work_Directory(std::string& text, int maxLength) {
  putDirectory(text, yv::workDir(), maxLength);
}

void Get_Program_Directory(std::string& text, int maxLength) {
  putDirectory(text, yv::installDir(), maxLength);
}

void Get_Install_Directory(std::string& text) { copyInstallDir(text); }

void Set_List_Directory(std::string& directory) {
  static yv::BridgeField<257> scratch;
  const int used = scratch.pass(directory, 256);
  yv::setListDirectory(scratch.c_str(), used);
  if (static_cast<std::size_t>(used) < directory.size())
    directory[static_cast<std::size_t>(used)] = '\0';
}

void List_Directory_Files(std::string& name, int width, int& length, std::string_view extension) {
  static yv::BridgeField<5> ext;
  static yv::BridgeField<257> scratch;
  ext.pass(extension, 4);
  scratch.fill(' ');
  yv::listNextFile(scratch.text(), length, ext.c_str());
  const std::size_t w = std::min<std::size_t>(name.size(), width < 0 ? 0 : width);
  std::string field(w, ' ');
  scratch.backWhole(field);
  name.replace(0, w, field);
}

void Get_Date_Time_Text(std::string& text) {
  static yv::BridgeField<257> scratch = [] {
    yv::BridgeField<257> s;
    s.fill('\0');
    return s;
  }();
  int length = 0;
  char buffer[64] = {};
  localTimeText(buffer, sizeof buffer, length);
  scratch.text().replace(0, static_cast<std::size_t>(length), buffer,
                         static_cast<std::size_t>(length));
  scratch.backWhole(text);
}

void Run_Command_Line(std::string_view commandLine, int& status) {
  static yv::BridgeField<512> scratch;
  scratch.pass(commandLine);
  status = 0;
  Execute_system_command(scratch.c_str(), 1, status);
}

void Play_Sound(std::string_view name, int mode, int period) {
  static std::string lastStarted(256, ' ');
  static int currentMode = 0;
  static yv::BridgeField<256> scratch;
  if (mode > 0) {
    if (Sound_Switch == 0) return;
    if (mode == 4 && yv::trimmedRight(name) == yv::trimmedRight(lastStarted)) return;
    yv::assignPadded(lastStarted, name);
    if (period < 2) {
      tmKillTimer(kSoundTimer);
    } else {
      int status = 0;
      tmSetTimer(kSoundTimer, std::min(period, kMaxTimerTenths), status);
    }
    currentMode = mode;
    scratch.pass(lastStarted, 255);
    playSound(scratch.c_str(), mode == 4 ? 2 : mode);
    return;
  }
  if (mode == 0 && (currentMode == 0 || currentMode == 4)) return;
  playSound("", 0);
  tmKillTimer(kSoundTimer);
  currentMode = 0;
  yv::assignPadded(lastStarted, "");
}

void Port_Write_Char(std::string_view character, int& status) {
  char byte[2] = {character.empty() ? ' ' : character[0], '\0'};
  plotPortWriteByte(byte, status);
}

void Digitiser_Read_Line(int& status, int& count, std::string& text) {
  static std::string scratch(40, ' ');
  yv::assignPadded(scratch, "");
  Read_Serial_Line(status, count, scratch);
  yv::assignPadded(text, scratch);
}

void Digitiser_Send_Init(int& status, std::string_view text) {
  static yv::BridgeField<256> scratch;
  const int used = scratch.pass(text);
  Send_Serial_Init(status, scratch.c_str(), used + 1);
}

void Digitiser_Send_Text(int& status, std::string_view text) {
  static yv::BridgeField<256> scratch;
  const int used = scratch.pass(text);
  Send_Serial_Text(status, scratch.c_str(), used + 1);
}

void Digitiser_Set_Request(int command, int lineLength, std::string_view text) {
  static yv::BridgeField<41> scratch;
  const int used = scratch.pass(text);
  Set_Digitiser_Request(command, lineLength, scratch.c_str(), used + 1);
}

void Find_Registered_Program(int mode, std::string_view documentType, std::string& program,
                             int width, int& status) {
  static yv::BridgeField<17> type;
  type.pass(documentType, 16);
  std::string found;
  programForType(type.c_str(), found, status);
  std::string field(256, ' ');
  yv::assignPadded(field, found);
  trimCaret(field);
  if (mode == 1) Cut_At_Quote(field, static_cast<int>(field.size()));
  if (mode == 2) Strip_Quotes(field, static_cast<int>(field.size()));
  const std::size_t w = std::min<std::size_t>(program.size(), width < 0 ? 0 : width);
  std::string out(w, ' ');
  yv::assignPadded(out, field);
  program.replace(0, w, out);
}

void Find_Files_With_Text_Bridge(int mode, int caseFlag, std::string_view directory,
                                 std::string_view pattern, std::string_view startName,
                                 std::string_view text, std::string& resultName, int& result) {
  static yv::BridgeField<257> dir, start, wanted;
  static yv::BridgeField<17> pat;
  dir.pass(directory, 256);
  pat.pass(pattern, 16);
  const int startUsed = start.pass(startName, 256);
  wanted.pass(text, 256);
  // An all-blank start name is no start name.
  const std::string from =
      startUsed == 1 && start.c_str()[0] == ' ' ? std::string() : start.c_str();
  std::string name(yv::trimmedRight(resultName));
  const int r =
      findFilesWithText(dir.c_str(), pat.c_str(), from, mode, wanted.c_str(), caseFlag, name);
  result = (mode < 0 ? -mode : mode) < 10 ? 1 - r : r;
  yv::assignPadded(resultName, name);
  trimCaret(resultName);
}
