#pragma once
// The line-type picker (built-in types with drawn samples beside the user
// line types) and the dialog that loads styles from a line-style file into
// the line-type table.
#include <vector>

namespace yv::picker {
inline constexpr int kBuiltInList = 177, kNameEdit = 178, kLoadButton = 179, kUserList = 180,
                     kRemoveButton = 181;
inline constexpr int kFileEdit = 102, kBrowseButton = 103, kStyleList = 105, kFilesButton = 108,
                     kSelectAll = 111, kSelectNone = 112;
inline constexpr int kChosen = 1, kCancelled = 4;
inline constexpr int kFirstBuiltInName = 2840;
// Shows the dialog and waits for an event of one of the ids (the cancel id
// when no one can answer).
int waitForOneOf(int row, const std::vector<int>& ids);
}  // namespace yv::picker

// The picker. lineType in: the line type to show selected; out, with status
// 1, the chosen line type + 1 (status 4: cancelled). With enableRemoval above
// 0 and removalOff 0 it offers the removal of unused user line types.
void guiChooseLineType(int& lineType, int& status, int count, int enableRemoval, int removalOff);
// The load dialog over the current line-style file.
void guiLoadLineStyles();
