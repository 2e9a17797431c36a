#pragma once
// What the dialog forms of the prompts share: their control identifiers,
// the row of buttons along the bottom edge, the wait on the dialog and the
// case of a question that cannot be shown because the dialog layer is not
// up (it counts as cancelled, and a test that let it happen fails).
#include <string>
#include <string_view>
#include <vector>

namespace yv::prompt_form {

// Control identifiers common to the forms.
inline constexpr int kOk = 1000;      // OK or Yes
inline constexpr int kCancel = 1001;  // Cancel (also Escape)
inline constexpr int kSecond = 1002;  // the second answer button
inline constexpr int kThird = 1003;   // No, or the list button
inline constexpr int kNo = kThird;
inline constexpr int kBrowse = 1004;
inline constexpr int kAskAtPlayback = 5;

// Button captions of the catalogue.
inline constexpr int kOkMessage = 1551;
inline constexpr int kCancelMessage = 1550;
inline constexpr int kYesMessage = 1549;
inline constexpr int kNoMessage = 1552;
inline constexpr int kAskAtPlaybackMessage = 2598;

// Buttons are 40 by 14 base units and stand 20 units above the bottom edge.
inline constexpr int kButtonWidth = 40;
inline constexpr int kButtonHeight = 14;
inline constexpr int kButtonsFromBottom = 20;
// A form without a Cancel button moves its buttons this far to the right.
inline constexpr int kNoCancelShift = 23;
// Lines of text stand this many units apart.
inline constexpr int kLineStep = 9;

struct Button {
  int message = 0;  // caption by catalogue number
  int id = 0;
  bool isDefault = false;
};

// Creates the dialog (x, y: a position in base units, or the dialog
// layer's placement codes); -1 when no dialog can be shown: the question
// is then reported as unanswered and the caller takes it as cancelled.
int open(const std::string& title, int x, int y, int width, int height);
// The buttons side by side, centred on the dialog's width (moved right by
// shift), at y; the default one is the one Enter presses.
void buttonRow(int row, const std::vector<Button>& buttons, int width, int y, int shift = 0);
// Shows the dialog and takes the next event: the id of the control that
// sent it (Cancel when the dialog went away or a menu command waits).
int wait(int row, int& value, int& notification);
int wait(int row);
// Drops the events the dialog's own set-up made (an edit box filled with
// its proposed text reports a change), so that only the user's count.
void forgetSetUpEvents(int row);
// The text of an edit box, up to n characters.
std::string editText(int row, int id, int n);
// Width of a text in the dialog's font, in base units (the bold set when
// bold is set).
int textWidth(std::string_view text, bool bold = false);
void close(int row);

// A question: the lines as labels beside the program icon, the buttons
// centred under them; the id of the button pressed, Cancel when the dialog
// was closed or could not be shown. The default button has the focus.
int askQuestion(const std::string& title, const std::vector<std::string>& lines, int width,
                const std::vector<Button>& buttons, int shift);

// The ask-at-playback check box, shown while the macro recorder is open.
bool recorderOpen();

}  // namespace yv::prompt_form
