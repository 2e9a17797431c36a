// Records and text lines of the model files, and the writers' failure.
#include "solids/model_records.h"

#include <span>

#include "base/directories.h"
#include "base/units.h"
#include "console/prompt_line.h"
#include "solids/model_writers.h"

namespace {

constexpr int kCannotWriteMessage = 4761;
constexpr std::size_t kTextRoom = 64;

// The formats of the Y3D lines, each with the carriage return as a last text
// item: the runtime ends the record with the line feed.
struct Line_Format {
  int count;
  const char* withReturn;
  const char* plain;
};
constexpr Line_Format kIntFormats[] = {
    {1, "(a,' ',i15,a)", "(a,' ',i15)"},
    {2, "(a,' ',2i15,a)", "(a,' ',2i15)"},
    {3, "(a,' ',3i10,a)", "(a,' ',3i10)"},
    {6, "(a,' ',6i8,a)", "(a,' ',6i8)"},
};
// Textured vertices carry full precision: five g20.9 fields.
constexpr Line_Format kRealFormats[] = {
    {3, "(a,3g20.9,a)", "(a,3g20.9)"},
    {5, "(a,5g20.9,a)", "(a,5g20.9)"},
};

// Only an exact count matches: 4 integers find no row and give null, on which textNumbers writes
// no line and leaves the failed flag alone.
const char* formatFor(std::span<const Line_Format> table, int count, bool withReturn) {
  for (const auto& f : table)
    if (f.count == count) return withReturn ? f.withReturn : f.plain;
  return nullptr;
}

bool endsInReturn(int unit) { return unit == yv::model::kTextUnit; }

// Both branches pass the blank label first, for the leading "a" of the format. Three integers on
// the text model's unit give label, blank and 3 fields of 10, so 32 characters before the carriage
// return, which needs the format with the closing "a".
template <typename T>
void textNumbers(int unit, std::span<const Line_Format> table, const T* values, int count) {
  if (Model_Writer_State.failed != 0) return;
  const bool cr = endsInReturn(unit);
  const char* format = formatFor(table, count, cr);
  if (format == nullptr) return;
  int status = 0;
  const std::span<const T> items(values, static_cast<std::size_t>(count));
  if (cr)
    Unit_Write_Formatted(unit, format, {" ", items, "\r"}, status);
  else
    Unit_Write_Formatted(unit, format, {" ", items}, status);
  if (status != 0) yv::model::noteWriteFailure(unit);
}

}  // namespace

namespace yv::model {

// The record length is in bytes: six integers make 24, the length Record_Reader::ints demands when
// it reads six back.
void putInts(int unit, const int* values, int count) {
  if (Model_Writer_State.failed != 0) return;
  int status = 0;
  Unit_Write_Record(unit, values, count * 4, status);
  if (status != 0) noteWriteFailure(unit);
}

// Five doubles make 40 bytes, which fits the 64-byte buffer of Record_Reader; a longer record has
// to fit there too if it is to be read back.
void putDoubles(int unit, const double* values, int count) {
  if (Model_Writer_State.failed != 0) return;
  int status = 0;
  Unit_Write_Record(unit, values, count * 8, status);
  if (status != 0) noteWriteFailure(unit);
}

void textInts(int unit, const int* values, int count) {
  textNumbers(unit, kIntFormats, values, count);
}

void textDoubles(int unit, const double* values, int count) {
  textNumbers(unit, kRealFormats, values, count);
}

void textLine(int unit, std::string_view text) {
  if (Model_Writer_State.failed != 0) return;
  // A text that is empty or all blanks finds no last character; it becomes an empty view and still
  // produces a line.
  const std::size_t used = text.find_last_not_of(' ');
  text = used == std::string_view::npos ? std::string_view() : text.substr(0, used + 1);
  if (text.size() > kTextRoom) text = text.substr(0, kTextRoom);
  int status = 0;
  if (endsInReturn(unit))
    Unit_Write_Formatted(unit, "(2a)", {text, "\r"}, status);
  else
    Unit_Write_Formatted(unit, "(a)", {text}, status);
  if (status != 0) noteWriteFailure(unit);
}

std::string writableName(std::string_view name) {
  std::string path = yv::writableDir();
  // The empty test comes first because back() may not be called on an empty string.
  if (path.empty() || path.back() != '\\') path += '\\';
  path += name;
  return path;
}

void noteWriteFailure(int unit) {
  std::string name;
  int error = 0;
  Unit_File_Name(unit, name, error);
  // For a name of blanks only the search gives npos, and npos + 1 wraps to 0, so the whole name is
  // erased.
  name.erase(name.find_last_not_of(' ') + 1);
  noteFailure(name);
}

// The first failure wins: the flag is set before the message is shown, and later calls return at
// the test above it.
void noteFailure(const std::string& name) {
  if (Model_Writer_State.failed != 0) return;
  Model_Writer_State.failed = 1;
  Show_Message_Text(kCannotWriteMessage, name, static_cast<int>(name.size()));
}

}  // namespace yv::model

void Close_Model_File(int unit) {
  // A unit that is not open is left alone, so a repeated close does nothing.
  if (!yv::unitOpen(unit)) return;
  std::string name;
  int error = 0;
  // The name is fetched while the unit is still open, because the failure message needs it after
  // the close. The close then reuses the error word, so only its own result is tested.
  Unit_File_Name(unit, name, error);
  name.erase(name.find_last_not_of(' ') + 1);
  Close_Unit(unit, error);
  if (error != 0) yv::model::noteFailure(name);
}
