#pragma once
// The live fields of texts: a text that is exactly "$$" and a field name
// shows today's date, the time of day, the drawing's file name or the value
// of an environment variable instead; and the date and time texts of backup
// records.
#include <string>

namespace yv::text_fields {
inline constexpr int kFieldChars = 256;
inline constexpr int kFirstMonths = 1085, kLastMonths = 1086;
// [Miscellaneous] setting naming the environment variables a "$$E_" field
// may show (names separated by blanks, commas or semicolons); none by default.
inline constexpr const char* kEnvironmentKey = "TextEnvironmentFields";
}  // namespace yv::text_fields

// The clock the fields read; a test sets `fixed` to show its own time.
struct Text_Field_Clock_Record {
  int fixed = 0;
  int day = 1, month = 1, year = 0;  // two-digit year
  int hour = 0, minute = 0, second = 0;
};
extern Text_Field_Clock_Record Text_Field_Clock;

// Mode 0 (display) replaces every field; mode 1 (the writers) only the
// names ending "_S", and never the environment field. text: up to 256
// characters; length: its used length in and out. A text that is no field,
// or whose value is blank, stays as it is.
void Substitute_Text_Field(int mode, std::string& text, int& length);
// Today as " ddMMMyy" and the time of day as "hh:mm:ss" (8 characters each).
void Backup_Date_Text(std::string& date, std::string& time);
