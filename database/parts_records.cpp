/*
 * Reads and writes the fixed-size records of the parts files, gets at the names and links inside
 * them, and reports their I/O errors. Statuses follow one rule: 0 is success, a negative read
 * status means the end of the file, and anything else is an error code that reportIo can show.
 * Links in chain records are stored with their bytes swapped, so they must go through chainLink
 * and setChainLink.
 */
#include "database/parts_records.h"

#include <cctype>
#include <cstring>

#include "base/fixed_text.h"
#include "base/units.h"
#include "base/word_records.h"
#include "console/prompt_line.h"

namespace yv::parts {

void readRecord(int unit, int record, Record& words, int& status) {
  status = 0;
  if (record < 1) {
    // A link below 1 leaves the file: the same status as a read past its end.
    status = -1;
    return;
  }
  Unit_Read_Direct(unit, record, words.data(), kRecordBytes, status);
  // A negative status passes unchanged, since callers tell the end of the file from an error by
  // its sign.
  if (status > 0) status = Unit_Io_Status != 0 ? Unit_Io_Status : status;
}

void writeRecord(int unit, int record, const Record& words, int& status) {
  status = 0;
  Unit_Write_Direct(unit, record, words.data(), kRecordBytes, status);
  if (status != 0) status = Unit_Io_Status != 0 ? Unit_Io_Status : 1;
}

int chainLink(const Record& words) {
  int value = words[kLinkWord];
  // On a little-endian machine the stored bytes 00 00 00 05 load as 83886080; swapping them gives
  // link 5.
  swapBytes4(&value, 4);
  return value;
}

void setChainLink(Record& words, int next) {
  // Swaps the local copy of the parameter, so the caller's number is unchanged.
  swapBytes4(&next, 4);
  words[kLinkWord] = next;
}

std::string slotName(const Record& directory, int s) {
  std::string name(kNameChars, ' ');
  // Slots count from 1 and each name fills eight words: slot 1 starts at word index 0 and slot 3
  // at 16.
  std::memcpy(name.data(), &directory[static_cast<std::size_t>(8 * (s - 1))], kNameChars);
  return name;
}

void setSlotName(Record& directory, int s, std::string_view name) {
  // Pads or cuts to the full width, so nothing of a longer earlier name is left in the slot.
  const std::string field = yv::fixedField(name, kNameChars);
  std::memcpy(&directory[static_cast<std::size_t>(8 * (s - 1))], field.data(), kNameChars);
}

namespace {
// The lines go to the message window, opened for them when no caller
// collects lines already, so that the report is seen and kept.
class MessageWindowLines {
 public:
  // Whether the window was opened here is remembered, so the destructor shows only its own window
  // and leaves a caller's collection running.
  MessageWindowLines() : own_(Message_Window_State.state != 1) {
    if (own_) Open_Message_Window();
  }
  ~MessageWindowLines() {
    if (own_) Show_Message_Window();
  }
  // A copy would show the window a second time when destroyed.
  MessageWindowLines(const MessageWindowLines&) = delete;
  MessageWindowLines& operator=(const MessageWindowLines&) = delete;

 private:
  bool own_;
};
}  // namespace

void reportIo(std::string_view trace, std::string_view file, int status) {
  std::string line(trace);
  if (!file.empty()) line += " " + std::string(yv::trimmedRight(file));
  // Lives until the function returns, so both lines below are in the window before it is shown.
  MessageWindowLines window;
  Show_Message_Text(kIoMessage, line, static_cast<int>(line.size()));
  Show_Message_Int(kIoStatusMessage, status);
}

void tellUser(int message, std::string_view text) {
  const std::string shown(yv::trimmedRight(text));
  MessageWindowLines window;
  Show_Message_Text(message, shown, static_cast<int>(shown.size()));
}

std::string partName(std::string_view name, bool upper) {
  std::string field = yv::fixedField(name, kNameChars);
  if (upper)
    for (char& c : field) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The cast is needed because toupper is undefined for negative values, which accented letters
  // can have as plain char.
  return field;
}

Record newHeader() {
  Record h{};
  // The header itself is record 1, so the first record claimed is 2; all list heads are 0, meaning
  // empty.
  h[kHighestWord] = 1;
  return h;
}
}  // namespace yv::parts
