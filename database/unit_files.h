#pragma once
// Opening the engine's files on numbered units: Open_Unit_File for files to
// be written, Open_Named_File for files to be read (searched in the known
// folders); the form (formatted, unformatted sequential, word-record file,
// direct access) follows from the unit, a "%" or "%%" prefix of the name and
// the file kind. And the stop of the program after a fatal condition.
//
// A file written through Open_Unit_File never replaces an existing file
// before it is complete: it is written beside it and renamed over it when its
// unit is closed (kept).
#include <string>

namespace yv::unit_files {
inline constexpr int kReportUnit = 4;
inline constexpr int kLongRecord = 1024, kShortRecord = 512;
// Direct-access record length of a unit: 1024 bytes on 11, 14 and above 15.
int recordLength(int unit);
}  // namespace yv::unit_files

// Result 0 opened (unit 0: the name completed or found), 1 cancelled, not
// found or failed; Open_Named_File gives -1 when the file-name question was
// cancelled for kinds 5 and 39.
void Open_Unit_File(int unit, std::string& name, int kind, int& result);
void Open_Named_File(int unit, std::string& name, int kind, int& result);
// Closes a unit written through Open_Unit_File: result 0 when every write and
// the close went through and the file took its name; else 1, the file as it
// was before, and a message naming the file (name) and the system's reason.
void Close_Unit_File(int unit, const std::string& name, int& result);
void Ask_Open_File(int& opened, std::string& name, int& result);
[[noreturn]] void Stop_Program(int n);
// Shows message `number` with the stop message, waits for the user and ends
// the program in order.
[[noreturn]] void Stop_With_Number(int number);
[[noreturn]] void Stop_After_Read_Error(int status);

// Names remembered by the last successful Open_Named_File.
struct Named_File_Memory_Record {
  std::string lastFound;
  std::string lastOpened;
  std::string storeShort;  // kind 1: short form of the store found
  std::string otherShort;  // kinds 7 to 30
  std::string lastWriteName = "OUTPUT";
  std::string lastReadName = "INPUT";
};
extern Named_File_Memory_Record Named_File_Memory;
