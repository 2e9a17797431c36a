#pragma once
// The small application dialogs on the dialog layer: the question asked
// before the program ends, the About box, a question with up to four answer
// buttons, a one-line text editor and the image-dump error word.
#include <string>

namespace yv::app_dialogs {
// Button ids and messages of the exit question.
inline constexpr int kLeaveId = 1050;
inline constexpr int kStayId = 1053;
inline constexpr int kLeaveMessage = 1549;
inline constexpr int kStayMessage = 1552;
inline constexpr int kExitLine1 = 2617;
inline constexpr int kExitLine2 = 2618;
inline constexpr int kAboutCaption = 2619;
inline constexpr int kEditHint = 2548;
// The first of the four choice buttons (1011 .. 1014).
inline constexpr int kFirstChoiceId = 1011;
inline constexpr int kTextEditId = 10;
// Characters the text editor hands back at most.
inline constexpr int kEditChars = 512;
// Character 127 of an engine text, shown in the editor as two at-signs.
inline constexpr char kEngineMark = '\x7f';
}  // namespace yv::app_dialogs

// The exit question: 1 leave, 0 stay. Asked only about unsaved changes of
// the drawing (which its second line names); answers 1 at once while the
// settings are not written back or the drawing holds no change since it was
// opened or saved.
int guiAskExit();
// The About box of the File menu (not while a recorded file is replayed).
void guiAboutBox();
// A question of up to four buttons captioned by messages b1 .. b4: the
// leading non-zero ones are shown, the first negative one has the focus.
// result: 1 .. 4 by the button pressed.
void guiChoiceDialog(int text, int title, int b1, int b2, int b3, int b4, int& result);
// Edits text (character 127 shown as "@@"); OK gives the edited text, Cancel
// the text as given. length: the result's length.
void yvEditTextDialog(const std::string& text, std::string& result, int& length, int& title);
// The image-dump error word around a picture dump of the program
// interpreter: set to 1 before, read and cleared after.
void yvStartDumpErrors();
int yvTakeDumpErrors();
namespace yv {
// The image-dump error word itself, for the picture dump that counts in it.
int& dumpErrorWord();
}  // namespace yv

namespace yv {
// The editor's forms of an engine text and back.
std::string markToAtSigns(const std::string& text);
std::string atSignsToMark(const std::string& text);
}  // namespace yv
