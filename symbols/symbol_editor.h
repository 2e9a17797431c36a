#pragma once
// The symbol editor of Symbol > Create Symbols...: defines symbols of the
// current symbol file from drawn entities or stroke by stroke on an
// enlarged grid, copies and deletes them, sets the characters per font,
// their labels and size values, and writes the file back.

namespace yv::symbol_editor {
// The operations of the editor's option list.
enum Operation { kFromDrawing = 1, kDelete = 2, kOnGrid = 3, kCount = 4 };
inline constexpr int kStartMessage = 355, kRefusedMessage = 149;
inline constexpr int kTitle = 2192, kFirstItem = 1704, kItems = 4;
inline constexpr int kPickMessage = 517, kSecondPickMessage = 508, kOverwriteQuestion = 816;
inline constexpr int kNextPointMessage = 416;
inline constexpr int kChoiceTitle = 2188, kArcItem = 2262, kChoiceItems = 2;
inline constexpr int kArcStartMessage = 395, kArcEndMessage = 394, kOutsideArcMessage = 114;
inline constexpr int kFillStartQuestion = 853, kFillEndQuestion = 854, kWidthPrompt = 1028;
inline constexpr int kOriginMessage = 386, kConnectionQuestion = 839, kConnectionMessage = 387;
inline constexpr int kLeftOrBelowMessage = 79, kNotInLineMessage = 188, kSamePointMessage = 196;
inline constexpr int kWidthMessage = 390, kTooNarrowMessage = 1062;
inline constexpr int kLabelPrompt = 952, kSizeQuestion = 864, kSizePrompt = 930;
inline constexpr int kOutsideMessage = 161, kBeyondColumnsMessage = 67;
inline constexpr int kSamePointsMessage = 52, kShortArcQuestion = 798, kSideMessage = 388;
inline constexpr int kGridRows = 41, kMostColumns = 64;
inline constexpr int kOriginDefault = 10;  // grid steps
inline constexpr int kMoveOffset = 6400, kFillStart = 6300, kSecondRowOffset = 10000;
inline constexpr char kNoName[] = "NO NAME";

// The line width code of the pen choice for a width of 1 to 12.
int widthCode(int width);

// The metrics of a symbol from its origin, connection and width points
// (grid steps times 10, connection -9999 when none): the message that
// refuses the connection point, 0 when it is taken.
int connectionRefusal(int originX, int originY, int pointX, int pointY, int widthX, int widthY);
// The connection offset: x from the origin, or the y offset + 10000 when
// the point shares the origin's column; 0 for no point.
int connectionOffset(int originX, int originY, int pointX, int pointY, bool given);
}  // namespace yv::symbol_editor

// What one run of the editor works with.
struct Symbol_Editor_State_Record {
  int operation = 0;
  int rows = yv::symbol_editor::kGridRows;  // grid rows of the run
  int cell = 8;                             // grid cell in pixels
  bool changed = false;
  bool filling = false;  // inside a filled area
  int widthCode = 0;     // the last line width code given, 0 none
  int sizeAnswer = 0;    // last answer to the size question
  double lastSize = 0.0;
};
extern Symbol_Editor_State_Record Symbol_Editor_State;

// Symbol > Create Symbols...: status 0 (nothing is reported through it).
void Edit_Symbol_File_Command(int& status);
// A point of the editor grid picked by the user, snapped to the grid
// (grid steps times 10): outside the grid message 161 (67 beyond column 64)
// and the pick repeats; a pick above the top row or beyond the right edge
// is taken with failed 1. button: 1 or 2 the button, 4 cancelled.
void Pick_Grid_Point(int rows, int& x, int& y, int& button, int& failed);
// Checks the centre, start and end of an arc (grid steps times 10) and puts
// start and end in the order the arc runs; end x, y is where it ends.
// failed 1 when the arc is refused (message 52).
void Order_Arc_Points(int x[3], int y[3], int& endX, int& endY, int rows, int& failed);
