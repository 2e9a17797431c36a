#pragma once
// The history of visited drawings (File > Options > Go Back / Go Forward):
// up to 240 entries "file|drawing", each with the layer view it was left in.
#include <string>

namespace yv::history {
inline constexpr int kEntries = 240;
inline constexpr int kEntryChars = 256, kLayerViewChars = 256, kLayerSetChars = 32;
}  // namespace yv::history

struct Link_History_Record {
  int index = 0;  // the current entry, 1-based; 0 none
  int count = 0;
  std::string entries[yv::history::kEntries + 1];
  std::string layerViews[yv::history::kEntries + 1];
  std::string layerSets[yv::history::kEntries + 1];
  int layers[yv::history::kEntries + 1] = {};
  // The header links of each entry: the history index of the next and of
  // the previous header page (0 none).
  int nextHeader[yv::history::kEntries + 1] = {};
  int previousHeader[yv::history::kEntries + 1] = {};
};
extern Link_History_Record Link_History;

// The header links carried from page to page, and the history index of
// the home page (0 none).
struct Header_Link_Registers_Record {
  int pendingNext = 0, pendingPrevious = 0;
  int homeIndex = 0;
};
extern Header_Link_Registers_Record Header_Link_Registers;

// Records the drawing just opened or saved under the file name (blank:
// "BACKUP_FILE") and the current drawing name.
void Record_Visited_Drawing(const std::string& name);
// mode 1: a new entry after the current one (the oldest dropped past 240).
void Push_Link_History(int mode, const std::string& entry);
void Store_History_Layer_View();
// same 1 when entry index holds the layer view in force now.
void History_Layer_View_Same(int index, int& same);
void Restore_History_Layer_View();
