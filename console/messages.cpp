/*
 * Turns a message number into text by its range: sequence marks and numbers below 1 are formatted
 * directly, those up to 20000 come from the prompt file, the second file or the layer tables, and
 * higher ones from the program message file. One Catalogue holds the shared state: the last text
 * read, the three file names and which file is open on the single message unit. Message_Text tries
 * the kept text, lookUp chooses the source, and ensureOpen changes the file on the unit when
 * another is needed. Naming a file drops the kept text, as its number may now read differently.
 */
#include "console/messages.h"

#include <array>
#include <cstdio>
#include <optional>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "base/units.h"
#include "console/conversions.h"
#include "console/message_codec.h"
#include "console/prompt_line.h"
#include "console/text_utils.h"

namespace {

constexpr int kNone = -99;
constexpr int kMessageUnit = 2;  // direct access, 72-byte records
constexpr int kNameLength = 256;
constexpr int kFileErrorMessage = 99;

enum MessageFile { kPromptFile = 0, kSecondFile = 1, kProgramFile = -1 };

// Numbers outside the files.
constexpr int kSequenceFirst = 9001;
constexpr int kSequenceLast = 9899;
constexpr int kSequenceBase = 9000;
// Each limit ends one range and is the base for the index in the next: 5001 is record 1 of the
// second file, 10003 is drawing layer 3.
constexpr int kPromptLast = 5000;
constexpr int kSecondLast = 10000;
constexpr int kLayerLast = 15000;
constexpr int kPredefinedLast = 20000;
constexpr int kProgramBase = 20000;
constexpr int kLayerNameColumns = 32;

struct Catalogue {
  // kNone is negative, so it never matches in Message_Text, which answers numbers below 1 before
  // it compares.
  int lastNumber = kNone;
  std::string lastText = std::string(yv::kMessageLength, ' ');
  int openFile = kNone;
  std::string promptName = std::string(kNameLength, ' ');
  std::string secondName = std::string(kNameLength, ' ');
  std::string programName = std::string(kNameLength, ' ');
  char fill = '\0';             // fill byte of the program message file ('?': to detect)
  bool programMissing = false;  // the program message file is known not to be there
  int reads = 0;
  bool reporting = false;  // a failure report is being shown
  yv::LayerLookup drawingLayer = nullptr;
  yv::LayerLookup predefinedLayer = nullptr;
};

Catalogue& catalogue() {
  static Catalogue c;
  return c;
}

const std::string& fileName(int which) {
  const Catalogue& c = catalogue();
  if (which == kPromptFile) return c.promptName;
  if (which == kSecondFile) return c.secondName;
  return c.programName;
}

// Closes the message unit and opens the named file on it (read-only).
bool openMessageFile(int which) {
  Catalogue& c = catalogue();
  // The unit is closed and marked as not open first, so a failure further down leaves kNone and
  // the next request tries again.
  Close_Unit(kMessageUnit);
  c.openFile = kNone;
  const std::string& name = fileName(which);
  if (yv::trimmedRight(name).empty()) return false;
  int error = 0;
  Open_Unit_Direct(kMessageUnit, name, yv::kMessageRecordLength, "UNFORMATTED", "OLD",
                   Unit_Write_Access != 0 ? "READWRITE" : "READ", " ", error);
  if (error != 0) return false;
  c.openFile = which;
  return true;
}

bool readRawRecord(int record, std::array<char, yv::kMessageRecordLength>& bytes) {
  Catalogue& c = catalogue();
  // Records count from 1. A read that passes this test is counted even when it then fails.
  if (record < 1 || c.openFile == kNone) return false;
  ++c.reads;
  int status = 0;
  Unit_Read_Direct(kMessageUnit, record, bytes.data(), yv::kMessageRecordLength, status);
  return status == 0;
}

// Overwrites the first 72 characters only; whatever a longer text holds after them stays.
void putText(std::string& text, std::string_view value) {
  if (text.size() < static_cast<std::size_t>(yv::kMessageLength))
    text.resize(yv::kMessageLength, ' ');
  std::string field = yv::fixedField(value, yv::kMessageLength);
  std::copy(field.begin(), field.end(), text.begin());
}

// Codes 1 to 12 each give a different number: 1 gives 3, 9 gives 12, 11 gives 1. A code outside
// that range gives 3, as 1 does.
int mapCode12(int code) {
  static constexpr std::array<int, 12> kMap = {3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 1, 2};
  return (code >= 1 && code <= 12) ? kMap[static_cast<std::size_t>(code - 1)] : kMap[0];
}

// Opens the file when another one is on the unit; reports a failure once.
bool ensureOpen(int which) {
  Catalogue& c = catalogue();
  if (c.openFile == which) return true;
  if (openMessageFile(which)) return true;
  if (!c.reporting) {
    // Set while the report runs, so that a lookup made by the report itself which cannot open its
    // file returns quietly instead of reporting without end.
    c.reporting = true;
    const std::string& name = fileName(which);
    Prompt_Message_Text(kFileErrorMessage, name, Len_Trim(name));
    c.reporting = false;
  }
  return false;
}

enum class LookUp { kRead, kNotRead, kNotOpened };

// Message k of a file or table range into text.
LookUp lookUp(int k, std::string& text) {
  Catalogue& c = catalogue();
  // The prompt and program files share the decoding in Read_Message_Record. The prompt file uses
  // the number itself as the record, while 20001 is record 1 of the program file.
  if (k > kPredefinedLast || k <= kPromptLast) {
    const int which = k > kPredefinedLast ? kProgramFile : kPromptFile;
    if (which == kProgramFile && c.programMissing) return LookUp::kNotRead;
    if (!ensureOpen(which)) return LookUp::kNotOpened;
    int used = 0;
    Read_Message_Record(which == kProgramFile ? k - kProgramBase : k, text, yv::kMessageUnit, used);
    return used > 0 ? LookUp::kRead : LookUp::kNotRead;
  }
  if (k <= kSecondLast) {
    if (!ensureOpen(kSecondFile)) return LookUp::kNotOpened;
    std::array<char, yv::kMessageRecordLength> bytes{};
    if (!readRawRecord(k - kPromptLast, bytes)) return LookUp::kNotRead;
    // Records of the second file are taken as they are, without restoring bytes or cutting fill.
    putText(text, std::string_view(bytes.data(), bytes.size()));
    return LookUp::kRead;
  }
  yv::LayerText layer;
  if (k <= kLayerLast) {
    if (c.drawingLayer == nullptr || !c.drawingLayer(k - kSecondLast, layer))
      return LookUp::kNotRead;
    std::string name = yv::fixedField(layer.name, kLayerNameColumns);
    std::string shown = layer.state == 1 ? name : (layer.state == 3 ? "(L)" : "(-)") + name;
    putText(text, shown);
    return LookUp::kRead;
  }
  if (c.predefinedLayer == nullptr || !c.predefinedLayer(k - kLayerLast, layer))
    return LookUp::kNotRead;
  // The thickness goes through mapCode12, so a layer with thickness 1 shows 3 after the T.
  const std::string shown = yv::fixedField(layer.name, kLayerNameColumns) + " P" +
                            yv::formatI(layer.pen, 2) + " S" + yv::formatI(layer.style, 2) + " T" +
                            yv::formatI(mapCode12(layer.thickness), 2);
  putText(text, shown);
  return LookUp::kRead;
}

}  // namespace

void Message_Text(int n, std::string& text) {
  Catalogue& c = catalogue();
  // These numbers lie inside the second file's range, so they must be answered before lookUp sees
  // them; 9012 shows 12 between the brackets.
  if (n >= kSequenceFirst && n <= kSequenceLast) {
    putText(text, "<<< " + yv::formatI(n - kSequenceBase, 3) + " >>>");
    return;
  }
  if (n <= 0) {
    putText(text, yv::formatI(n, 10));
    return;
  }
  if (n == c.lastNumber) {
    putText(text, c.lastText);
    return;
  }
  int k = n;
  // These two take prompt file texts instead of records 4999 and 5000 of the second file. The text
  // is kept under n, not k, so asking for 9999 again finds it.
  if (k == 9999) k = 3309;
  if (k == 10000) k = 3310;
  std::string result(yv::kMessageLength, ' ');
  const LookUp outcome = lookUp(k, result);
  if (outcome == LookUp::kRead) {
    // Only a text that was really read is kept: a failed open or read is
    // tried again at the next request.
    c.lastNumber = n;
    c.lastText = result.substr(0, yv::kMessageLength);
    putText(text, result);
    return;
  }
  c.lastNumber = kNone;
  // A record that cannot be read gives a blank text; a file that cannot be
  // opened leaves the caller's text as it was.
  if (outcome == LookUp::kNotRead) putText(text, "");
}

// Expects the file to be open already, which lookUp ensures; the unit argument is ignored.
void Read_Message_Record(int record, std::string& text, int /*unit*/, int& used) {
  Catalogue& c = catalogue();
  // Set_Program_Message_File leaves '?' here. Detection must come before the trailing fill is cut,
  // and it replaces the mark, so it runs once for each naming.
  if (c.openFile == kProgramFile && c.fill == '?') Detect_Message_Fill();
  // The prompt file is always NUL-filled; only a program message file has a
  // fill byte of its own, so reading one never garbles the other.
  const char fill = c.openFile == kProgramFile ? c.fill : '\0';
  std::array<char, yv::kMessageRecordLength> bytes{};
  if (!readRawRecord(record, bytes)) {
    used = 0;
    putText(text, "");
    return;
  }
  // The fill is cut from the raw bytes, before any is restored, because it is the raw value that
  // is compared.
  used = yv::kMessageRecordLength;
  while (used > 0 && bytes[static_cast<std::size_t>(used - 1)] == fill) --used;
  std::string plain(yv::kMessageLength, ' ');
  for (int i = 0; i < used; ++i) {
    // Restoring depends on the byte's position, counted from 1, so each byte must be restored for
    // the place it had in the record.
    plain[static_cast<std::size_t>(i)] = static_cast<char>(yv::restoreMessageByte(
        static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]), i + 1));
  }
  putText(text, plain);
}

// Reads raw records, since Read_Message_Record would call back here while the fill is still '?'.
void Detect_Message_Fill() {
  Catalogue& c = catalogue();
  int nuls = 0;
  int blanks = 0;
  for (int record = 1; record <= 5; ++record) {
    std::array<char, yv::kMessageRecordLength> bytes{};
    if (!readRawRecord(record, bytes)) break;
    for (int i = yv::kMessageRecordLength - 1; i >= 0; --i) {
      const char b = bytes[static_cast<std::size_t>(i)];
      if (b == '\0')
        ++nuls;
      else if (b == ' ')
        ++blanks;
      else
        break;
    }
  }
  // A tie gives NUL, and so does a file of which no record can be read.
  c.fill = nuls < blanks ? ' ' : '\0';
}

void Set_Program_Message_File(std::string_view name) {
  Catalogue& c = catalogue();
  yv::assignPadded(c.programName, name);
  c.programMissing = false;
  c.fill = '?';
  // The unit still holds the file of the former name; this makes the next request open the new
  // one.
  if (c.openFile == kProgramFile) c.openFile = kNone;
  c.lastNumber = kNone;
}

namespace yv {

void markProgramMessageFileMissing() {
  Catalogue& c = catalogue();
  c.programMissing = true;
  // Message_Text looks at the kept text before lookUp tests the mark, so a program text kept from
  // earlier has to go.
  c.lastNumber = kNone;
}

std::string messageText(int n) {
  std::string text(kMessageLength, ' ');
  Message_Text(n, text);
  return text;
}

std::string messageUsed(int n) { return std::string(trimmedRight(messageText(n))); }

bool setPromptFile(std::string_view name) {
  Catalogue& c = catalogue();
  assignPadded(c.promptName, name);
  assignPadded(c.secondName, name);
  c.lastNumber = kNone;
  c.openFile = kNone;
  // Opening at once tells the caller about a bad name without the report that ensureOpen would
  // show.
  return openMessageFile(kPromptFile);
}

void resetMessageCatalogue() {
  Catalogue& c = catalogue();
  // The lookups come from setLayerLookups and not from naming files, so they are carried over into
  // the fresh Catalogue.
  const LayerLookup drawing = c.drawingLayer;
  const LayerLookup predefined = c.predefinedLayer;
  // Must come before the assignment, which forgets that a file is open.
  if (c.openFile != kNone) Close_Unit(kMessageUnit);
  c = Catalogue();
  c.drawingLayer = drawing;
  c.predefinedLayer = predefined;
}
YV_ENGINE_RESET_HOOK(resetMessageCatalogue);

int messageRecordReads() { return catalogue().reads; }

// A null lookup is allowed: lookUp then finds no layer in that range and the text is blank.
void setLayerLookups(LayerLookup drawingLayerInNameOrder, LayerLookup predefinedLayer) {
  catalogue().drawingLayer = drawingLayerInNameOrder;
  catalogue().predefinedLayer = predefinedLayer;
}

}  // namespace yv
