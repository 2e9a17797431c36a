#pragma once
// Directory listings for the engine's file pickers, and the text search over
// the files of a directory.
#include <string>
#include <vector>

namespace yv {

// Sets the listing directory (up to 255 characters, stopping at a NUL; every
// "/" becomes "\", a backslash is added) and starts a new listing.
void setListDirectory(const char* directory, int length);
// The listing directory ".\" and a new listing.
void listFromCurrent();
// The next entry of the listing whose name ends in the four-character
// extension (".DIR" or ".dir" asks for folders), blank-padded into the field;
// its length, 0 and a blank field at the end. Names beginning with a point
// are never given.
void listNextFile(std::string& field, int& length, const std::string& extension);

// The files of a directory matching a pattern, sorted by a key (0 name, case
// ignored; 1 last-write time; 2 creation time), for the text search.
struct FileList {
  std::string directory;
  struct Entry {
    std::string name;
    long long writeTime = 0, creationTime = 0;  // nanoseconds since 1970
  };
  std::vector<Entry> entries;
  std::string lastMatch;
  int lastIndex = -1;
};
// Fills the list; gives the number of entries.
int fileListInit(FileList& list, const std::string& directory, const std::string& pattern, int key);
// Steps from the start name (or the last match) in the direction (+1, -1) to
// the next file that holds the text; 1 with its name in result, else 0.
int fileListNext(FileList& list, const std::string& startName, int direction,
                 const std::string& text, int caseFlag, std::string& result);
void fileListFree(FileList& list);
// The list offered to other callers.
FileList& globalFileList();

}  // namespace yv

// True when the text occurs in the file (case ignored unless the flag is set).
bool fileContainsText(const std::string& fileName, const std::string& text, int caseFlag);
// The engine's text search (modes +-1..3 one step, +-11..13 list file;
// the sign gives the direction, the rest the sort key). Gives -1 for a bad
// mode or a list file that cannot be written, 0 when nothing (further) is
// found, 1 for a step that found a file (its name in result), or in list mode
// the number of names written to the file named by result.
int findFilesWithText(const std::string& directory, const std::string& pattern,
                      const std::string& startName, int mode, const std::string& text, int caseFlag,
                      std::string& result);
