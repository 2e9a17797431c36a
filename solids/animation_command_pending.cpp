/*
 * Holds the keyframe table and the closing flag, and gives the animation routines bodies that mark
 * the call as pending.
 */
#include "base/pending.h"
#include "base/pending_calls.h"
#include "solids/animation_command.h"
#include "solids/animation_commands.h"
#include "solids/animation_keyframes.h"

// Pending: the moving-parts animation, its keyframe records and its list.
Animation_Keyframes Keyframe_Table;
Animation_Closing Animation_Close;

void Animation_Command() {
  YV_PENDING();
  yv::notePendingCommand("Animation_Command");
}
void Write_Animation_List(const std::string&, int, int, int) { YV_PENDING(); }
void Start_Viewer_On_List(const std::string&) { YV_PENDING(); }
void Animation_End_Redraw() { YV_PENDING(); }
void Edit_Keyframes(int) { YV_PENDING(); }
void Write_Keyframes(int) { YV_PENDING(); }
// Replaces the whole table with a default one, so nothing kept earlier remains.
void Read_Keyframes(int) {
  YV_PENDING();
  Keyframe_Table = Animation_Keyframes{};
}
void Clear_Keyframes(int) { YV_PENDING(); }
void Write_Trails(int) { YV_PENDING(); }
// Zeroes only the trail count; the table's other fields stay.
void Read_Trails(int) {
  YV_PENDING();
  Keyframe_Table.trailCount = 0;
}
void Clear_Trails(int) { YV_PENDING(); }
