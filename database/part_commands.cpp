/*
 * Moves one part between the working parts file and a part file, in either direction. Going out,
 * the text of the picked symbol gives the part name, the name gives the first record, and the
 * chain from there is renumbered into the part file. Coming in, the name the user answers selects
 * the part whose records are overwritten. Both directions take the unit and the highest record
 * from the shared Work_Parts_File, and a chain copy starts at its current record, which has to be
 * set first.
 */
#include "database/part_commands.h"

#include "base/fixed_text.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/entities.h"
#include "database/entity_picking.h"
#include "database/file_name_forms.h"
#include "database/parts_file.h"
#include "database/parts_files.h"
#include "database/parts_lists.h"
#include "database/symbol_text.h"
#include "database/unit_files.h"
#include "shell/path_services.h"

namespace {
using namespace yv::parts;

constexpr int kPartFileKind = 29;
constexpr int kAnySymbol = 7;
constexpr int kLoadingMessage = 3214, kNameQuestion = 2914, kNotFoundMessage = 2916;
constexpr int kNotAPartMessage = 2939, kWrittenMessage = 2338;
constexpr int kPartMessage = 3024, kFileMessage = 3174, kSavedMessage = 3175;
constexpr int kAnswered = 0;
constexpr std::string_view kPartPrefix = "??";
constexpr std::size_t kTextChars = 80;

void showText(int n, const std::string& text) {
  const std::string used(yv::trimmedRight(text));
  Show_Message_Text(n, used, static_cast<int>(used.size()));
}

// The part name a file name suggests: its name without folder and without
// a four-character extension.
std::string defaultPartName(const std::string& file) {
  std::string name = yv::fixedField(yv::usedText(file), 256), folder(256, ' ');
  int folderLength = 0;
  Split_Path_Name(name, folder, folderLength);
  std::string used = yv::usedText(name);
  // Only a dot exactly four characters from the end counts: PARTF.DF3 gives PARTF, while a name
  // with a two-letter extension keeps it.
  if (used.size() > 4 && used[used.size() - 4] == '.') used.resize(used.size() - 4);
  return used.substr(0, kNameChars);
}

// Writes the working part that begins at `first` as records 1, 2, 3 ... of
// the part file open on unit 13.
bool writePartFile(int first, const std::string& file) {
  const auto& work = Work_Parts_File;
  const int highest = work.header[kHighestWord];
  Record buffer{};
  int record = first;
  for (int k = 1;; ++k) {
    int status = 0;
    // A link outside the file ends the copy as a short file. The test on k stops a chain that
    // loops, since a chain cannot have more records than the file.
    if (record < 1 || record > highest || k > highest) status = -1;
    if (status == 0) readRecord(work.unit, record, buffer, status);
    if (status != 0) {
      reportIo("(In Copy_Part_To_DF3)", Parts_Lists.workingName, status);
      return false;
    }
    const int next = chainLink(buffer);
    // The links must name the new positions: a chain 5, 9, 12 becomes records 1, 2, 3 with links
    // 2, 3, 0. The old link is read before this, because it still leads to the next source record.
    setChainLink(buffer, next != 0 ? k + 1 : 0);
    writeRecord(kPartFileUnit, k, buffer, status);
    if (status != 0) {
      reportIo("(In Copy_Part_To_DF3)", file, status);
      return false;
    }
    if (next == 0) return true;
    record = next;
  }
}
}  // namespace

void Copy_Part_To_DF3() {
  int found = 0, status = 0, confirmed = 0;
  double x = 0, y = 0, z = 0;
  Pick_Symbol(found, x, y, z, status, confirmed, kAnySymbol);
  if (found <= 0) return;
  Load_Symbol(found);
  const std::string text = yv::symbolText(found).substr(0, kTextChars);
  // Text shorter than the prefix also compares unequal, so the substr at 2 below cannot start past
  // the end.
  if (text.compare(0, kPartPrefix.size(), kPartPrefix) != 0) {
    Show_Message(kNotAPartMessage);
    return;
  }
  const std::string part = yv::usedText(text.substr(2, kNameChars));
  std::string file = yv::fixedField(part + ".DF3", 256);
  int result = 0;
  Open_Unit_File(kPartFileUnit, file, kPartFileKind, result);
  if (result != 0) return;
  // The part file is already open here, so each failure from this point on has to close and delete
  // it.
  const int first = Find_Work_Part(partName(part, true), 0);
  if (first == 0) {
    Show_Message(kNotFoundMessage);
    Close_And_Delete_Unit(kPartFileUnit);
    return;
  }
  const std::string name = yv::usedText(file);
  if (!writePartFile(first, name)) {
    // The file is not complete: the name keeps what it held before.
    Close_And_Delete_Unit(kPartFileUnit);
    return;
  }
  Close_Unit_File(kPartFileUnit, name, result);
  if (result == 0) showText(kWrittenMessage, name);
}

void Replace_Part() {
  std::string file = yv::fixedField("PARTF.DF3", 256);
  int result = 0;
  Open_Named_File(kPartFileUnit, file, kPartFileKind, result);
  if (result != 0) return;
  // Only the name is needed from this opening; the unit is released before the copy, which gets
  // the file by its path.
  Close_Unit(kPartFileUnit);
  const std::string fileName = yv::usedText(file);
  std::string name = defaultPartName(fileName);
  Show_Message(kLoadingMessage);
  int first = 0;
  for (;;) {
    std::string answer(kNameChars, ' ');
    int status = 0;
    Ask_Text(kNameQuestion, yv::fixedField(name, kNameChars), answer, kNameChars, status);
    if (status != kAnswered) return;
    // A name that is not found becomes the next suggestion, so the user can correct it instead of
    // typing it again.
    name = yv::usedText(answer);
    first = Find_Work_Part(partName(name, true), 0);
    if (first != 0) break;
    Show_Message(kNotFoundMessage);
  }
  Record check{};
  int status = 0;
  // The first record is read as a test before anything is overwritten; its content is not used.
  readRecord(Work_Parts_File.unit, first, check, status);
  if (status != 0) {
    reportIo("(In Replace_Part)", Parts_Lists.workingName, status);
    return;
  }
  std::string resolved = yv::fixedField(fileName, 256);
  int code = 0;
  Resolve_File_Path(resolved, code);
  // Starting at the part's own first record keeps its directory entry valid, as the name still
  // points to the same record.
  Work_Parts_File.current = first;
  Copy_DF3_To_Temp_Core(resolved);
  int written = 0;
  // The copy can raise the highest record in the header, which is held in memory, so record 1 is
  // written again.
  writeRecord(Work_Parts_File.unit, 1, Work_Parts_File.header, written);
  showText(kPartMessage, name);
  showText(kFileMessage, fileName);
  Open_Message_Window();
  Show_Message(kSavedMessage);
  Show_Messages_And_Wait();
}
