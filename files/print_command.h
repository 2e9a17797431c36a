#pragma once
// File > Print and Print (Same Setup): the printer asked for when it must
// be, the print options dialog's loop (Print, Print Preview, Printer Setup,
// Cancel) and one page printed through the View command's plot item.

// same_setup 0: File > Print; 1: Print (Same Setup), which prints at once
// with the printer and options of the last print.
void print_command(int& sameSetup);
// The options dialog until Print or Cancel.
void print_options_loop();
// One page: the plot item with the Windows printer preset.
void print_page();
void Print_Draw_Page();
// The print dialog (Printer_Setup) with the remembered printer forgotten.
void Print_Setup_Request();
// 1 when the drawing has something to print, else the empty-drawing
// message and 0.
int Print_Check_Drawing();
// Message 3663; with multi_flag and multi-page printing on also the
// multi-page notice.
void Print_Empty_Message(int multiFlag);
// [Miscellaneous] PrintChoice with Fit to Page on, else 0.
int Print_Choice_Setting();
// The page shown in the print library's preview over the options.
void print_preview();

namespace yv::print_command {
inline constexpr int kEmptyDrawingMessage = 3663;
inline constexpr char kPaperPositionConflict[] =
    "3D Model setting can not be set to \"Hidden\" or \"Shaded\" unless Paper Position is set "
    "to \"Full Page\".";
inline constexpr char kPaperPositionCaption[] = "Printing (3D Mode)";
}  // namespace yv::print_command
