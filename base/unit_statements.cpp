// OPEN, CLOSE, REWIND, BACKSPACE, ENDFILE and INQUIRE of numbered units.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>

#include "base/engine_reset.h"
#include "base/f2c_io.h"
#include "base/fixed_text.h"
#include "base/host_path.h"
#include "base/safe_replace.h"
#include "base/unit_table.h"
#include "base/write_faults.h"
#include "platform/reading_files.h"

// The runtime's modes of opening a file: "wb", "w", "r+b", "r+" and "rb", "r".
extern "C" {
extern char* f__w_mode[4];
extern char* f__r_mode[2];
}

YV_ENGINE_RECORD(int, Unit_Write_Access, 0);
YV_ENGINE_RECORD(int, Unit_Io_Status, 0);
YV_ENGINE_RECORD(int, Unit_Record_Blocks, 1);
YV_ENGINE_RECORD(Text_Open_Inquiry_Words, Text_Open_Inquiry);

namespace yv {
namespace {

std::array<UnitSlot, kLastUnit + 1> g_units;
std::array<int, kLastUnit + 1> g_wordRecordHandles{};

// The keyword as the runtime compares it: trimmed, upper case; "" when blank.
std::string keyword(std::string_view text) {
  std::string k(usedFileName(text));
  const auto first = k.find_first_not_of(' ');
  k = first == std::string::npos ? std::string() : k.substr(first);
  for (char& c : k) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return k;
}

std::string keywordOr(std::string_view text, const char* fallback) {
  std::string k = keyword(text);
  return k.empty() ? std::string(fallback) : k;
}

// The action "READ": the file is opened to be read only.
bool readingOnly(std::string_view action) { return keyword(action) == "READ"; }

// Stores the status and gives the 0/1 flag.
int finish(int rc) {
  Unit_Io_Status = rc;
  return rc == 0 ? 0 : 1;
}

void remember(UnitSlot& s) {
  struct stat st {};
  if (::stat(s.hostPath.c_str(), &st) == 0) {
    s.device = st.st_dev;
    s.inode = st.st_ino;
  }
}

void releaseScratchLock(UnitSlot& s) {
  if (s.lockFd >= 0) ::close(s.lockFd);
  s.lockFd = -1;
}

int closeSlot(int unit, bool remove) {
  UnitSlot* s = unitSlot(unit);
  if (!s) return kStatusBadUnit;
  // A file opened to be read only is never deleted through its unit.
  int rc = remove && s->readOnly ? kStatusReadOnly : 0;
  const bool deleting = (remove && !s->readOnly) || s->scratch;
  if (!deleting && rc == 0) rc = s->writeFailure;
  switch (s->kind) {
    case UnitKind::Closed: return 0;
    case UnitKind::Runtime:
      if (s->blocks) {
        if (const int closed = s->blocks->close(!deleting); rc == 0) rc = closed;
      }
      // The runtime's own close drops the error of its last flush: the
      // buffered end of a written file is flushed and checked first.
      if (rc == 0 && s->written && !deleting && s->stream != nullptr) {
        rc = writePointFault();
        if (rc == 0 && std::fflush(s->stream) != 0) rc = errno != 0 ? errno : EIO;
      }
      if (const int closed = f2c::close(unit, deleting); rc == 0) rc = closed;
      break;
    case UnitKind::Framed:
      if (const int closed = framedClose(s->framed); rc == 0) rc = closed;
      if (deleting && ::unlink(s->hostPath.c_str()) != 0 && rc == 0) rc = errno;
      break;
  }
  releaseScratchLock(*s);
  if (!s->replaceTarget.empty()) {
    // The file was written beside the one it replaces: only a complete,
    // kept file takes the old one's place.
    if (deleting || rc != 0)
      discardTemp(s->hostPath);
    else
      rc = commitReplace(s->hostPath, s->replaceTarget);
  }
  *s = UnitSlot{};
  return rc;
}

struct OpenRequest {
  int unit;
  std::string_view name;
  std::string form;    // FORMATTED / UNFORMATTED
  std::string status;  // OLD NEW UNKNOWN REPLACE SCRATCH
  bool direct = false;
  bool append = false;
  int recordLength = 0;
  bool readOnly = false;  // action "READ"
};

// The lowest free descriptor: the one the next open of a file takes.
int nextDescriptor() {
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) ::close(fd);
  return fd;
}

// The runtime opens a file for reading and writing whenever the file
// allows it, and creates one it cannot open. While one lives, its modes of
// opening are all those of reading: a file to be read only is opened for
// reading, by the system as by this layer, and never created.
class RuntimeReadingModes {
 public:
  RuntimeReadingModes() {
    for (int i = 0; i < 4; ++i) before_[i] = f__w_mode[i];
    for (int i = 0; i < 4; ++i) f__w_mode[i] = f__r_mode[i % 2];
  }
  ~RuntimeReadingModes() {
    for (int i = 0; i < 4; ++i) f__w_mode[i] = before_[i];
  }
  RuntimeReadingModes(const RuntimeReadingModes&) = delete;
  RuntimeReadingModes& operator=(const RuntimeReadingModes&) = delete;

 private:
  char* before_[4];
};

// Records the open of the unit's file (the descriptor the runtime took).
void recordRuntimeOpen(int fd, const UnitSlot& s) {
  struct stat st {};
  if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_dev != s.device || st.st_ino != s.inode) return;
  pl::recordOpen(s.hostPath, fd);
}

// The runtime keeps a copy of the name it could not open; a file it cannot
// open in any way is therefore refused here, before the runtime sees it.
int runtimeCanOpen(const std::string& path, char status, bool readOnly) {
  if (status == 'N' && ::access(path.c_str(), F_OK) == 0) return kStatusNewExists;
  // A file to be read only must be there and readable: it is never created.
  if (readOnly) return ::access(path.c_str(), R_OK) == 0 ? 0 : errno;
  if (::access(path.c_str(), F_OK) == 0) {
    return ::access(path.c_str(), R_OK) == 0 || ::access(path.c_str(), W_OK) == 0 ? 0 : EACCES;
  }
  if (status == 'O') return ENOENT;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return errno;
  ::close(fd);
  return 0;
}

int openSlot(const OpenRequest& r) {
  if (!unitSlot(r.unit)) return kStatusBadUnit;
  const bool formatted = r.form == "FORMATTED";
  if (!formatted && r.form != "UNFORMATTED") return kStatusBadKeyword;
  static const char* const kStatuses[] = {"OLD", "NEW", "UNKNOWN", "REPLACE", "SCRATCH"};
  if (std::none_of(std::begin(kStatuses), std::end(kStatuses),
                   [&](const char* s) { return r.status == s; })) {
    return kStatusBadKeyword;
  }
  if (r.direct && r.recordLength < 1) return kStatusBadRecord;
  // Reading only: nothing may create, empty, extend or scratch the file.
  if (r.readOnly && (r.append || (r.status != "OLD" && r.status != "UNKNOWN")))
    return kStatusBadKeyword;

  // A unit is opened afresh: whatever it held is closed first.
  if (const int rc = closeSlot(r.unit, false); rc != 0) return rc;
  g_wordRecordHandles[r.unit] = 0;

  UnitSlot s;
  s.name = std::string(usedFileName(r.name));
  s.formatted = formatted;
  s.readOnly = r.readOnly;
  s.direct = r.direct;
  s.recordLength = r.direct ? r.recordLength : 0;
  const bool scratch = r.status == "SCRATCH";
  int scratchFd = -1;
  if (scratch) {
    scratchFd = createScratchFile(s.hostPath);
    if (scratchFd < 0) return kStatusNoScratch;
    s.scratch = true;
    s.name = s.hostPath;
  } else {
    s.hostPath = hostFileName(s.name);
    if (s.hostPath.empty()) return ENOENT;
    // A folder, a FIFO or a device is refused before anything opens it: the
    // open of a FIFO to be read would wait for a writer for ever.
    if (const int reason = pl::specialFileCheck(s.hostPath); reason != 0) return reason;
  }

  if (!formatted && !r.direct) {
    s.kind = UnitKind::Framed;
    const int rc = scratch ? framedAdopt(s.framed, scratchFd)
                           : framedOpen(s.framed, s.hostPath, r.status[0], r.append, r.readOnly);
    if (rc != 0) {
      if (scratch) {
        ::close(scratchFd);
        ::unlink(s.hostPath.c_str());
      }
      return rc;
    }
  } else {
    if (!scratch) {
      if (const int rc = runtimeCanOpen(s.hostPath, r.status[0], r.readOnly); rc != 0) return rc;
    }
    const int runtimeFd = nextDescriptor();
    s.kind = UnitKind::Runtime;
    s.lockFd = scratchFd;  // kept open: it holds the scratch lock
    const char* status = scratch ? "UNKNOWN" : r.status.c_str();
    const char* access = r.direct ? "DIRECT" : (r.append ? "APPEND" : "SEQUENTIAL");
    int rc = 0;
    if (r.readOnly) {
      const RuntimeReadingModes reading;
      rc = f2c::open(r.unit, s.hostPath, status, access, formatted ? "FORMATTED" : "UNFORMATTED",
                     s.recordLength);
    } else {
      rc = f2c::open(r.unit, s.hostPath, status, access, formatted ? "FORMATTED" : "UNFORMATTED",
                     s.recordLength);
    }
    if (rc != 0) {
      releaseScratchLock(s);
      if (scratch) ::unlink(s.hostPath.c_str());
      return rc;
    }
    remember(s);
    recordRuntimeOpen(runtimeFd, s);
  }
  remember(s);
  g_units[r.unit] = std::move(s);
  return 0;
}

// Runs one positioning statement on an open unit.
template <typename Framed>
int position(int unit, int (*runtime)(int), Framed framed) {
  UnitSlot* s = unitSlot(unit);
  if (!s) return kStatusBadUnit;
  switch (s->kind) {
    case UnitKind::Closed: return kStatusNotOpen;
    case UnitKind::Runtime:
      if (s->direct) return kStatusNotSequential;
      return runtime(unit);
    case UnitKind::Framed: return framed(s->framed);
  }
  return kStatusNotOpen;
}

int openedUnitOf(std::string_view name) {
  struct stat st {};
  const std::string path = hostFileName(name);
  if (path.empty() || ::stat(path.c_str(), &st) != 0) return 0;
  for (int u = kFirstUnit; u <= kLastUnit; ++u) {
    const UnitSlot& s = g_units[u];
    if (s.kind != UnitKind::Closed && s.device == st.st_dev && s.inode == st.st_ino) return u;
  }
  return 0;
}

void setAnswer(std::string& field, std::string_view text) {
  if (field.empty())
    field.assign(text);
  else
    assignPadded(field, text);
}

}  // namespace

UnitSlot* unitSlot(int unit) {
  return unit >= kFirstUnit && unit <= kLastUnit ? &g_units[unit] : nullptr;
}

bool unitOpen(int unit) {
  const UnitSlot* s = unitSlot(unit);
  return s && s->kind != UnitKind::Closed;
}

std::string unitHostPath(int unit) {
  const UnitSlot* s = unitSlot(unit);
  return s && s->kind != UnitKind::Closed ? s->hostPath : std::string();
}

bool unitReadOnly(int unit) {
  const UnitSlot* s = unitSlot(unit);
  return s && s->kind != UnitKind::Closed && s->readOnly;
}

}  // namespace yv

using namespace yv;

void Open_Unit(int unit, std::string_view name) {
  int error = 0;
  Open_Unit(unit, name, error);
}

void Open_Unit(int unit, std::string_view name, int& error) {
  error = finish(openSlot({unit, name, "FORMATTED", "UNKNOWN"}));
}

void Open_Unit_Checked(int unit, std::string_view name, std::string_view form,
                       std::string_view status, std::string_view action, std::string_view /*share*/,
                       int& error) {
  OpenRequest r{unit, name, keywordOr(form, "FORMATTED"), keywordOr(status, "UNKNOWN")};
  r.readOnly = readingOnly(action);
  error = finish(openSlot(r));
}

void Open_Unit_Direct(int unit, std::string_view name, int recordLength, std::string_view form,
                      std::string_view status, std::string_view action, std::string_view /*share*/,
                      int& error) {
  OpenRequest r{unit, name, keywordOr(form, "UNFORMATTED"), keywordOr(status, "UNKNOWN")};
  r.direct = true;
  r.recordLength = recordLength;
  r.readOnly = readingOnly(action);
  error = finish(openSlot(r));
}

void Open_Unit_Append(int unit, std::string_view name, std::string_view form,
                      std::string_view status, std::string_view action, std::string_view /*share*/,
                      int& error) {
  OpenRequest r{unit, name, keywordOr(form, "FORMATTED"), keywordOr(status, "UNKNOWN")};
  r.append = true;
  r.readOnly = readingOnly(action);
  error = finish(openSlot(r));
}

void Close_Unit(int unit) {
  int error = 0;
  Close_Unit(unit, error);
}
void Close_Unit(int unit, int& error) { error = finish(closeSlot(unit, false)); }

void Close_And_Delete_Unit(int unit) {
  int error = 0;
  Close_And_Delete_Unit(unit, error);
}
void Close_And_Delete_Unit(int unit, int& error) { error = finish(closeSlot(unit, true)); }

void Rewind_Unit(int unit) {
  int error = 0;
  Rewind_Unit(unit, error);
}
void Rewind_Unit(int unit, int& error) {
  error = finish(position(unit, f2c::rewind, [](FramedFile& f) {
    framedRewind(f);
    return 0;
  }));
}

void Backspace_Unit(int unit) {
  int error = 0;
  Backspace_Unit(unit, error);
}
void Backspace_Unit(int unit, int& error) {
  error = finish(position(unit, f2c::backspace, framedBackspace));
}

void Endfile_Unit(int unit) {
  int error = 0;
  Endfile_Unit(unit, error);
}
void Endfile_Unit(int unit, int& error) {
  const UnitSlot* s = unitSlot(unit);
  if (s && s->kind != UnitKind::Closed && s->readOnly) {
    error = finish(kStatusReadOnly);
    return;
  }
  error = finish(position(unit, f2c::endfile, framedEndfile));
}

void Flush_Unit(int unit, int& error) {
  UnitSlot* s = unitSlot(unit);
  int rc = s ? 0 : kStatusBadUnit;
  if (s && s->kind == UnitKind::Closed) rc = kStatusNotOpen;
  if (s && s->kind == UnitKind::Framed) rc = framedFlush(s->framed);
  if (s && s->kind == UnitKind::Runtime && s->stream != nullptr && std::fflush(s->stream) != 0)
    rc = errno != 0 ? errno : EIO;
  error = finish(rc);
}

void File_Exists(std::string_view name, int& exists) {
  int error = 0;
  File_Exists_Checked(name, exists, error);
}

void File_Exists_Checked(std::string_view name, int& exists, int& error) {
  exists = 0;
  const std::string path = hostFileName(name);
  if (path.empty()) {
    error = finish(0);
    return;
  }
  std::string unformatted, direct;
  error = finish(f2c::inquireFile(path, exists, unformatted, direct));
}

void File_Is_Open(std::string_view name, int& opened) {
  int unit = 0;
  File_Open_Unit(name, opened, unit);
}

void File_Open_Unit(std::string_view name, int& opened, int& unit) {
  unit = openedUnitOf(name);
  opened = unit != 0 ? 1 : 0;
  finish(0);
}

void File_Access_Kinds(std::string_view name, std::string& unformatted, std::string& direct) {
  if (const int u = openedUnitOf(name); u != 0) {
    const UnitSlot& s = *unitSlot(u);
    setAnswer(unformatted, s.formatted ? "NO" : "YES");
    setAnswer(direct, s.direct ? "YES" : "NO");
    finish(0);
    return;
  }
  int exists = 0;
  std::string unf, dir;
  const int rc = f2c::inquireFile(hostFileName(name), exists, unf, dir);
  setAnswer(unformatted, unf.empty() ? "UNKNOWN" : unf);
  setAnswer(direct, dir.empty() ? "UNKNOWN" : dir);
  finish(rc);
}

void Unit_File_Name(int unit, std::string& name, int& error) {
  const UnitSlot* s = unitSlot(unit);
  if (!s) {
    error = finish(kStatusBadUnit);
    return;
  }
  // A file written beside the one it replaces is, to the caller, the file
  // it becomes when kept: its temporary name is never the one to show.
  const std::string& shown = s->replaceTarget.empty() ? s->name : s->replaceTarget;
  setAnswer(name, s->kind == UnitKind::Closed ? std::string() : shown);
  error = finish(0);
}

int Unit_Word_Record_Handle(int unit) {
  return unit >= kFirstUnit && unit <= kLastUnit ? g_wordRecordHandles[unit] : 0;
}

void Set_Unit_Word_Record_Handle(int unit, int handle) {
  if (unit >= kFirstUnit && unit <= kLastUnit) g_wordRecordHandles[unit] = handle;
}

namespace yv {
void closeEveryUnit() {
  for (int u = kFirstUnit; u <= kLastUnit; ++u) {
    if (unitOpen(u)) Close_Unit(u);
  }
  g_wordRecordHandles.fill(0);
}
}  // namespace yv
YV_ENGINE_RELEASE_HOOK(yv::closeEveryUnit);

namespace yv {
void useRecordBlocks(int unit) {
  UnitSlot* s = unitSlot(unit);
  if (Unit_Record_Blocks == 0 || !s || s->kind != UnitKind::Runtime || !s->direct || s->formatted ||
      s->blocks)
    return;
  auto blocks = std::make_unique<RecordBlocks>();
  // A file the layer cannot open a second time stays on the runtime's path.
  if (blocks->open(s->hostPath, s->recordLength, s->readOnly) == 0) s->blocks = std::move(blocks);
}

void replaceOnClose(int unit, const std::string& targetHost) {
  if (UnitSlot* s = unitSlot(unit)) s->replaceTarget = targetHost;
}
}  // namespace yv
