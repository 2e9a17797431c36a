#pragma once
// Numbered I/O units.
//
// The engine reads and writes its files through units 1 to 99. Formatted,
// list-directed and direct-access transfers go to libf2c's I/O runtime (its
// OPEN, CLOSE, INQUIRE, REWIND, BACKSPACE and ENDFILE); unformatted sequential
// files are kept here in the 4-byte framing every such file of the program
// has: each record is its byte length as a 4-byte little-endian integer, the
// data, and the length again. Direct-access records have no framing.
//
// No I/O failure ends the program: every routine stores the runtime's status
// (an errno value or one of the runtime's codes from 100 up; 0 when the
// statement worked) in `Unit_Io_Status`, and the routines with an error flag
// also give 0 or 1 there. Transfers give a status word: 0 done, -1 end of
// file, 1 failed.
//
// Keyword texts (form, status, action, share) are blank-padded fields; a text
// of blanks only counts as not given and its default is used. The share text
// is accepted but not passed on. The action "READ" opens the file to be read
// only: it must exist (status "OLD" or "UNKNOWN", never created, emptied or
// appended to), the system holds it open for reading only, and every write,
// ENDFILE or CLOSE with delete on the unit fails with the status EBADF and
// leaves the file as it was. Any other action opens the file as its status
// and access say.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

inline constexpr int kFirstUnit = 1;
inline constexpr int kLastUnit = 99;

// 1 around opens meant for writing (the standard-file openers then ask for
// "READWRITE", else "READ").
extern int Unit_Write_Access;
// The runtime's status of the last unit statement or transfer (0 done).
extern int Unit_Io_Status;

namespace yv {
// Unit_Write_Access is 1 while one lives: the opens in its scope are meant
// for writing. The word's earlier value comes back at its end.
class UnitWriteAccess {
 public:
  UnitWriteAccess() : before_(Unit_Write_Access) { Unit_Write_Access = 1; }
  ~UnitWriteAccess() { Unit_Write_Access = before_; }
  UnitWriteAccess(const UnitWriteAccess&) = delete;
  UnitWriteAccess& operator=(const UnitWriteAccess&) = delete;

 private:
  int before_;
};
}  // namespace yv

// Answers of the last inquiries of `Open_Old_Text`: whether the file was
// open, and on which unit. These words belong to the opener alone.
struct Text_Open_Inquiry_Words {
  int opened = 0;
  int unit = 0;
};
extern Text_Open_Inquiry_Words Text_Open_Inquiry;

// ---- statements -------------------------------------------------------

// Formatted, sequential, status "UNKNOWN".
void Open_Unit(int unit, std::string_view name);
void Open_Unit(int unit, std::string_view name, int& error);
// Sequential; blank form "FORMATTED", blank status "UNKNOWN". The status may
// also be "OLD", "NEW", "REPLACE" or "SCRATCH" (a scratch file of the program's
// own, deleted on close; the name is then not used).
void Open_Unit_Checked(int unit, std::string_view name, std::string_view form,
                       std::string_view status, std::string_view action, std::string_view share,
                       int& error);
// Direct access with records of `recordLength` bytes; blank form "UNFORMATTED".
void Open_Unit_Direct(int unit, std::string_view name, int recordLength, std::string_view form,
                      std::string_view status, std::string_view action, std::string_view share,
                      int& error);
// Sequential, positioned at the end; blank form "FORMATTED".
void Open_Unit_Append(int unit, std::string_view name, std::string_view form,
                      std::string_view status, std::string_view action, std::string_view share,
                      int& error);

// CLOSE keeping the file (a unit that is not open is no error).
void Close_Unit(int unit);
void Close_Unit(int unit, int& error);
// CLOSE with STATUS "DELETE".
void Close_And_Delete_Unit(int unit);
void Close_And_Delete_Unit(int unit, int& error);
// REWIND, BACKSPACE (one record back), ENDFILE (the file ends here).
void Rewind_Unit(int unit);
void Rewind_Unit(int unit, int& error);
void Backspace_Unit(int unit);
void Backspace_Unit(int unit, int& error);
void Endfile_Unit(int unit);
void Endfile_Unit(int unit, int& error);
// FLUSH: what the unit holds back is written to its file, so that another
// reader of the file sees every record written so far.
void Flush_Unit(int unit, int& error);

// INQUIRE(FILE, EXIST): exists 1 or 0.
void File_Exists(std::string_view name, int& exists);
void File_Exists_Checked(std::string_view name, int& exists, int& error);
// INQUIRE(FILE, OPENED) and (FILE, OPENED, NUMBER): whether the file is open on
// a unit (the same file under any name), and which (0 when none).
void File_Is_Open(std::string_view name, int& opened);
void File_Open_Unit(std::string_view name, int& opened, int& unit);
// INQUIRE(FILE, UNFORMATTED, DIRECT): "YES", "NO" or "UNKNOWN" into the fields.
void File_Access_Kinds(std::string_view name, std::string& unformatted, std::string& direct);
// INQUIRE(UNIT, NAME): the name the unit was opened with, blank-padded; for a
// unit that replaces a file when closed (replaceOnClose), that file's name.
void Unit_File_Name(int unit, std::string& name, int& error);

// ---- standard-file openers ---------------------------------------------

// reported := 0; for a non-zero error flag reported := 1 and the report of a
// failed open is shown: message 99 with the name, the runtime's status, a beep.
void Report_Open_Error(int& reported, int error, std::string_view name);
// Unit 2 on the prompt file: direct access, unformatted, 72-byte records.
void Open_Prompt_File(std::string_view name, int& failed);
// Existing files: direct access unformatted, sequential unformatted, text.
// Each closes the unit first and reports a failure.
void Open_Old_Direct(int unit, std::string_view name, int recordLength, int& error, int& reported);
void Open_Old_Sequential(int unit, std::string_view name, int& error, int& reported);
// Also closes another unit that still holds the same file.
void Open_Old_Text(int unit, std::string_view name, int& error, int& reported);

// ---- transfers ---------------------------------------------------------

namespace yv {
// One item of a formatted or list-directed write: an integer, a real, a
// double, a text, or an array of integers or doubles.
struct UnitValue {
  enum class Kind { Integer, Real, Double, Text, Logical };
  UnitValue(const int& v) : kind(Kind::Integer), address(&v), length(4) {}
  // A 32-bit logical (0 false, anything else true), written T or F.
  static UnitValue logical(const int& v) {
    UnitValue u(v);
    u.kind = Kind::Logical;
    return u;
  }
  UnitValue(const float& v) : kind(Kind::Real), address(&v), length(4) {}
  UnitValue(const double& v) : kind(Kind::Double), address(&v), length(8) {}
  UnitValue(std::string_view t)
      : kind(Kind::Text), address(t.data()), length(static_cast<int>(t.size())) {}
  UnitValue(const char* t) : UnitValue(std::string_view(t)) {}
  UnitValue(const std::string& t) : UnitValue(std::string_view(t)) {}
  UnitValue(std::span<const int> a)
      : kind(Kind::Integer), address(a.data()), length(4), count(static_cast<int>(a.size())) {}
  UnitValue(std::span<const double> a)
      : kind(Kind::Double), address(a.data()), length(8), count(static_cast<int>(a.size())) {}
  Kind kind;
  const void* address;
  int length;
  int count = 1;
};
// One item of a formatted or list-directed read; a text fills the whole field.
struct UnitTarget {
  using Kind = UnitValue::Kind;
  UnitTarget(int& v) : kind(Kind::Integer), address(&v), length(4) {}
  UnitTarget(float& v) : kind(Kind::Real), address(&v), length(4) {}
  UnitTarget(double& v) : kind(Kind::Double), address(&v), length(8) {}
  UnitTarget(std::string& t)
      : kind(Kind::Text), address(t.data()), length(static_cast<int>(t.size())) {}
  UnitTarget(std::span<int> a)
      : kind(Kind::Integer), address(a.data()), length(4), count(static_cast<int>(a.size())) {}
  UnitTarget(std::span<double> a)
      : kind(Kind::Double), address(a.data()), length(8), count(static_cast<int>(a.size())) {}
  Kind kind;
  void* address;
  int length;
  int count = 1;
};
}  // namespace yv

// Formatted records under a format such as "(a,' ',2i15)".
void Unit_Write_Formatted(int unit, std::string_view format,
                          std::initializer_list<yv::UnitValue> items, int& status);
void Unit_Read_Formatted(int unit, std::string_view format,
                         std::initializer_list<yv::UnitTarget> items, int& status);
// A formatted WRITE into a text (an internal file of one record, the
// field's width): blank-filled after what the format writes; a value too
// wide for its descriptor gives asterisks; what does not fit in the field
// is dropped.
void Text_Write_Formatted(std::string& field, std::string_view format,
                          std::initializer_list<yv::UnitValue> items, int& status);
// A formatted READ from a text (an internal file of one record).
void Text_Read_Formatted(std::string_view field, std::string_view format,
                         std::initializer_list<yv::UnitTarget> items, int& status);
// List-directed records.
void Unit_Write_List(int unit, std::initializer_list<yv::UnitValue> items, int& status);
void Unit_Read_List(int unit, std::initializer_list<yv::UnitTarget> items, int& status);
// One text line: the used part of the text (trailing blanks cut) under "(a)";
// a read fills the whole field, blank-padded.
void Unit_Write_Line(int unit, std::string_view text, int& status);
void Unit_Read_Line(int unit, std::string& field, int& status);

// Unformatted sequential records. A read gives the record's length in bytes
// and copies at most `capacity` of them (the rest of the record is passed
// over). On a unit that holds a word-record file a record is one field of
// exactly `bytes` / `capacity` bytes.
void Unit_Write_Record(int unit, const void* data, int bytes, int& status);
void Unit_Read_Record(int unit, void* data, int capacity, int& bytes, int& status);
// Direct-access records (numbered from 1), unformatted: a write shorter than
// the record length is padded with zero bytes; a read of a record beyond the
// end of the file gives -1.
void Unit_Write_Direct(int unit, int record, const void* data, int bytes, int& status);
void Unit_Read_Direct(int unit, int record, void* data, int bytes, int& status);

// ---- word-record files on units ------------------------------------------

// The word-record handle kept beside a unit (0 when the unit holds an
// ordinary unit file).
int Unit_Word_Record_Handle(int unit);
void Set_Unit_Word_Record_Handle(int unit, int handle);

namespace yv {
// The last open-failure report: the status it showed and the file name.
struct OpenReport {
  int status = 0;
  std::string name;
};
const OpenReport& lastOpenReport();
// True while the unit holds a file opened through this layer.
bool unitOpen(int unit);
// The Linux path of the file on the unit ("" when closed).
std::string unitHostPath(int unit);
// True while the unit holds a file opened with the action "READ".
bool unitReadOnly(int unit);
// The file open on the unit is a new version of targetHost: closing the unit
// and keeping the file renames it over targetHost; a delete, a failed close
// or an ended process leaves targetHost as it was.
void replaceOnClose(int unit, const std::string& targetHost);
// Closes every open unit as a CLOSE with the default status does (the engine
// reset: no unit stays connected from one run to the next).
void closeEveryUnit();
// From now on the direct-access records of the open unit are transferred in
// blocks: writes of records in order are gathered and written in large runs,
// reads are served from blocks read whole. The file's bytes, the statuses of
// the transfers (a failure of a gathered run is given by the transfer or the
// CLOSE that writes it) and the write points stay those of record-by-record
// transfers. Nothing changes while Unit_Record_Blocks is 0, nor on a unit that
// is not an unformatted direct-access one.
void useRecordBlocks(int unit);
}  // namespace yv

// 1 (the start value): useRecordBlocks takes effect; 0 keeps every unit on
// record-by-record transfers through the runtime.
extern int Unit_Record_Blocks;

namespace yv {}  // namespace yv
