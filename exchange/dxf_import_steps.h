#pragma once
// The steps of an import on the engine side: the passes over the chosen
// file, the read of its drawing, the item loop and the conversion of one
// item, and the small services around them.

// One pass over the chosen file (also one per external reference).
void Dxf_Import_Pass(int& options, int& status);
// Header, tables, item loop and finish of the pass's read.
void Dxf_Read_Drawing(int& status);
// Starts the conversion layer's read (the options dialog of an interactive
// import): status 1 when it failed, -7 when the user cancelled.
void Dxf_Begin_Read(int& status);
void Dxf_Item_Loop(int& status);
void Dxf_Finish_Read(int& status);
// Reads one item and converts it.
void Dxf_Convert_Item(int& status);
// 1 when the user asked to stop the import (polled every 101 items).
int Dxf_Check_Cancel();
// Forces the current attributes into range before each converter.
void Dxf_Check_Attributes();
void Dxf_Set_Drawing_Off(int flag);
void Dxf_Reset_State();
// The end report in the message window: the kinds not translated, the
// paper-space layers and the external references translated.
void Dxf_Report_End();
void Dxf_Translate_Xrefs(int& options, int& status);
void Dxf_Open_File(int& options, int& status);

namespace yv {
// True when the drawing may be emptied: it holds no unsaved changes, or the
// user agreed to lose them (the question a load asks).
bool dxfMayEmptyDrawing();
// The restart the reader asked for (item 210): true and the options of the
// repeated import the first time, false (the import ends) after that.
bool dxfTakeRestart(int& options);
// Counts an item that reached a converter that is not built yet.
void dxfNotTranslated(const char* kind);
// The drawing shown whole (View > Zoom's extents).
void dxfZoomExtents();
}  // namespace yv
