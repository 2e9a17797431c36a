#include "kirn/program_picker.h"

#include <algorithm>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "bridge/bridge.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "kirn/name_chooser.h"

using namespace yv::kirn;

namespace {
constexpr int kCancelledAbove = 2;
constexpr std::size_t kNameField = 256;
constexpr int kUserChoice = 1;
constexpr int kLastChoice = 31, kNextChoice = 32;
constexpr std::string_view kProgramPattern = ".Y2X";
constexpr std::string_view kTypeMessage = "Select The KIRN program type.";
constexpr std::string_view kProgramMessage = "Select The KIRN Program.";

std::string withoutSeparator(std::string folder) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

std::string withSeparator(std::string folder) {
  if (folder.empty() || (folder.back() != '\\' && folder.back() != '/')) folder += '\\';
  return folder;
}

std::string padded(std::string_view text) {
  std::string s(text.substr(0, std::min<std::size_t>(text.size(), kChoiceLength)));
  s.resize(kChoiceLength, ' ');
  return s;
}

void sortListed(std::vector<std::string>& table, int count) {
  if (count > 1)
    Sort_Strings(std::span<std::string>(table).subspan(1), count, kListedNameLength, 1);
}

int choose(const std::vector<std::string>& choices, std::string_view message, int& key) {
  Put_Message_Line(message, static_cast<int>(message.size()));
  int choice = 0;
  Kirn_Choose_Name(choice, std::span<const std::string>(choices).subspan(1), kChoiceCount, 1, key);
  return choice;
}

// The programs of one type choice: those up to inFirst lie in folderA, the
// others in folderB (both with their separator).
struct Program_Listing {
  std::vector<std::string> table = newNameTable();
  int total = 0, inFirst = 0;
  std::string folderA, folderB;
};

Program_Listing listPrograms(int type, const std::vector<std::string>& types) {
  Program_Listing p;
  const std::string typesFolder = programTypesFolder();
  int n = 0;
  if (type == kUserChoice) {
    p.folderA = yv::workDir();
    Kirn_Read_Listing(p.folderA, p.table, kProgramPattern, 1, n);
    sortListed(p.table, n);
    p.inFirst = n;
    p.total = n;
    // With a folder for writable files the types live there and the work
    // folder's programs are listed once; else its kirn folder's follow.
    const bool userFolder = !yv::usedTextBeforeNul(yv::secondDir()).empty();
    if (!userFolder) {
      p.folderB = withSeparator(yv::workDir() + "kirn");
      Kirn_Read_Listing(p.folderB, p.table, kProgramPattern, n + 1, p.total);
    }
  } else {
    p.folderB = withSeparator(typesFolder + "\\" + yv::usedTextBeforeNul(types[type - 1]));
    Kirn_Read_Listing(p.folderB, p.table, kProgramPattern, 1, n);
    sortListed(p.table, n);
    p.total = n;
  }
  return p;
}

void fillPage(const Program_Listing& p, int offset, std::vector<std::string>& choices) {
  choices = newChoiceList();
  Kirn_Short_Names(p.table, choices, offset + 1, 1, std::min(kPageLength, kListingLimit - offset));
  if (p.total > kPageLength) {
    choices[kLastChoice] = " \"LAST\" ";
    choices[kNextChoice] = " \"NEXT\" ";
  }
}

// Pages through the programs; false when the user cancelled.
bool chooseProgram(const Program_Listing& p, std::string& name) {
  std::vector<std::string> choices;
  for (int offset = 0;;) {
    fillPage(p, offset, choices);
    int key = 0;
    const int j = choose(choices, kProgramMessage, key);
    if (key > kCancelledAbove) return false;
    if (j == kLastChoice) {
      if (p.total > kPageLength) offset = std::max(0, offset - kPageLength);
    } else if (j == kNextChoice) {
      if (p.total > kPageLength && offset < kLastPageOffset) offset += kPageLength;
    } else if (j >= 1 && j <= kPageLength) {
      const int i = offset + j;
      const std::string& folder = i <= p.inFirst ? p.folderA : p.folderB;
      name = yv::usedTextBeforeNul(folder) +
             yv::usedTextBeforeNul(p.table[static_cast<std::size_t>(i)]);
      // The extension ".Y2X" goes.
      if (name.size() >= 4) name.resize(name.size() - 4);
      return true;
    }
  }
}
}  // namespace

namespace yv::kirn {
std::vector<std::string> newNameTable() {
  return std::vector<std::string>(kListingLimit + 1, std::string(kListedNameLength, ' '));
}
std::vector<std::string> newChoiceList() {
  return std::vector<std::string>(kChoiceCount + 1, std::string(kChoiceLength, ' '));
}
std::string inKirnFolder(std::string name) {
  // Without a folder for writable files the work folder holds the programs.
  // The name passes as a whole field, as the bridge gives it back.
  name.resize(std::max<std::size_t>(name.size(), kNameField), ' ');
  Prefix_Directory(name, yv::usedTextBeforeNul(yv::secondDir()).empty() ? 0 : 1);
  return yv::usedTextBeforeNul(name);
}
std::string programTypesFolder() {
  const std::string user = yv::usedTextBeforeNul(yv::secondDir());
  return withoutSeparator(user.empty() ? yv::workDir() + "kirn" : user);
}
}  // namespace yv::kirn

void Kirn_Read_Listing(std::string_view folder, std::vector<std::string>& table,
                       std::string_view pattern, int first, int& last) {
  if (static_cast<int>(table.size()) < kListingLimit + 1) table.resize(kListingLimit + 1);
  std::string directory(folder);
  Set_List_Directory(directory);
  last = first - 1;
  std::string field(256, ' ');
  for (int i = first; i <= kListingLimit; ++i) {
    int length = 0;
    field.assign(256, ' ');
    List_Directory_Files(field, 256, length, pattern);
    if (length <= 0 || yv::usedTextBeforeNul(field).empty()) break;
    std::string name = field.substr(0, kListedNameLength);
    table[static_cast<std::size_t>(i)] = name;
    last = i;
  }
  for (int i = std::max(last + 1, 1); i <= kListingLimit; ++i)
    table[static_cast<std::size_t>(i)].assign(kListedNameLength, ' ');
}

void Kirn_Short_Names(const std::vector<std::string>& table, std::vector<std::string>& choices,
                      int firstName, int firstChoice, int count) {
  for (int c = 0; c < count; ++c) {
    const int from = firstName + c, to = firstChoice + c;
    if (to < 1 || to >= static_cast<int>(choices.size())) break;
    std::string_view name;
    if (from >= 1 && from < static_cast<int>(table.size()))
      name = table[static_cast<std::size_t>(from)];
    name = name.substr(0, name.find('.'));
    choices[static_cast<std::size_t>(to)] = padded(yv::usedTextBeforeNul(name));
  }
}

void Kirn_Pick_Program(std::string& name, int& key) {
  name.clear();
  for (;;) {
    std::vector<std::string> types = newNameTable();
    int last = 0;
    Kirn_Read_Listing(programTypesFolder(), types, ".DIR", 1, last);
    std::vector<std::string> choices = newChoiceList();
    choices[kUserChoice] = padded("USER");
    Kirn_Short_Names(types, choices, 1, 2, kChoiceCount - 1);
    const int type = choose(choices, kTypeMessage, key);
    if (key > kCancelledAbove) return;
    if (type < 1 || type > kChoiceCount) continue;
    if (chooseProgram(listPrograms(type, types), name)) return;
  }
}
