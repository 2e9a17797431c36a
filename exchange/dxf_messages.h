#pragma once
// The messages of the DXF/DWG import and export: catalogue texts written as
// they stand for a DXF file and, while a DWG file is read, with the first
// "DXF" of the text (within its 72 characters) said as "DWG".

// 1 while the file being read is a DWG file.
extern int Dwg_Input;
// Set and cleared by the tools and settings dispatcher: Put_Dxf_Message
// writes nothing while it is on.
extern int Dxf_Message_Suppressed;

// Message n on the message line.
void Put_Dxf_Message(int n);
// Message n as a line of the message window (80 characters).
void Dxf_Show_Message(int n);
// Message n on the prompt line after "*** "; the prompt line is cleared
// afterwards while the message window collects lines.
void Dxf_Prompt_Message(int n);
// Message n, a blank and the code in 8 characters, on the message line.
void Dxf_Error_Message(int n, int code);
