#pragma once
// The small operations of the tools command group.

// Mode 3: an entity of any kind picked as the sub-drawing's attribute
// carrier; mode 4: the carrier's attributes listed by name in the message
// window.
void Show_Picked_Entity_NGA(int mode);
// The menu of the operating-system shell and of the MODE.SYS programs.
void Shell_Command_Menu();
// Set > Drawing Mode Options...: the dialog of the drawing-mode flags.
void Drawing_Mode_Options();
// Stores the status mode word and rewrites the status line.
void Set_Status_Mode_Word(int word);
// Set > 3D Drawing Mode Options...: the 3D mode, the solid generation's
// counts and the 3D switches; false when the user cancelled it.
bool Drawing_3D_Options();
