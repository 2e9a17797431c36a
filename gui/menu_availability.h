#pragma once
// Which commands the main menu offers: the items that would write settings
// or open DWG and DXF files are greyed while settings are not written back,
// the Save Overwrite item while the hot-link viewer shows a linked picture;
// and the All Buttons item of the toolbox system menu.

// Greys the Save As items (107 to 111) and the DWG and DXF open items (104,
// 103) when a menu is loaded and settings are not written back; on its first
// call it then loads the recent sub-drawings list.
void guiRefreshMenuState();
void yvRefreshMenus();
// Greys Save Overwrite (112) when the flag is not 0, else enables it.
void yvEnableSaveOverwrite(int& flag);
// Checks or clears the All Buttons item of the toolbox system menu.
void gxCheckAllButtons();
void gxUncheckAllButtons();

namespace yv {
inline constexpr int kSaveOverwriteCommand = 112;
inline constexpr int kOpenDwgCommand = 104, kOpenDxfCommand = 103;
inline constexpr int kFirstSaveAsCommand = 107, kLastSaveAsCommand = 111;
}  // namespace yv

namespace yv::test {
// The next guiRefreshMenuState counts as its first call again.
void resetMenuAvailability();
}  // namespace yv::test
