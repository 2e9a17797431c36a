#include "attributes/attribute_control_file.h"

#include <algorithm>
#include <string>

#include "attributes/session_flags.h"
#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/text_buffers.h"
#include "database/file_name_forms.h"
#include "database/nga_store.h"
#include "database/text_store.h"
#include "database/unit_files.h"

using namespace yv::attribute_file;

YV_ENGINE_RECORD(Attribute_Definition_State_Record, Attribute_Definition_State);

namespace {

std::string used(std::string_view s) {
  std::string t(s.substr(0, std::min(s.find('\0'), s.size())));
  return std::string(yv::trimmedRight(t));
}

std::string slotName() { return used(Session_Flags.controlFile.view()); }

// Definition n's place in the text store.
void placeOf(int n, int& page, int& offset) {
  page = (n - 1) / kPerPage + 1;
  offset = ((n - 1) % kPerPage) * kDefinitionChars;
}

void storeDefinition(int n, const std::string& name, const std::string& field) {
  Text_Buffers.text.set(yv::fixedField(name, kNameChars) + yv::fixedField(field, kFieldChars));
  int page = 0, offset = 0;
  placeOf(n, page, offset);
  Store_Text(-kDefinitionChars, page, offset);
}

// False for a line holding control characters: a binary file read as text.
bool textLine(const std::string& line) {
  return std::none_of(line.begin(), line.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < ' ' && c != '\t';
  });
}

// Opens the control file on the unit; the name it was found under, or ""
// when it could not be opened (or the question was cancelled).
std::string openControlFile(int unit, const std::string& name) {
  std::string field = yv::fixedField(name, yv::names::kNameChars);
  int result = 1;
  if (unit == 1) {
    Open_Named_File(1, field, -kFileKind, result);
  } else {
    Show_Message(kAskFileMessage);
    Open_Named_File(unit, field, kFileKind, result);
  }
  return result == 0 ? used(field) : std::string();
}

}  // namespace

namespace yv {
bool undefinedControlFile(const std::string& name) {
  const std::string n = used(name);
  return n.empty() || n == "***UNDEF" || n == "**UNDEF" || n == "UNDEF";
}
}  // namespace yv

void Read_NGACONT(int unit, int& status) {
  status = 1;
  Attribute_Definition_State.namedFileMissing = 0;
  if (yv::undefinedControlFile(slotName())) Session_Flags.controlFile.set(kDefaultFile);
  std::string opened;
  for (;;) {
    const std::string name = slotName();
    opened = openControlFile(unit, name);
    if (!opened.empty()) break;
    Prompt_Message_Text(kNotOpenedMessage, name, static_cast<int>(name.size()));
    Attribute_Definition_State.namedFileMissing = 1;
    if (name == kDefaultFile) return;
    Session_Flags.controlFile.set(kDefaultFile);
  }
  auto& d = Attribute_Definition_State;
  d.name.set(kNotLoaded);
  int& count = NGA_Index.definitionCount;
  count = 0;
  int longest = 1;
  for (;;) {
    std::string name(kNameChars, ' '), field(kFieldChars, ' ');
    int st = 0;
    Unit_Read_Line(unit, name, st);
    if (st < 0) break;
    if (st == 0) Unit_Read_Line(unit, field, st);
    // A file written with Windows line ends keeps a carriage return after
    // each line's text.
    std::replace(name.begin(), name.end(), '\r', ' ');
    std::replace(field.begin(), field.end(), '\r', ' ');
    // A name without its field (the file cut short) or a line that is not
    // text ends the read: the definitions before it stay, none is half made.
    if (st != 0 || !textLine(name) || !textLine(field)) {
      Prompt_Message_Text(kBadRecordMessage, opened, static_cast<int>(opened.size()));
      break;
    }
    const std::string trimmed(yv::trimmedRight(name));
    if (trimmed.empty()) continue;
    // The table's pages hold no more: the drawing's own texts follow them.
    if (count == kMaxDefinitions) {
      Prompt_Message_Text(kTooManyMessage, opened, static_cast<int>(opened.size()));
      break;
    }
    ++count;
    longest = std::max(longest, static_cast<int>(trimmed.size()));
    if (field[kSwitchChar - 1] != '0') field[kSwitchChar - 1] = '1';
    storeDefinition(count, name, field);
  }
  Close_Unit(unit);
  std::string shortName(yv::names::kNameChars, ' ');
  Short_File_Name(shortName, opened);
  Session_Flags.controlFile.set(used(shortName));
  d.nameWidth = std::max(longest, kNarrowestNameColumn);
  status = 0;
}

void NGA_Attribute_Name(int mode, int n) {
  auto& d = Attribute_Definition_State;
  if (n == kGroupAttribute) {
    if (mode == 1) {
      d.name.set("Obj_Name");
      d.field.clear();
    }
    return;
  }
  if (used(d.name.view()) == kNotLoaded) {
    // Read on first need, often while a report collects its lines: what the
    // reading has to say goes to the prompt line, not into the report.
    int status = 0;
    Suspend_Message_Window(0);
    Read_NGACONT(1, status);
    Suspend_Message_Window(1);
  }
  const int count = NGA_Index.definitionCount;
  int page = 0, offset = 0;
  if (mode != 1) {
    if (n < 1 || n > count) return;
    placeOf(n, page, offset);
    storeDefinition(n, d.name.str(), d.field.str());
    return;
  }
  d.name.clear();
  d.field.clear();
  if (n >= 1 && n <= count) {
    placeOf(n, page, offset);
    Get_Stored_Text(kDefinitionChars, page, offset);
    d.name.set(std::string_view(Text_Buffers.text.chars, kNameChars));
    d.field.set(std::string_view(Text_Buffers.text.chars + kNameChars, kFieldChars));
  }
  if (used(d.name.view()).empty() && n >= 1 && n <= 999) d.name.set("NGA" + std::to_string(n));
}
