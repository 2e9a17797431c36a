#pragma once
// Album pages: the JPG pictures of a folder laid out as bitmap symbols on a
// grid of the drawing, with name and time labels, links to each picture's
// document, sound and movie, photo frames, a title block and a slide-show
// link. The pictures carry album attributes that the rearrangement and the
// shown-picture media find them by.
#include <string>

namespace yv::album {
inline constexpr int kFlags = 6;
// Album_Options.flags, bit 0 of the option word first.
inline constexpr int kNameLabel = 0, kTimeLabel = 1, kTitle = 2, kDocumentLink = 3, kSoundLink = 4,
                     kMovieLink = 5;
// Album_Page_Options.flags, bit 0 of the layout word first.
inline constexpr int kFrames = 0, kVariant = 1, kA4 = 2, kBackArrow = 3, kSecondArrow = 4,
                     kSlideShowLink = 5;
// Album attributes of a picture symbol.
inline constexpr int kNameTagAttribute = 1, kCellAttribute = 2, kCountAttribute = 3,
                     kKindAttribute = 5;
}  // namespace yv::album

// What the album page shows beside its pictures: the flags in use and the
// answers the options dialog starts from next time (its last answers).
struct Album_Options_Record {
  int flags[yv::album::kFlags] = {1, 0, 1, 1, 1, 1};
  int answers[yv::album::kFlags] = {1, 0, 1, 1, 1, 1};
};
extern Album_Options_Record Album_Options;

// The page layout: the flags in use (the A4 and variant flags stay set
// between pages), the layout dialog's last answers, and whether the page
// being built is framed.
struct Album_Page_Options_Record {
  int flags[yv::album::kFlags] = {};
  int answers[yv::album::kFlags] = {1, 0, 0, 1, 0, 1};
  int frames = 0;
};
extern Album_Page_Options_Record Album_Page_Options;

// The grid of the page (drawing units) and where the link symbols sit
// relative to a picture's lower-right corner, and their scale.
struct Album_Layout_Record {
  double cellHeight = 150.0;
  int layoutCode = 150;  // 40: rows start at 1.0; 21 to 29: at 2.0; others at 0
  int cellWidth = 150;
  int columnGap = 10;
  double rowGap = 30.0;
  double linkOffset = 10.0, linkStep = 15.0, linkDrop = -13.0, linkScale = 1.0;
};
extern Album_Layout_Record Album_Layout;

// albumMade: an album page was built while the program runs (the
// rearrangement works only then); compacted: the page was compacted.
struct Album_Run_State_Record {
  int albumMade = 0;
  int compacted = 0;
};
extern Album_Run_State_Record Album_Run_State;

// Builds the album page of the folder (256 characters; blank: the user
// chooses it); a negative option or layout word asks for its flags.
void Photo_Album_Command(const std::string& folder, int optionWord, int layoutWord);
// Sets Album_Layout for a page of count pictures; 0 gives the plain layout.
void Set_Album_Layout(int count);
// Sets Album_Page_Options from the layout word (negative: asked); frames
// or A4 turn frames on and set the layout for the count.
void Ask_Album_Layout(int count, int layoutWord);
// Places pictures 1 to count of Picture_List row by row; right and top
// grow to the page's extents.
void Lay_Out_Album_Grid(int count, double& right, double& top);
// Places one picture and its labels and links in the cell whose corner is
// (x, y); linkFlag at least 1 gives it the zoom action.
void Place_Album_Picture(int linkFlag, const std::string& path, double x, double y, double& right,
                         double& top, int count);
// The cell (rows from the bottom, both from 1) that holds a point, and its
// lower-left corner.
void Album_Cell_Of_Point(double x, double y, int& column, int& row, double& cornerX,
                         double& cornerY);
void Album_Cell_Corner(int column, int row, double& x, double& y);
