#pragma once
// Rearranging an album page after it was built: compacting a plain page
// (or putting a compacted page back on its grid), exchanging two pictures'
// cells and copying a picked picture into a "$$REPLACE$$" placeholder. The
// album's symbols are found through their album attributes alone.
#include <string>

namespace yv::album_state {
// What Album_State_Of_Drawing answers.
inline constexpr int kNoAlbum = 0, kCompacted = 1, kFramed = 2;
}  // namespace yv::album_state

namespace yv::album_compaction {
// Compaction works on drawings of at most this many symbols.
inline constexpr int kMostSymbols = 400;
inline constexpr int kRowsTogether = 0, kSpreadRows = 1;
}  // namespace yv::album_compaction

// The last answers of the compaction's options dialog (rows together,
// spread rows), the initial answers of the next one.
struct Album_Compaction_Options_Record {
  int answers[2] = {1, 1};
};
extern Album_Compaction_Options_Record Album_Compaction_Options;

// Compacts the plain album page of the drawing, or restores its grid when
// it is compacted.
void Compact_Album_Command();
// Interactive: a picture is picked and a target cell pointed at; the two
// exchange cells.
void Swap_Album_Pictures_Command();
// Copies a picked picture's file into the first "$$REPLACE$$" placeholder;
// mode 1 asks first.
void Replace_Album_Picture(int mode);
// 0 no tagged picture, 1 compacted, 2 framed (its layout restored).
int Album_State_Of_Drawing();
// Moves every picture back into its cell.
void Restore_Album_Grid();
// Moves by (dx, dy, 0) every symbol whose attribute 1 has exactly
// stemLength + 2 characters and begins with the first stemLength of tag.
void Move_Album_Group(int picture, const std::string& tag, int stemLength, double dx, double dy);
// The lowest insertion-point y of the symbols whose attribute 1 begins with
// the first stemLength characters of tag; 9999 when there are none.
void Album_Group_Bottom(int picture, const std::string& tag, int stemLength, double& bottom);
// The picture of w by h pixels fitted into the 150 square whose corner is
// (x, y): its corner, width and height.
void Fit_Picture_In_Cell(double x, double y, double w, double h, double& px, double& py,
                         double& width, double& height);
