#pragma once
// Stepping through the history of the drawings opened by links.
#include <string>

// 2 steps forward; 9 back keeping the hot-link word; any other value back.
void Link_History_Step(int code);
// code 1 or 11 saves, 2 or 12 restores the history's control words (index,
// count, header and home indexes, the per-entry header, view and layer
// words) in one of two save areas.
void Keep_History_Words(int code);
// code 1 saves the alternate folder, any other restores a saved one.
void Keep_Alternate_Folder(int code);
// Puts the opened drawing's target into text slot 1 and the window title.
void Show_Drawing_Title(const std::string& target);
// Fills the start-drawing list from text slots 2 to 41.
void Load_Start_Drawing_List();
// Opens the demonstration's home page "DEMOHOME|HOME" in hot-link mode.
void Go_Demo_Home_Page();

namespace yv::link_history {
inline constexpr int kForward = 2, kBackKeepingWord = 9;
inline constexpr int kStartDrawings = 40;
inline constexpr const char* kBackupMarker = "BACKUP_FILE";
inline constexpr const char* kDemoHomePage = "DEMOHOME|HOME";
}  // namespace yv::link_history

// The drawings the start-drawing list offers, copied from text slots 2-41.
struct Start_Drawing_List_Record {
  std::string targets[yv::link_history::kStartDrawings];
};
extern Start_Drawing_List_Record Start_Drawing_List;
