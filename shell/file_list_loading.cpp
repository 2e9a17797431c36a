// The file lists of the six kinds, read from every list file of each kind in
// the work and installation folders. Entries naming files that do not exist
// are dropped; each list file that had one, and each that does not open, is
// reported in the message window.
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/file_list_table.h"
#include "console/file_lists.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"
#include "database/file_name_forms.h"
#include "graphics/data_file_lookup.h"
#include "shell/start_file_units.h"
#include "shell/start_tables.h"

namespace {

using yv::start::kStartUnit;
namespace lists = yv::file_lists;

constexpr int kListNames = 480;
constexpr int kPathChars = 256;
constexpr int kWordChars = 24;
constexpr int kReadErrorMessage = 96, kMissingDroppedMessage = 3407;
constexpr int kListTooLongMessage = 4041;

struct Loading {
  bool reported = false;
  bool overflowReported = false;
};

void blankLine() { Put_Message_Line(" ", 1); }

// The file's full name, as the prompts complete it for its type.
std::string fullName(const std::string& name, int type) {
  std::string field = yv::fixedField(name, kPathChars);
  int length = 0;
  Full_File_Name(field, length, type);
  return yv::usedText(field);
}

bool contentExists(const std::string& entry, int type) {
  std::string field = yv::fixedField(fullName(entry, type), kPathChars);
  int status = 0;
  ufexsa(field, status);
  return status != kDataFileMissing;
}

// The overflow of a kind's tables is reported once in the start-up, with
// the first list file that has it.
void noteOverflow(Loading& loading, const std::string& listFile) {
  if (loading.overflowReported) return;
  loading.overflowReported = true;
  loading.reported = true;
  blankLine();
  Prompt_Message_Text(kListTooLongMessage, listFile, static_cast<int>(listFile.size()));
}

// One line of a list file into the kind's tables; false when it named a
// file that does not exist.
bool addLine(File_List_Kind_Record& kind, std::string line, int contentType, Loading& loading,
             const std::string& listFile) {
  if (yv::trimmedRight(line).empty() || line[0] == '!') return true;
  if (line.rfind("##", 0) == 0) {
    // A heading keeps its title whole: it is what the prompt shows.
    if (kind.groupCount >= lists::kMaxGroups) {
      noteOverflow(loading, listFile);
      return true;
    }
    if (kind.groupCount > 0) kind.groupLast[kind.groupCount - 1] = kind.entryCount;
    kind.groups[kind.groupCount] = yv::fixedField(line, lists::kEntryChars);
    kind.groupFirst[kind.groupCount] = kind.entryCount + 1;
    ++kind.groupCount;
    return true;
  }
  int word = 0;
  First_Word_Length(line, kWordChars, word);
  if (word < kWordChars)
    line.replace(static_cast<std::size_t>(word), std::string::npos,
                 line.size() - static_cast<std::size_t>(word), ' ');
  if (const std::size_t dot = line.find('.'); dot != std::string::npos)
    line.replace(dot, std::string::npos, line.size() - dot, ' ');
  if (kind.entryCount >= lists::kMaxEntries) {
    noteOverflow(loading, listFile);
    return true;
  }
  if (!contentExists(yv::usedText(line), contentType)) return false;
  kind.entries[kind.entryCount] = yv::fixedField(line, lists::kEntryChars);
  ++kind.entryCount;
  return true;
}

void readListFile(File_List_Kind_Record& kind, const lists::Kind& types,
                  const std::string& listName, Loading& loading) {
  const std::string found = yv::start::findStartFile(fullName(listName, types.listType));
  const std::string path = found.empty() ? fullName(listName, types.listType) : found;
  Close_Unit(kStartUnit);
  int error = 1;
  if (!found.empty()) Open_Unit_Checked(kStartUnit, path, "FORMATTED", "OLD", "READ", " ", error);
  bool missing = error != 0;
  if (error == 0) {
    for (;;) {
      std::string line(lists::kEntryChars, ' ');
      int status = 0;
      Unit_Read_Line(kStartUnit, line, status);
      if (status != 0) break;
      if (!addLine(kind, line, types.contentType, loading, path)) missing = true;
    }
    Close_Unit(kStartUnit);
  }
  if (!missing) return;
  loading.reported = true;
  blankLine();
  Prompt_Message_Text(kReadErrorMessage, path, static_cast<int>(path.size()));
  blankLine();
  // An unopened list file has nothing dropped: only its name is given.
  if (error == 0) {
    Show_Message(kMissingDroppedMessage);
    blankLine();
  }
}

}  // namespace

namespace yv::start {

bool readFileLists() {
  Loading loading;
  for (int k = 0; k < lists::kKinds; ++k) {
    File_List_Kind_Record& kind = File_List_Table.kinds[static_cast<std::size_t>(k)];
    kind = File_List_Kind_Record();
    const lists::Kind& types = lists::kKindTypes[static_cast<std::size_t>(k)];
    std::vector<std::string> names;
    int count = 0;
    List_Files_By_Type(names, count, types.listType, kListNames);
    for (int i = 0; i < count; ++i)
      readListFile(kind, types, yv::usedText(names[static_cast<std::size_t>(i)]), loading);
    if (kind.groupCount > 0) kind.groupLast[kind.groupCount - 1] = kind.entryCount;
  }
  return loading.reported;
}

}  // namespace yv::start
