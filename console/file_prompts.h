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

// Blanks the alternate folder (the engine's and the system layer's copy).
void Clear_Alternate_Folder();
// For a negative code the name becomes the current default file name: the
// name the last file-name prompt proposed.
void Default_Name_If_Negative(std::string& name, int code);
// A name that begins with the current drawing folder twice in a row loses
// one copy; then the same for the alternate folder.
void Strip_Known_Folder(std::string& name);
// The open target of the file named on the command line, built once a run
// from text slots 1 and 2 by the command-line kind: 4 and 8 (DXF, DWG) give
// slot 1 as it is, every time; other positive kinds the name upper-cased,
// a final ".DTA" replaced by "|" (other names get "|" appended) and behind
// it the sub-drawing of slot 2 for kind 2, "$ANY" for a store, else
// nothing. Kinds 0 and below, and later calls, leave the text alone.
void Start_File_Target(int type, std::string& text);

// The working state the file-name prompts keep between calls: the name the
// last one proposed (256 characters).
struct File_Prompt_State_Record {
  std::string proposed = std::string(256, ' ');
  int targetBuilt = 0;  // the command line's open target was built
};
extern File_Prompt_State_Record File_Prompt_State;

// Switches of the drawing list dialog: the thumbnail switch (on by default)
// and the one-time extra-picture switch.
struct DrawingChooserSwitches {
  int thumbnail = 1;
  int extraPicture = 0;
};
extern DrawingChooserSwitches Drawing_Chooser_Switches;
