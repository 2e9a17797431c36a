/*
 * Runs Fortran I/O statements through libf2c. For a transfer, a control block is filled with its
 * error flags set, the statement is started, the items are passed on one after another and the
 * statement is ended. A step runs only while the status is still 0, and the first other status
 * goes back to the caller. Formats and names are copied into NUL-terminated buffers that must live
 * until the statement has ended. The runtime keeps the statement in progress in globals, so one
 * must be finished before the next begins, on whatever thread.
 */
#include "base/f2c_io.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cerrno>
#include <vector>

// The runtime's header defines abs, min and max as macros: it comes last and
// they are taken back at once.
#include <f2c.h>
#undef abs
#undef min
#undef max
#undef dabs
#undef dmin
#undef dmax

extern "C" {
// f2c.h gives the control block types but not these entry points. With C linkage the linker can't
// notice a wrong signature, so they must agree with the library exactly.
integer f_open(olist*);
integer f_clos(cllist*);
integer f_inqu(inlist*);
integer f_rew(alist*);
integer f_back(alist*);
integer f_end(alist*);
integer s_wsfe(cilist*);
integer e_wsfe(void);
integer s_rsfe(cilist*);
integer e_rsfe(void);
integer s_wsfi(icilist*);
integer e_wsfi(void);
integer s_rsfi(icilist*);
integer e_rsfi(void);
integer do_fio(ftnint*, char*, ftnlen);
integer s_wsle(cilist*);
integer e_wsle(void);
integer s_rsle(cilist*);
integer e_rsle(void);
integer do_lio(ftnint*, ftnint*, char*, ftnlen);
integer s_wdue(cilist*);
integer e_wdue(void);
integer s_rdue(cilist*);
integer e_rdue(void);
integer do_uio(ftnint*, char*, ftnlen);
void f_exit(void);
extern FILE* f__cf;  // the runtime's stream of the statement last run
}

namespace yv::f2c {
namespace {

// List-directed type codes of the runtime.
constexpr ftnint kTypeInteger = 3;
constexpr ftnint kTypeReal = 4;
constexpr ftnint kTypeDouble = 5;
constexpr ftnint kTypeLogical = 8;
constexpr ftnint kTypeText = 9;

// Units written through the runtime are ended (cut at their last record) by
// its exit routine, as its own main program would.
void registerExit() {
  // The static initialiser runs once, so the exit routine is registered a single time however many
  // units are opened.
  static const bool registered = [] { return std::atexit(f_exit) == 0; }();
  (void)registered;
}

// Only list-directed transfers need the code; in a formatted one the edit descriptor decides how
// the bytes are read.
ftnint listType(UnitValue::Kind kind) {
  switch (kind) {
    case UnitValue::Kind::Integer: return kTypeInteger;
    case UnitValue::Kind::Real: return kTypeReal;
    case UnitValue::Kind::Double: return kTypeDouble;
    case UnitValue::Kind::Text: return kTypeText;
    case UnitValue::Kind::Logical: return kTypeLogical;
  }
  return kTypeInteger;
}

// The block holds the format pointer itself, so the caller's buffer must outlive the statement.
// The format stays null for list-directed and unformatted statements, and the record number
// matters only for direct access, where it counts from 1.
cilist controlList(int unit, char* format, int record = 0) {
  cilist c{};
  c.cierr = 1;
  c.ciend = 1;
  c.ciunit = unit;
  c.cifmt = format;
  c.cirec = record;
  return c;
}

// Serves values to write and targets to read alike. The runtime remembers its place in the format
// between calls, so three integers under "3i10" may come as three items of count 1 or as one item
// of count 3.
template <typename Item>
int transferItems(std::span<const Item> items, bool listDirected) {
  for (const Item& item : items) {
    ftnint count = item.count;
    if (count < 1) continue;
    // The runtime takes a plain char pointer in both directions; a write only reads through it, so
    // dropping const does no harm.
    char* address = static_cast<char*>(const_cast<void*>(item.address));
    ftnint type = listType(item.kind);
    const int rc = listDirected ? do_lio(&type, &count, address, item.length)
                                : do_fio(&count, address, item.length);
    if (rc != 0) return rc;
  }
  return 0;
}

// The runtime copies a file name into a buffer of 256 characters on its
// stack (open and inquire): a longer name would overrun it, so it never
// reaches the runtime.
constexpr std::size_t kRuntimeNameChars = 255;
// A name of 255 characters and its NUL just fill the 256 characters; one of 256 is refused.
bool tooLongForRuntime(const std::string& hostPath) { return hostPath.size() > kRuntimeNameChars; }

}  // namespace

int open(int unit, const std::string& hostPath, const char* status, const char* access,
         const char* form, int recordLength) {
  registerExit();
  // An errno value, so the caller handles it like any other failed open.
  if (tooLongForRuntime(hostPath)) return ENAMETOOLONG;
  std::vector<char> name(hostPath.begin(), hostPath.end());
  name.push_back('\0');
  olist o{};
  o.oerr = 1;
  o.ounit = unit;
  o.ofnm = name.data();
  // The length leaves out the NUL added above.
  o.ofnmlen = static_cast<ftnlen>(hostPath.size());
  o.osta = const_cast<char*>(status);
  o.oacc = const_cast<char*>(access);
  o.ofm = const_cast<char*>(form);
  o.orl = recordLength;
  o.oblnk = nullptr;
  return f_open(&o);
}

int close(int unit, bool remove) {
  cllist c{};
  c.cerr = 1;
  c.cunit = unit;
  c.csta = const_cast<char*>(remove ? "DELETE" : "KEEP");
  return f_clos(&c);
}

int rewind(int unit) {
  // The first member is the error flag, the second the unit.
  alist a{1, unit};
  return f_rew(&a);
}

int backspace(int unit) {
  alist a{1, unit};
  return f_back(&a);
}

// The file ends at the current position: records after it are lost.
int endfile(int unit) {
  alist a{1, unit};
  return f_end(&a);
}

int inquireFile(const std::string& hostPath, int& exists, std::string& unformatted,
                std::string& direct) {
  if (tooLongForRuntime(hostPath)) {
    // Answered here: the file is connected to no unit (no unit's name can
    // be this long), so only whether it is there is known.
    struct stat st {};
    exists = ::stat(hostPath.c_str(), &st) == 0 ? 1 : 0;
    unformatted = direct = "UNKNOWN";
    return 0;
  }
  std::vector<char> name(hostPath.begin(), hostPath.end());
  name.push_back('\0');
  // The longest answer, "UNKNOWN", has 7 characters. The runtime is told 7 of the 8 bytes, so the
  // last stays zero and ends the text.
  char unf[8] = {}, dir[8] = {};
  ftnint ex = 0;
  inlist in{};
  in.inerr = 1;
  in.infile = name.data();
  in.infilen = static_cast<ftnlen>(hostPath.size());
  in.inex = &ex;
  in.inunf = unf;
  in.inunflen = sizeof unf - 1;
  in.indir = dir;
  in.indirlen = sizeof dir - 1;
  const int rc = f_inqu(&in);
  // When the inquiry fails before answering, ex is still 0 and the file counts as absent.
  exists = ex != 0 ? 1 : 0;
  // The answers come blank-padded: "YES" followed by four blanks becomes "YES", and an all-blank
  // one becomes empty.
  auto trimmed = [](const char* s) {
    std::string t(s);
    const auto end = t.find_last_not_of(' ');
    return end == std::string::npos ? std::string() : t.substr(0, end + 1);
  };
  unformatted = trimmed(unf);
  direct = trimmed(dir);
  return rc;
}

// The ending call completes the record, so it must follow the last item; after a failed item it is
// left out and the item's status is returned.
int writeFormatted(int unit, const std::string& format, std::span<const UnitValue> items) {
  std::vector<char> fmt(format.begin(), format.end());
  fmt.push_back('\0');
  cilist c = controlList(unit, fmt.data());
  int rc = s_wsfe(&c);
  if (rc == 0) rc = transferItems(items, false);
  if (rc == 0) rc = e_wsfe();
  return rc;
}

// The record gets exactly length characters and no NUL. It is the only record, so the format must
// not move on to a second.
int writeInternal(char* record, int length, const std::string& format,
                  std::span<const UnitValue> items) {
  std::vector<char> fmt(format.begin(), format.end());
  fmt.push_back('\0');
  icilist c{};
  c.icierr = 1;
  c.iciunit = record;
  c.icifmt = fmt.data();
  c.icirlen = length;
  c.icirnum = 1;
  int rc = s_wsfi(&c);
  if (rc == 0) rc = transferItems(items, false);
  if (rc == 0) rc = e_wsfi();
  return rc;
}

// At least length characters must be readable at record; they need no NUL, since the copy adds
// one.
int readInternal(const char* record, int length, const std::string& format,
                 std::span<const UnitTarget> items) {
  std::vector<char> fmt(format.begin(), format.end());
  fmt.push_back('\0');
  // The runtime's record pointer is not const; it only reads through it.
  std::vector<char> copy(record, record + length);
  copy.push_back('\0');
  icilist c{};
  c.icierr = 1;
  c.iciend = 1;
  c.iciunit = copy.data();
  c.icifmt = fmt.data();
  c.icirlen = length;
  c.icirnum = 1;
  int rc = s_rsfi(&c);
  if (rc == 0) rc = transferItems(items, false);
  if (rc == 0) rc = e_rsfi();
  return rc;
}

// Items read before a failing one have already been stored, so on a nonzero status the targets may
// be partly new.
int readFormatted(int unit, const std::string& format, std::span<const UnitTarget> items) {
  std::vector<char> fmt(format.begin(), format.end());
  fmt.push_back('\0');
  cilist c = controlList(unit, fmt.data());
  int rc = s_rsfe(&c);
  if (rc == 0) rc = transferItems(items, false);
  if (rc == 0) rc = e_rsfe();
  return rc;
}

int writeList(int unit, std::span<const UnitValue> items) {
  cilist c = controlList(unit, nullptr);
  int rc = s_wsle(&c);
  if (rc == 0) rc = transferItems(items, true);
  if (rc == 0) rc = e_wsle();
  return rc;
}

// Two commas in a row, or a slash, in the input leave targets unchanged, so they should hold their
// defaults before the call.
int readList(int unit, std::span<const UnitTarget> items) {
  cilist c = controlList(unit, nullptr);
  int rc = s_rsle(&c);
  if (rc == 0) rc = transferItems(items, true);
  if (rc == 0) rc = e_rsle();
  return rc;
}

namespace {
// One direct-access record: start, the bytes, end.
int directTransfer(int unit, int record, char* data, int bytes, integer (*start)(cilist*),
                   integer (*end)()) {
  cilist c = controlList(unit, nullptr, record);
  int rc = start(&c);
  // The runtime takes the count by address. The data goes over as one item of the full byte
  // length; with no bytes the record is still started and ended.
  ftnint one = 1;
  if (rc == 0 && bytes > 0) rc = do_uio(&one, data, bytes);
  if (rc == 0) rc = end();
  return rc;
}
}  // namespace

// Ask for it straight after the statement concerned, since a statement on another unit replaces
// it.
std::FILE* lastStatementStream() { return f__cf; }

int writeDirect(int unit, int record, const void* data, int bytes) {
  return directTransfer(unit, record, static_cast<char*>(const_cast<void*>(data)), bytes, s_wdue,
                        e_wdue);
}

int readDirect(int unit, int record, void* data, int bytes) {
  return directTransfer(unit, record, static_cast<char*>(data), bytes, s_rdue, e_rdue);
}

}  // namespace yv::f2c
