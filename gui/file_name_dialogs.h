#pragma once
// File names asked for by the engine and by program scripts: a filter list
// assembled one pair at a time, a general open dialog driven by the
// caller's values, the per-type open and save dialogs into the shared or a
// local name buffer, and the drawing window saved as a BMP picture.
#include <string>

// The filter lists in the chooser's form: "description" NUL "pattern" NUL
// for every pair, the whole list ended by one more NUL. The open dialogs
// show File_Filters, the general save dialog File_Save_Filters.
inline constexpr int kFilterListRoom = 2048;
struct File_Filter_List {
  char text[kFilterListRoom] = {};
  int used = 0;  // characters of the pairs, without the closing NUL
};
extern File_Filter_List File_Filters;
extern File_Filter_List File_Save_Filters;
// The lists word of dlgFilterList: bit 0 the open list, bit 1 the save list.
inline constexpr int kOpenFilterBit = 1, kSaveFilterBit = 2;

// Characters of a name the dialogs hand back (a terminating NUL follows).
inline constexpr int kAskedNameRoom = 256;
// The string resource of the picture filter and the save title message.
inline constexpr int kPictureFilterString = 1006;
inline constexpr const char* kPictureFilterText = "BMP Files (*.BMP)|*.bmp|";
inline constexpr int kPictureTitleMessage = 2665;

// Empties both filter lists.
void dlgFilterReset();
// On each list whose bit is set in lists (bit 0 open, bit 1 save): mode 0
// empties the list, mode 1 empties it and adds the pair, mode 2 adds the
// pair. A pair that would take a list past its room is not added to it and
// that list stays as it was.
void dlgFilterList(int mode, int lists, const char* description, const char* pattern);

// The open dialog over the filter list. OK: the filter index, flags, the
// name's offsets, the name (up to 256 characters and a NUL into fileName)
// and its length, error 0. Cancel: length 0, error 1. A dialog that failed:
// length 0, error its extended code.
void dlgOpenFileDialog(const char* title, int& filterIndex, char* fileName, int& nameLength,
                       const char* initialFolder, int& flags, int& fileOffset, int& extensionOffset,
                       const char* defaultExtension, int& error);
// The same save dialog over the save filter list.
void dlgSaveFileDialog(const char* title, int& filterIndex, char* fileName, int& nameLength,
                       const char* initialFolder, int& flags, int& fileOffset, int& extensionOffset,
                       const char* defaultExtension, int& error);

// The per-type open (save 0) or save (save 1) dialog of the file-type key;
// the chosen name goes to the shared file-name buffer. failed: 0 or 1.
void dlgAskFileShared(const char* filter, const char* typeKey, int save, int& failed);
// The shared file-name buffer into text (room for 256 characters and a
// NUL) and its length.
void dlgGetLastFileName(char* text, int& length);
// As dlgAskFileShared into name (room for 256 characters and a NUL):
// status 0 with the length, or -1 with length 0.
void dlgAskFile(const char* filter, const char* typeKey, char* name, int save, int& length,
                int& status);

// The save dialog of a picture name in the picture folder: the chosen
// filter index with the name (".bmp" added to a name without a "."), or 0
// with an empty name.
int dlgAskPictureFile(std::string& name);
// Asks for a picture name and writes the drawing window there as a BMP.
void dlgExportWindowPicture();
// The full-screen mode's picture command (one question, one file).
void dlgSaveWindowPicture();
// Registers the picture filter text under its string resource.
void dlgRegisterPictureFilter();
