#pragma once
// The selection: the area the user drew (a box or a fence), the explicit
// list of selected entity words, the group list and the flags that change
// how the filter answers. Built by Begin_Selection, asked entity by entity
// through Entity_Passes_Filter (database/selection.h).
#include <vector>

namespace yv::selection {
inline constexpr int kNoArea = -99;     // fence count: no area drawn yet
inline constexpr int kGroupMax = 1501;  // entries of the group list
inline constexpr int kMarkStep = 1000;  // per-point work mark of one selected user
inline constexpr int kFenceFromCurveMax = 200;
// Box order: x max, x min, y max, y min (view coordinates).
inline constexpr int kXMax = 0, kXMin = 1, kYMax = 2, kYMin = 3;
// Option list of the selection (title and items).
inline constexpr int kOptionTitle = 2181, kOptionFirst = 2050, kOptionCount = 4;
inline constexpr int kCrossingFirst = 2358, kCrossingCount = 2;
inline constexpr int kOptionWindowMessage = 1066, kOptionMessage = 1147;
inline constexpr int kNothingSelected = 1437;
// Window modes of Begin_Selection.
inline constexpr int kOnlyExisting = -888, kCrossingAtOnce = -777;
}  // namespace yv::selection

struct Selection_State_Record {
  int count = -1;                           // -1 area decides; 0 empty list; n entries
  std::vector<int> store;                   // entries 1..count at store[0..count-1]
  int nonPoint = 0;                         // entities before the point entries
  std::vector<int> pickList;                // entities picked one at a time
  int windowWords[4] = {};                  // device pixels: x max, x min, y max, y min
  int fenceKept = 0;                        // an earlier fence is stored and may be used again
  int method = 3;                           // the selection method chosen last (kept for the run)
  int curveAnswer = 0;                      // the answer given last to "use a curve as the fence"
  int areaChosen = 0;                       // the area was chosen before Begin_Selection
  int fenceCount = yv::selection::kNoArea;  // 0 box, m fence vertices
  int wholeDrawing = 0;                     // every entity counts as inside, nothing shown
  double box[4] = {};                       // x max, x min, y max, y min
  std::vector<double> fence;                // x, y, z per vertex, closed
  // The frame copy: the same outline in model-plane coordinates (a text's
  // frame), with its own box; it shares the fence vertex count.
  double frameBox[4] = {};
  std::vector<double> frame;
  // Beside the record.
  int crossing = 0;    // partly inside counts as selected
  int pointChain = 0;  // points taken from the area and their chains
  int layersChanged = 0;
  int pensChanged = 0;
  int running = 0;  // 1 while Begin_Selection runs
  // The fence is drawn on the screen in exclusive-or (drawing it again
  // takes it away): a redraw of the picture meanwhile draws it again.
  int fenceShown = 0;
  int fenceRedrawn = 0;  // a redraw of the picture drew it again last
  int operated = 0;      // set by Operate_On_Selection
  int owner = 0;         // owner code of the last Begin_Selection
  // Search cache of the list search.
  int cacheWord = 0, cacheClass = 0, cacheIndex = 0;
};
extern Selection_State_Record Selection_State;

// The group list: entity words (a point as -p) named by the group commands.
struct Selection_List_Record {
  int groupNames = 0;  // the number of group names
  int count = 0;
  int words[yv::selection::kGroupMax] = {};
};
extern Selection_List_Record Selection_List;

// 0 inside the selection, 1 outside: one model position.
int Position_Outside_Selection(double x, double y, double z);
// The area test of a point already in view coordinates.
int Point_Outside_Fence(double u, double v);
// The same test against the frame copy and its box.
int Point_Outside_Frame(double u, double v);
// 1 when the line through the two view points meets the left or right edge
// of the area box.
int Line_Crosses_Box(double x1, double y1, double x2, double y2);

// Building the selection.
void Select_Passing_Entities(int count, int code);
void Collect_Selection_Points(int& n);
void Select_Single_Entity(int word);
void Operate_On_Selection(int mode, int& index);
void Entity_Operation_By_Word(int word, int mode);
void Sort_Selection_Store(int n);
void Replace_Selection_Point(int oldPoint, int newPoint, int index);
void Mark_Crossing_Entities();
void Draw_Selection_Fence();
namespace yv {
// After a redraw of the picture while a selection runs: the fence that was
// shown is drawn again, so the next Draw_Selection_Fence takes it away.
void redrawShownSelectionFence();
// After a redraw that takes the fence away (a zoom, a pan): the fence is
// drawn again unless the redraw of the picture did it already.
void showSelectionFenceAfterRedraw();
}  // namespace yv
void Selection_Options(int& active, int& status, int code);

namespace yv {
// What Clear_Drawing leaves: no list, no area, empty group list.
void resetSelectionState();
// The area as a box of two view corners, or as a fence (closed here when
// its last vertex does not repeat the first).
void setSelectionBox(double u1, double v1, double u2, double v2);
void setSelectionFence(const std::vector<double>& uvw);
// Draws the vertices (x, y, z each) as an outline in exclusive-or, a break
// vertex starting a new piece: drawing it again removes it.
void drawFenceOutline(const double* xyz, int vertices);
// Entry i (from 1) of the selection store.
int selectionEntry(int i);
// Entity word into its sorted place among the entities of a held selection
// list (count above 0), so that a new piece of a selected entity is
// selected too; nothing without a list or when the word is listed already.
void addToSelectionStore(int word);
}  // namespace yv
