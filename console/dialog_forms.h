#pragma once
// Dialog forms of the prompts: the message dialog (the keyboard dialog of the
// typed prompts), the yes/no question, the list and name-list dialogs and the
// file-name dialog. Each takes its answer from a playing macro first and
// records it while recording.
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct MessageDialogState {
  int inputMode = 0;   // 0 plain, 1 edit field, -1 waiting for a key
  int buttonMode = 0;  // 0 standard; 1, 10, 11, 12 answer buttons
  int noCancel = 0;
  int wideAnswer = 0;
  int extraButtons = 0;
  int bold = 0;
  std::string answer = std::string(512, ' ');
  std::string title = std::string(256, ' ');
  int previewOption1 = 1;
  int previewOption2 = 0;
  int askAtPlayback = 0;
  int shown = 0;  // message dialogs put on the screen
};
extern MessageDialogState Message_Dialog_State;

void Set_Message_Dialog_Input(int mode);
void Reset_Message_Dialog_Modes();
void Reset_Message_Dialog();
void Set_Message_Dialog_Buttons(int mode);
void Add_Answer_Text(std::string_view text, int length, char key);
// Stores the bold flag of the message dialog and selects the dialog font
// mode (1 bold) for the next dialogs.
void Set_Bold_Dialog_Font(int flag);
// The no-cancel flag: 1 leaves the Cancel button out of every form.
void Set_No_Cancel(int flag);
// The extra buttons (three, or four above 10) of the message dialog; the
// no-cancel flag follows the same value.
void Set_Extra_Buttons(int flag);
// The message dialog: answered 1 when answer holds a typed or chosen answer;
// result the code of the button (1 OK, 2 an answer button, 4 cancel, 18-21
// extra buttons).
void Message_Dialog(int& answered, int& result, std::string& answer);
// 1 yes, 0 no, -1 cancel.
double Yes_No_Dialog(std::string_view question, int defaultAnswer);
void List_Dialog(int& choice, int& result, std::span<std::string> names, int title, int preview,
                 int count, int nameLength);
void Name_List_Dialog(int& choice, int title, std::span<const std::string> items, int count,
                      int words, int mode, int& kind);
void Name_List_From_Columns(int& choice, int title, std::span<const std::string> items, int count,
                            int words, int mode, int& kind);
void File_Name_Dialog(int saveFlag, std::string_view prompt, std::string_view proposed,
                      std::string& answer, int& cancel);
void Browse_For_File(std::string_view filter, std::string_view extension, std::string& name,
                     int saveFlag, int& failed);

namespace yv {
// The lines the last message dialog showed (the collected message window).
const std::vector<std::string>& lastDialogLines();
// The filter and default extension the file-name dialog browses with.
void fileDialogFilter(std::string_view proposed, std::string& filter, std::string& extension);
}  // namespace yv
