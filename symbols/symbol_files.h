#pragma once
// The symbol files of the drawing by number: loading one into the image,
// making it current, and writing the image back.
#include <string>

#include "symbols/symbol_file_format.h"

// The one symbol file held in memory.
extern Symbol_File_Image_Record Symbol_File_Image;

// The file name (256 characters, blank-padded) of symbol file n; blank when
// there is none.
void Symbol_File_Name(int n, std::string& name);

// Makes the named symbol file (256 characters) current. Mode 0 or below:
// nothing is read when the name is the current file's; mode 0 and above also
// registers the name in the symbol-file table. status 0 done, 1 the file
// cannot be found or read; number: the font number (0 when not registered
// here). A file that cannot be read, or whose counts do not fit, is refused
// with message 106 and its name; the image loaded before stays whole.
void Load_Symbol_File(const std::string& name, int mode, int& status, int& number);

// Writes the image back to the file last opened, after asking (message 779).
void Save_Symbol_File();

// True when the trimmed name is longer than 4 characters and ends with
// "_TTF"; with strip set the suffix is blanked.
bool Is_TTF_Name(std::string& name, int strip);

// The symbol-file loading command: asks for a name (unless one is given;
// mode 1 keeps the previous name untouched, 99 asks nothing), loads the file
// when it exists, else offers to create an empty one. status 1 when
// cancelled, or when the new file cannot be created (reported; the image
// stays as it was).
void Load_Or_Create_Symbol_File(int mode, int nameGiven, std::string& name, int& status);

namespace yv {
// True for a symbol-file name of the "TTF=" form (any case, a face after
// it): a TrueType face that the direct TrueType mode draws, no file.
bool isTrueTypeFaceName(std::string_view name);
inline constexpr int kSymbolReadErrorMessage = 106;
// The full path of the named symbol file (".SYM" added) when it is found,
// else ""; location: where it was found (the codes of ufexsa).
std::string findSymbolFilePath(std::string_view name, int& location);
inline constexpr int kLoadEverything = 99;  // mode: always read, settings not stored

// Reads the symbol file at a host path into the image. 0 done; 1 the file
// cannot be read or does not fit (message 106 with `shownName`), the image
// as it was.
int readSymbolFileInto(const std::string& hostPath, const std::string& shownName,
                       Symbol_File_Image_Record& image);
enum class Symbol_File_Form {
  Chosen,       // the form the opening service chooses by [Miscellaneous] RESCUE
  WordRecord,   // always the word-record form (new, empty files)
  Unformatted,  // always the framed unformatted records
};
// Writes the image to `path` (drive or host form); 0 done, 1 failed
// (reported).
int writeSymbolFile(const std::string& path, const Symbol_File_Image_Record& image,
                    Symbol_File_Form form = Symbol_File_Form::Chosen);
// The image of a cleared drawing: no symbols, 96 characters, 41 grid rows.
void clearSymbolFileImage();
// Entry n (1 to 120) of the drawing's symbol files after its file was
// replaced or written anew: its load state new again and its TrueType face
// looked up afresh at its next use.
void refreshSymbolFileEntry(int n);
}  // namespace yv
