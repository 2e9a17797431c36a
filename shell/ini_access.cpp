/*
 * Reads and writes INI keys as texts, integers and reals on top of iniReadString and
 * iniWriteString. Numbers travel as text: readInt and readReal hand their default to
 * Get_Ini_String as text, and the number writers pass theirs to Put_Ini_String. Get_Settings_Int
 * instead asks iniReadInt directly. The main INI file is whatever Config.Ini_File_Path names at
 * the moment of the call, so Find_Ini_File has to run first.
 */
#include "shell/ini_access.h"

#include <algorithm>
#include <vector>

#include "base/fixed_text.h"
#include "base/settings.h"
#include "console/conversions.h"
#include "shell/config_paths.h"
#include "shell/text_slots.h"

namespace {
// Longer texts are cut without a message: a key of 70 characters is looked up by its first 64, so
// two keys that differ only after that count as one.
constexpr std::size_t kNameLimit = 64;
constexpr std::size_t kFileLimit = 255;
constexpr std::size_t kDefaultLimit = 256;
constexpr std::size_t kValueLimit = 510;
constexpr int kNumberField = 80;
constexpr const char* kMisc = "Miscellaneous";

// The cut comes before the trim, so blanks left at the end by the cut go too. A padded field can
// therefore be passed as it is, and an all-blank one becomes an empty text.
std::string cut(std::string_view text, std::size_t limit) {
  return std::string(yv::trimmedRight(text.substr(0, std::min(limit, text.size()))));
}

// Worked out on each call, not kept: Find_Ini_File first names the installation's file and may
// then change to the one under the work directory.
std::string mainFile() { return yv::configText(Config.Ini_File_Path); }

// The number text of a key, or empty when the key reads as blank.
std::string numberText(std::string_view section, std::string_view key,
                       const std::string& defaultText, std::string_view file) {
  // Get_Ini_String pads to the size the field already has, so it is made 80 blanks wide first.
  std::string field(kNumberField, ' ');
  Get_Ini_String(section, key, defaultText, field, kNumberField, file);
  return std::string(yv::trimmedRight(field));
}

void readInt(std::string_view section, std::string_view key, int& value, int defaultValue,
             std::string_view file) {
  std::string defaultText;
  int length = 0;
  Int_To_Text(defaultValue, defaultText, length);
  const std::string text = numberText(section, key, cut(defaultText, kNumberField), file);
  int read = defaultValue, status = 0;
  if (!text.empty()) Text_To_Int(text, read, status);
  // The default is taken again on failure, whatever Text_To_Int left in read. With default 12, a
  // key holding "7" gives 7, while a blank one or one that Text_To_Int refuses gives 12.
  value = (text.empty() || status != 0) ? defaultValue : read;
}

void readReal(std::string_view section, std::string_view key, double& value, double defaultValue,
              std::string_view file) {
  std::string defaultText;
  int length = 0;
  Real_To_Text(defaultValue, defaultText, length);
  // The default makes the trip through text as well: for a missing key the value is what
  // Text_To_Real makes of the digits Real_To_Text wrote.
  const std::string text = numberText(section, key, cut(defaultText, kNumberField), file);
  double read = defaultValue;
  int status = 0;
  if (!text.empty()) Text_To_Real(text, read, status);
  value = (text.empty() || status != 0) ? defaultValue : read;
}

std::string intText(int value) {
  std::string text;
  int length = 0;
  Int_To_Text(value, text, length);
  return cut(text, kNumberField);
}

std::string realText(double value) {
  std::string text;
  int length = 0;
  Real_To_Text(value, text, length);
  std::string_view used(text);
  while (!used.empty() && used.front() == ' ') used.remove_prefix(1);
  return cut(used, kNumberField);
}
}  // namespace

int Get_Ini_String(std::string_view section, std::string_view key, std::string_view defaultValue,
                   std::string& text, int size, std::string_view file) {
  const std::string s = cut(section, kNameLimit), k = cut(key, kNameLimit);
  const std::string f = cut(file, kFileLimit), d = cut(defaultValue, kDefaultLimit);
  // The extra character is for the closing zero: size 80 gives a buffer of 81, so all 80 can hold
  // the value. A size of zero or less reads nothing and still leaves a valid buffer of one.
  std::vector<char> buffer(static_cast<std::size_t>(std::max(size, 0)) + 1, '\0');
  const int length =
      size > 0 ? iniReadString(s.c_str(), k.c_str(), d.c_str(), buffer.data(), size + 1, f.c_str())
               : 0;
  // An empty result overwrites the caller's text too, so no earlier value stays behind in it.
  if (length < 1) {
    yv::assignPadded(text, " ");
  } else {
    yv::assignPadded(text, std::string_view(buffer.data(), static_cast<std::size_t>(length)));
  }
  return length;
}

void Put_Ini_String(std::string_view section, std::string_view key, std::string_view value,
                    std::string_view file) {
  const std::string s = cut(section, kNameLimit), k = cut(key, kNameLimit);
  const std::string f = cut(file, kValueLimit), v = cut(value, kValueLimit);
  // Config.Ini_Write_Off is not tested here; Find_Ini_File announces it through set_no_ini_writes.
  iniWriteString(s.c_str(), k.c_str(), v.c_str(), f.c_str());
}

void Get_Misc_Int(std::string_view key, int& value, int defaultValue) {
  readInt(kMisc, key, value, defaultValue, mainFile());
}
void Get_Misc_Real(std::string_view key, double& value, double defaultValue) {
  readReal(kMisc, key, value, defaultValue, mainFile());
}
void Put_Misc_Int(std::string_view key, int value) {
  Put_Ini_String(kMisc, key, intText(value), mainFile());
}
void Put_Misc_Real(std::string_view key, double value) {
  Put_Ini_String(kMisc, key, realText(value), mainFile());
}
void Put_Misc_String(std::string_view key, std::string_view text) {
  Put_Ini_String(kMisc, key, text, mainFile());
}
void Set_Normal_Termination() { Put_Ini_String(kMisc, "NormalTermination", "1", mainFile()); }

void Get_Ini_Int(std::string_view section, std::string_view key, int& value, int defaultValue) {
  readInt(section, key, value, defaultValue, mainFile());
}
void Put_Ini_Int(std::string_view section, std::string_view key, int value) {
  Put_Ini_String(section, key, intText(value), mainFile());
}
void Get_Ini_Real(std::string_view section, std::string_view key, double& value,
                  double defaultValue) {
  readReal(section, key, value, defaultValue, mainFile());
}
void Put_Ini_Real(std::string_view section, std::string_view key, double value) {
  Put_Ini_String(section, key, realText(value), mainFile());
}
void Get_File_Ini_Int(std::string_view file, std::string_view section, std::string_view key,
                      int& value, int defaultValue) {
  readInt(section, key, value, defaultValue, file);
}
void Put_File_Ini_Int(std::string_view file, std::string_view section, std::string_view key,
                      int value) {
  Put_Ini_String(section, key, intText(value), file);
}
void Put_Kirn_Cont_String(std::string_view key, std::string_view text) {
  Put_Ini_String("KIRN_CONT", key, text, Config.Kirn_Cont_Path);
}
void Put_Kirn_Cont_Int(std::string_view key, int value) {
  Put_Ini_String("KIRN_CONT", key, intText(value), Config.Kirn_Cont_Path);
}

void Get_Settings_Int(std::string_view section, std::string_view key, int& value,
                      int defaultValue) {
  const std::string s = cut(section, kNameLimit), k = cut(key, kNameLimit);
  Set_Text_Slot(5, s, static_cast<int>(s.size()));
  Set_Text_Slot(6, k, static_cast<int>(k.size()));
  // Settings_Ini_Path is a plain text, not a padded field, so empty() is enough to test it.
  // Find_Ini_File fills it when the work directory's INIFILES holds the INI file.
  value = Config.Settings_Ini_Path.empty()
              ? defaultValue
              : iniReadInt(s.c_str(), k.c_str(), defaultValue, Config.Settings_Ini_Path.c_str());
}

int Get_Ini_Write_Off() { return Config.Ini_Write_Off; }
