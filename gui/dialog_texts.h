#pragma once
// Texts of the dialog layer: control texts, list and combo items, the last
// answer, the text question dialogs and the directory choosers.

// dlgGetText (the text of an edit or combo box, control 0 the title) is the
// dialog layer's.
#include "gui/dlg_values.h"

// Item n of a list box or combo box into the buffer; false when none.
bool dlgGetListItem(int dialog, int control, int index, char* buffer, int length);
bool dlgGetComboItem(int dialog, int control, int index, char* buffer, int length);
// The dialog layer's last answer text and its length.
void dlgLastAnswer(char* buffer, int& length);
// One of the two text question dialogs (by mode): at most 256 characters of
// the answer and its length; a cancelled dialog gives length 0, status -1.
void dlgAskText(const char* prompt, const char* code, char* answer, int mode, int& length,
                int& status);
// The file-open dialog: on OK the chosen name (room for 256 characters), its
// length and the offsets of the name and the extension, error 0; on cancel
// length 0 and the dialog's error code (1 when none).
void dlgOpenFileName(const char* filter, int& filterIndex, char* fileName, int& flags,
                     const char* title, int& nameLength, int& nameOffset, int& extensionOffset,
                     const char* defaultExtension, int& error);
// The directory choosers "SubDir" and "AltDir": the chosen folder and its
// length (0 when cancelled).
void dlgChooseSubDir(const char* startFolder, char* chosen, int& count);
void dlgChooseAltDir(const char* startFolder, char* chosen, int& count);

#include <string>
namespace yv {
// The last answer text of the text questions (the dialog layer's work
// buffer); freeLastAnswer releases it.
const std::string& lastAnswer();
void freeLastAnswer();
}  // namespace yv
