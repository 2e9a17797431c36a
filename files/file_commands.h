#pragma once
// The file command group: the one dispatcher of the File menu, the timed
// safety save and the command-line start.
#include <string>

namespace yv::file_group {
// Messages.
inline constexpr int kEmptyDrawing = 769, kWritingOff = 3667, kNoCurrentName = 986,
                     kNotSaved = 3354, kSaveUnderName = 1025, kSureQuestion = 735,
                     kFileLabel = 1350, kDrawingLabel = 1328, kRetrievedBackup = 3908,
                     kBackupFileLabel = 3909, kSaveAsLabel = 3911;
}  // namespace yv::file_group

// mode (above 98: a command-line file of another type), item (1 open, 2
// save, 9 the alternate folder, 12 backup, 13 retrieve; outside 1 to 13 as
// 1) and status (in: 2 Save Overwrite; out: the handler's, 0 done). The
// kind of open or save is the menu preset (2 sub-drawing, 4 composed
// drawing, 12 the current store); without a preset nothing is done.
void File_Command_Group(int& mode, int& item, int& status);
// The same for callers with plain mode and item words.
void File_Command_Group(int mode, int item, int& status);
// Whether the item and status, with the preset set now, reach a built command.
bool File_Command_Group_Built(int item, int status);

namespace yv {
// What the dispatcher was last asked for a command that is not built yet
// (mode, item, status) and how often.
struct FileCommandCall {
  int group = 0, item = 0, subItem = 0;
  int calls = 0;
};
FileCommandCall& lastFileCommand();
// The next call of the dispatcher opens target ("store|$ANY", the command
// line's first drawing store) as a linked drawing instead of the menu's
// open (once).
void offerCommandLineDrawing(const std::string& target);
}  // namespace yv
