#pragma once
// File-name prompts by file type and the current drawing name.
#include <string>
#include <string_view>

// Asks for a file name of a file type; cancel 1 when cancelled; length is the
// first non-blank position of the answer.
void Prompt_File_Name(int saveFlag, int n, std::string_view name, std::string& answer, int type,
                      int& length, int& cancel);
// Current drawing store name: mode 9 takes the given name, other modes the
// default store name.
void Set_Data_File_Name(std::string_view name, int mode);
void Clear_Current_Drawing_Name();

// Switches of the drawing list dialog: the thumbnail switch (on by default)
// and the one-time extra-picture switch.
struct DrawingChooserSwitches {
  int thumbnail = 1;
  int extraPicture = 0;
};
extern DrawingChooserSwitches Drawing_Chooser_Switches;
