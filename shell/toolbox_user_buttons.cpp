// The user buttons: KIRN programs, macro command sequences and macro symbol
// files the user put on toolboxes, with their pictures and help texts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "attributes/macro_programs.h"
#include "base/directories.h"
#include "base/tracing.h"
#include "console/macro_state.h"
#include "gui/toolbox_commands.h"
#include "shell/toolbox_model.h"
#include "shell/toolbox_texts.h"

namespace {

// Row order matters: the row at index k - 1 belongs to kind k, which is how kindRow and
// tbUserKindOf look it up.
struct Kind_Row {
  const char* word;     // written in toolbox files
  const char* oldWord;  // first 11 characters of the older file's slot names
  int group;
  // For the first row slot 1 is 2 * 1 + 4616 = 4618.
  int slotBase;  // identifier of the numbered slot n is 2n + slotBase
};
constexpr Kind_Row kKinds[] = {
    {"EXEC KIRN", "EXECUTE Y2X", kKirnGroup, 4616},
    {"EXEC MEX", "EXECUTE MEX", kMacroGroup, 4482},
    {"EXEC MSY", "EXECUTE MSY", kMacroSymbolGroup, 4548},
};
constexpr std::size_t kOldWordLength = 11;
constexpr int kSlotCount = 32;

// The sign of a kind only tells whose picture is shown (negative for an internal one), so it is
// dropped here. Kind 0, as a deleted button has, gets no row.
const Kind_Row* kindRow(int kind) {
  const int k = std::abs(kind);
  return k >= 1 && k <= 3 ? &kKinds[k - 1] : nullptr;
}

// Bounded by the table's size, not by userCount, so it can also return a spare entry behind the
// counted ones. Callers that want only real buttons compare with userCount first.
UserButton* entry(int n) {
  auto& users = Toolbox_Model.users;
  return n >= 0 && n < static_cast<int>(users.size()) ? &users[static_cast<std::size_t>(n)]
                                                      : nullptr;
}

// A user macro sequence or macro symbol file runs by its file name; a KIRN
// button hands its index to the KIRN runner, which reads the file and the
// extra text back through tbUserButtonFiles.
int runUserMacro(Toolbox_Code_Reader reader) {
  const UserButton* u = entry(reader());
  if (u) Run_Macro_File(0, u->file, 0);
  return 0;
}

int runUserMacroSymbol(Toolbox_Code_Reader reader) {
  const UserButton* u = entry(reader());
  int status = 0;
  if (u) Run_Macro_Symbol_File(u->file, status, -1);
  return 0;
}

Toolbox_Handler handlerOf(int kind) {
  switch (std::abs(kind)) {
    case kKindKirn: return tbRunKirnProgram;
    case kKindMacro: return runUserMacro;
    case kKindMacroSymbol: return runUserMacroSymbol;
    default: return nullptr;
  }
}

// A colon anywhere in the name counts as a drive.
bool hasDrive(const std::string& name) { return name.find(':') != std::string::npos; }

}  // namespace

const char* tbKindWord(int kind) {
  const Kind_Row* r = kindRow(kind);
  return r ? r->word : "";
}

// Besides naming the kind, a hit prepares the entry at userCount through tbNewUserButton. It does
// not raise userCount, so until the caller does, the next hit overwrites the same entry. The old
// words match by their first 11 characters: "EXECUTE MEX003" gives kind 2.
int tbUserKindOf(const std::string& text) {
  int kind = 0;
  for (int k = 1; k <= 3 && kind == 0; ++k) {
    const Kind_Row& r = kKinds[k - 1];
    if (text == r.word || text.compare(0, kOldWordLength, r.oldWord) == 0) kind = k;
  }
  if (kind != 0) { tbNewUserButton(kind); }
  return kind;
}

// Fills the entry just behind the counted ones; counting it is left to the caller.
void tbNewUserButton(int kind) {
  auto& m = Toolbox_Model;
  if (m.userCount >= static_cast<int>(m.users.size())) {
    try {
      // Growing the table can move its entries, so a UserButton pointer must not be kept across
      // this call.
      m.users.resize(m.users.size() + kUserBlock);
      m.placed.resize(m.users.size(), 0);
    } catch (const std::bad_alloc&) {
      ctracePrintf("tb:MALLOC FAILED\n");
      return;
    }
  }
  const int n = m.userCount;
  UserButton& u = m.users[static_cast<std::size_t>(n)];
  // Clears what a cancelled or merged button may have left in this entry.
  u = UserButton{};
  // Identifiers go up in steps of 2, so entry 3 gets kFirstUserButtonId + 6; tbUserOfIdentifier
  // reverses this.
  u.identifier = kFirstUserButtonId + 2 * n;
  u.path = {n, 0, 0, 0};
  if (const Kind_Row* r = kindRow(kind)) {
    u.kind = kind;
    u.group = r->group;
    u.handler = handlerOf(kind);
  }
}

// Returns the index of another button equal to button n and blanks entry n, or returns n when
// there is none. The kinds are compared with their sign, so an internal picture never equals a
// picture file of the same name. userCount is left to the caller.
int tbMergeUserButton(int n) {
  UserButton* u = entry(n);
  if (!u) return n;
  for (int i = 0; i < Toolbox_Model.userCount; ++i) {
    if (i == n) continue;
    const UserButton& o = Toolbox_Model.users[static_cast<std::size_t>(i)];
    if (o.kind != u->kind || o.file != u->file || o.picture != u->picture ||
        o.tooltip != u->tooltip)
      continue;
    // Extra texts keep two KIRN buttons apart only when both have one.
    if (std::abs(u->kind) == kKindKirn && u->extra && o.extra && *u->extra != *o.extra) continue;
    *u = UserButton{};
    return i;
  }
  return n;
}

void tbUserButtonFiles(int n, std::string& file, int& fileLength, std::string& extra,
                       int& extraLength) {
  // Clearing the results first means an index without a button gives empty texts and zero lengths.
  file.clear();
  extra.clear();
  fileLength = extraLength = 0;
  const UserButton* u = n < Toolbox_Model.userCount ? entry(n) : nullptr;
  if (!u) return;
  file = u->file;
  fileLength = static_cast<int>(file.size());
  if (u->extra) {
    extra = *u->extra;
    extraLength = static_cast<int>(extra.size());
  }
}

void Kirn_Button_Program(int n, std::string& name, int& length, std::string& arguments) {
  constexpr std::size_t kNameLimit = 256, kArgumentLimit = 512;
  int argumentLength = 0;
  tbUserButtonFiles(n, name, length, arguments, argumentLength);
  if (name.size() > kNameLimit) name.resize(kNameLimit);
  if (arguments.size() > kArgumentLimit) arguments.resize(kArgumentLimit);
  // Taken again after the cut, because tbUserButtonFiles reported the uncut length: a name of 300
  // characters ends up with length 256.
  length = static_cast<int>(name.size());
}

UserButton* tbUserOfIdentifier(int identifier) {
  if (identifier < kFirstUserButtonId || identifier > kLastButtonId) return nullptr;
  // The division maps an odd offset to the entry below it: offsets 6 and 7 both give entry 3.
  const int n = (identifier - kFirstUserButtonId) / 2;
  return n < Toolbox_Model.userCount ? entry(n) : nullptr;
}

int tbUserKind(int identifier) {
  const UserButton* u = tbUserOfIdentifier(identifier);
  return u ? std::abs(u->kind) : 0;
}

int tbUserOwnPicture(int identifier) {
  const UserButton* u = tbUserOfIdentifier(identifier);
  return u && u->kind > 0 ? 1 : 0;
}

std::string tbUserPictureFile(int identifier) {
  const UserButton* u = tbUserOfIdentifier(identifier);
  if (!u) return std::string();
  if (hasDrive(u->picture)) return u->picture;
  // The work directory wins over the installation directory. No separator is put between directory
  // and name, so both directories must end with one.
  for (const std::string& dir : {yv::workDir(), yv::installDir()}) {
    const std::string full = dir + u->picture;
    if (!dir.empty() && fileExists(full.c_str())) return full;
  }
  return u->picture;
}

int tbUserInternalPicture(int identifier) {
  const UserButton* u = tbUserOfIdentifier(identifier);
  if (!u) return 0;
  const Kind_Row* r = kindRow(u->kind);
  if (!r) return 0;
  int n = 0;
  char prefix[4] = {};
  // The number follows a prefix of three characters, which is read but not compared with the kind:
  // "MEX004" gives 2 * 4 + 4482 = 4490. A name without a number, or with one outside 1 to 32,
  // falls back to slot 1.
  if (std::sscanf(u->picture.c_str(), "%3c%3d", prefix, &n) != 2 || n < 1 || n > kSlotCount) n = 1;
  return 2 * n + r->slotBase;
}

// ---- texts for the engine's bridges

void tbButtonText(int kind, int number, char* buffer, int& length) {
  constexpr int kButtonTextLimit = 79;
  length = 0;
  if (buffer) buffer[0] = '\0';
  int seen = 0;
  for (int i = 0; i < Toolbox_Model.userCount; ++i) {
    const UserButton& u = Toolbox_Model.users[static_cast<std::size_t>(i)];
    // The number counts from 1 within the kind. The increment comes last in the condition, so
    // buttons of other kinds and deleted ones are not counted.
    if (u.kind == 0 || std::abs(u.kind) != kind || ++seen != number) continue;
    // A buffer must hold 80 bytes, 79 characters and the final zero. With a null buffer only the
    // length is returned.
    length = std::min(static_cast<int>(u.file.size()), kButtonTextLimit);
    if (buffer) {
      std::memcpy(buffer, u.file.data(), static_cast<std::size_t>(length));
      buffer[length] = '\0';
    }
    return;
  }
}

void tbEntryTexts(int index, char* name, int& nameLength, char* command, int& commandLength) {
  std::string file, extra;
  tbUserButtonFiles(index, file, nameLength, extra, commandLength);
  constexpr int kEntryLimit = 255;
  // Each buffer needs 256 bytes, one more than the limit for the final zero; a null buffer is
  // skipped, but its length is still set.
  nameLength = std::min(nameLength, kEntryLimit);
  commandLength = std::min(commandLength, kEntryLimit);
  if (name) {
    std::memcpy(name, file.data(), static_cast<std::size_t>(nameLength));
    name[nameLength] = '\0';
  }
  if (command) {
    std::memcpy(command, extra.data(), static_cast<std::size_t>(commandLength));
    command[commandLength] = '\0';
  }
}
