#pragma once
// The program's file choosers: the open and save dialogs, which remember per
// file type the folder the user last chose. Section [Directories] of the
// main INI file holds one key per file type (the default extension, or
// "ANY" without one) whose value is the start folder of the next dialog of
// that type.
//
// Filters are "name|pattern|" pairs; the last character of the text is the
// separator ("DWG Files (*.DWG)|*.dwg|", or ";" as in "Any;*.*;").
#include <string>

// Characters a chosen name can hold (the full path), a chosen title, and a
// remembered start folder.
inline constexpr int kFileNameRoom = 259;
inline constexpr int kFileTitleRoom = 79;
inline constexpr int kStartFolderRoom = 255;
// Titles: message 2753 for opening, 2630 for saving.
inline constexpr int kOpenTitleMessage = 2753;
inline constexpr int kSaveTitleMessage = 2630;

// The open dialog: 1 when a file was chosen (its full path in name), 0 on
// cancel or error (name unchanged). An empty title means message 2753; with
// preset 1 the name passed in is the initial file name, else the name field
// starts empty.
int gxOpenFileDialog(std::string& name, const char* filter, const char* extension,
                     const char* title, int preset);
// The open dialog titled by message 2753 with an empty name field.
bool gxChooseOpenFile(std::string& name, const char* filter, const char* extension);
// The save dialog titled by message 2630 with an empty name field. The
// extension is cut to its first three characters (in the caller's text)
// after the dialog has taken it.
bool gxChooseSaveFile(std::string& name, const char* filter, std::string& extension);

namespace yv {
// What the last file dialog was asked to show.
struct File_Dialog_Request {
  bool save = false;
  std::string title, filter, extension, key, startFolder, initialName;
  unsigned flags = 0;
};
const File_Dialog_Request& lastFileDialog();
// The [Directories] key of an extension: the extension, or "ANY".
std::string directoriesKey(const std::string& extension);
}  // namespace yv

namespace yv::test {
// The next file dialog is answered with the path typed into its name field
// and OK pressed (the dialog's own checks still apply: a file that must
// exist and does not leaves it open, and it then ends as cancelled).
void answerFileChooser(const std::string& path);
// The next file dialog is cancelled.
void cancelFileChooser();
// The title of the last dialog the window system showed (empty when none).
std::string lastShownDialogTitle();
}  // namespace yv::test
