#pragma once
// Operations on the whole drawing in memory.
#include <string>

// Moves every point and entity record by minus (dx, dy, dz) and turns it by
// a (radians, counter-clockwise about z through the origin): mode 0 or above
// subtracts the translation first, below 0 after turning. Any mode but 0
// journals the change (803 with dx, dy, dz, r4, r5, a; r4 and r5 are only
// carried into the record) and computes the view window without the frame
// of the defined area. Entity extents move with a translation and are
// emptied by a turn; the drawing's two reference points move like points.
void Transform_Whole_Drawing(double dx, double dy, double dz, double r4, double r5, double a,
                             int mode);
// An extents block {x max, x min, y max, y min, z max, z min} moved by minus
// (dx, dy, dz); emptied when a is not 0.
void Shift_Extents(double* block, double dx, double dy, double dz, double a);

namespace yv {
inline constexpr int kWholeDrawingJournalCode = 803;
}
namespace yv::whole_drawing {
inline constexpr int kReferencePoints = 2;  // counts reals 1-3 and 4-6
}

// Places a drawing just brought in on its sheet: applies the sheet frame of
// the loaded settings to the view, moves the drawing so that the lower-left
// corner of that frame (or of the stored extents) lies at the origin, draws
// the frame outline and publishes the loaded settings into the drawing's
// own. Modes: -9 after a stored view's frame became the drawing's frame (no
// question), 0 a database loader, 1 and 2 sub-drawings (2 placed by its
// view origin: the view moves, not the drawing), 3 the merge (frame applied,
// nothing moved or drawn), 99 the outline of the current frame only.
// answer: -1 applies the frame, 0 drops it, anything else keeps it unused;
// modes other than 1 and 2 ask for it themselves. state: the frame state
// after the call (0 none, 1 or -1 a box, 2 a circle).
void Reposition_Drawing(int mode, int& answer, int& state);

namespace yv::reposition {
inline constexpr int kAfterStoredView = -9, kDatabaseLoader = 0, kSubDrawing = 1,
                     kSubDrawingByView = 2, kMerge = 3, kOutlineOnly = 99;
inline constexpr int kApply = -1, kDrop = 0;
inline constexpr int kUseFrameQuestion = 749;
}  // namespace yv::reposition

// The offset of the frame outline (0, 0 except while a sub-drawing is placed
// for the database).
struct Frame_Outline_Offset_Record {
  double x = 0, y = 0;
};
extern Frame_Outline_Offset_Record Frame_Outline_Offset;

namespace yv {
// The drawing's own sheet frame (the defined area) into its settings words
// and reals, as the drawing is saved; and back from them.
void frameToSettings();
void frameFromSettings();
}  // namespace yv

// A list of at most 128 comma-separated numbers as text (256 characters)
// and the numbers read from it (count, then the numbers from index 1).
struct Number_List_Record {
  char text[256];
  int count = 0;
  double numbers[129] = {};
  // The point offset of the load whose attributes are read (mode 0).
  int loadPointOffset = 0;
};
extern Number_List_Record Number_List;

// Reads Number_List.text into the numbers: up to the first part that is not
// a number.
void Parse_Number_List();
// The point numbers of plane attributes 83 (one point) and 84 (two) follow
// the drawing being read (mode 0: plus the load's point offset) or saved
// (mode 1: the points' new numbers); a list of coordinates goes through the
// placement of the read. Other codes leave the text alone. text is a
// 256-character field, length its used part.
void Format_Number_List(int mode, int code, std::string& text, int& length);
// An old angle code 3000100-3000500 in its present form.
void Convert_Old_Angle_Code(int& code);

namespace yv::number_list {
inline constexpr int kRead = 0, kWrite = 1;
inline constexpr int kOnePoint = 83, kTwoPoints = 84;
inline constexpr int kTextChars = 256, kMostNumbers = 128;
}  // namespace yv::number_list
