#pragma once
// Settings access over INI files: the ini family names file and section on
// every call and respects Ini_Write_Blocked; the prof family works on a file
// and section chosen beforehand. File names may be in the drive form
// ("C:\YVUSER\INIFILES\YORVANE.INI") or Linux paths.
#include <cstdio>
#include <memory>
#include <string>

// Set at start-up when [Miscellaneous] NOWRITEPROFILE is set (and by the
// display-options save for its own writes): iniWriteString writes nothing.
extern int Ini_Write_Blocked;

// The value (or the default) into the buffer, at most size - 1 characters,
// terminated; gives the length. A size of 0 stands for "the default's own
// length": the whole default is copied (the buffer must hold it).
int iniReadString(const char* section, const char* key, const char* defaultValue, char* buffer,
                  int size, const char* file);
int iniReadInt(const char* section, const char* key, int defaultValue, const char* file);
// Dropped while blocked; all three empty: flush; empty key: deletes the
// section; empty value: deletes the key; else key = value. Gives 0.
int iniWriteString(const char* section, const char* key, const char* value, const char* file);
// Why the last iniWriteString that tried to write failed (errno, reported
// through reportWriteError); 0 when it wrote.
int iniLastWriteError();

// Current file and section of the prof family; give the length + 1.
int profSetFile(const char* fileName);
int profSetSection(const char* sectionName);
int profGetString(const char* key, const char* defaultValue, char* buffer, int size);
int profGetStringN(int number, const char* defaultValue, char* buffer, int size);
int profGetInt(const char* key, int defaultValue);
int profGetIntN(int number, int defaultValue);
double profGetDouble(const char* key, double defaultValue);
double profGetDoubleN(int number, double defaultValue);
// Writes without blocking and without the delete rules (an empty value is
// written as an empty value). Give 0 when written, 1 when not.
int profWriteString(const char* key, const char* value);
int profWriteStringN(int number, const char* value);
int profWriteInt(const char* key, int value);
// The "%lf" text of the number (1.500000).
int profWriteDouble(const char* key, double value);
// Number of the first of the entries 1..num equal to value (case ignored), or 0.
int profFindValue(const char* file, const char* section, const char* value);
// An integer of the main INI file under the section and key named in text
// slots 5 and 6.
void profGetMainInt(int defaultValue, int& value);
// [miscellaneous] ftrace and ptrace of the main INI file (defaults 0).
void readTraceSwitches(int& ftraceLevel, int& printTrace);

// INI-like text files open as streams.
bool textIniHasSection(const char* text, const char* name);
// From the stream's position to the next section head: the value of the key
// (first word, case counting) into value (size with the terminator).
bool textIniGetValue(std::FILE* stream, const char* key, char* value, int size);
// One line without its line feed (cut to size - 1); the length, -1 at the end.
int readTextLine(std::FILE* stream, char* buffer, int size);
// The same with every tab turned into blanks up to the next multiple of 8.
int readTextLineExpanded(std::FILE* stream, char* buffer, int size);

namespace pl {
class ProfileSnapshot;
}

namespace yv {
// An INI file read once, for a reader that takes many keys of one file (in
// time proportional to the file): the same answers as iniReadString and
// iniReadInt for the file as it was read.
class Ini_Snapshot {
 public:
  explicit Ini_Snapshot(const std::string& file);
  ~Ini_Snapshot();
  std::string text(const char* section, const std::string& key,
                   const std::string& defaultValue) const;
  int number(const char* section, const char* key, int defaultValue) const;
  // The number of keys the section holds.
  int keys(const char* section) const;

 private:
  std::unique_ptr<pl::ProfileSnapshot> profile_;
};

// The main INI file (full name, drive form) set by setMainIniFile; empty
// until then.
const char* mainIniFile();
}  // namespace yv
