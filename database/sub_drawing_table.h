#pragma once
// The composition of the drawing in memory: a sheet of paper on which up to
// 30 sub-drawings from drawing stores are placed, each at a scale and an
// offset, with an optional pen table of its own (the rows of
// Sub_Drawing_Pen_Maps), and the sheet's pen labels.
//
// Drawing-state word 21 of the counts block tells whether the drawing holds
// a composition; the table itself outlives a clear of the drawing (the
// compose command clears the drawing while it works on the table).
#include <string>

namespace yv::composition {
inline constexpr int kSlots = 30;
inline constexpr int kPenLabels = 14, kPenLabelChars = 12, kPenLabelWords = 3;
inline constexpr int kPaperChars = 4;
inline constexpr int kPathChars = 256, kNameChars = 32, kNameWords = 8;
// The placement code: how the sub-drawing is placed on the sheet (-1 by its
// own frame without the window offset, else the placing mode), with 1000
// added while the placement has a pen table of its own.
inline constexpr int kOwnPensFlag = 1000, kOwnPensAbove = 900;
// The placement values in their stored order; the sign of each is a flag
// (scale: fixed by the user; x: the placement is inactive; y: handed on).
inline constexpr int kScale = 0, kOffsetX = 1, kOffsetY = 2, kValues = 3;
}  // namespace yv::composition

struct Sub_Drawing_Placement {
  std::string storePath = std::string(yv::composition::kPathChars, ' ');
  std::string name = std::string(yv::composition::kNameChars, ' ');
  int firstRecord = 0;    // of its chain in that store; 0 not looked up yet
  int placementCode = 0;  // 1000 added: its own pen table
  double values[yv::composition::kValues] = {};
  int viewCode = 0;  // the named view used for the placement (0 none)
  std::string viewName = std::string(yv::composition::kNameChars, ' ');
};

struct Sub_Drawing_Table_Record {
  std::string paperCode = std::string(yv::composition::kPaperChars, ' ');
  double sheetWidth = 0.0, sheetHeight = 0.0;
  int count = 0;                                                  // placed sub-drawings, 0..30
  int penLabelCount = 0;                                          // 0..14
  std::string penLabels[yv::composition::kPenLabels + 1];         // 1-based, 12 characters
  Sub_Drawing_Placement placements[yv::composition::kSlots + 1];  // 1-based
  int composing = 0;       // set while the compose command runs
  double margins[2] = {};  // of the sheet: x and y, not kept with the drawing
  // The folder of the store the composition was read from (with its last
  // "\" or "/"), empty for one composed here: relative store paths of the
  // placements lie there.
  std::string homeFolder;
  // The store itself: the drawing that names the placements' stores.
  std::string homeStore;
  // The name texts' "$$FILENAME" shows while a placement is drawn on the
  // sheet (STORE|NAME of the placement being drawn); empty before the first.
  std::string workingName;
  Sub_Drawing_Table_Record() {
    for (auto& l : penLabels) l = std::string(yv::composition::kPenLabelChars, ' ');
  }
};
extern Sub_Drawing_Table_Record Sub_Drawing_Table;

namespace yv::composition {
// Whether the drawing holds a composition (drawing-state word 21), and
// setting it.
bool holdsComposition();
void markComposition(bool holds);
// A new composition: every placement's pen table the identity, its record,
// version, placement values and view cleared, no placement; the remembered
// store paths stay.
void startNewComposition();
// The whole table as a fresh program start has it (tests, a new program).
void resetTable();
// True while placement k has a pen table of its own.
bool hasOwnPens(int k);
void setOwnPens(int k, bool own);
// The store of a placement as a path to open: a relative path is taken from
// the folder of the composition's own store, never from the program's
// current folder.
std::string placementStorePath(const Sub_Drawing_Placement& p);
// The folder part of a store path (through its last "\" or "/").
std::string folderOf(const std::string& path);
// Removes placement k (1..count): the later placements, with their pen
// tables, move up one place and the count goes down by one.
void removePlacement(int k);
}  // namespace yv::composition
