// The drawing of a reference symbol, read for the instance from the source
// that the instance opened (a store entry on the store, a part file on the
// store unit): placed by the instance's scales, point and angles, drawn
// after the drawing's own entities and, unless it is kept, taken out again.
#include <algorithm>
#include <cstdlib>

#include "base/units.h"
#include "console/curve_follow.h"
#include "database/chains.h"
#include "database/entity_class.h"
#include "database/int_stacks.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/store_chain.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "display/regeneration.h"
#include "exchange/dxf_export.h"
#include "exchange/reference_export.h"
#include "files/drawing_load.h"
#include "files/drawing_mark.h"
#include "files/reference_drawing_read.h"
#include "graphics/pen_bookkeeping.h"
#include "solids/facet_extraction.h"
#include "solids/facet_pass.h"
#include "solids/facet_switches.h"
#include "solids/model_output.h"
#include "solids/motion_records.h"
#include "symbols/merge_drawing.h"
#include "symbols/merge_settings.h"
#include "symbols/symbol_instances.h"

namespace {

constexpr int kReadStart = 999;
constexpr int kKeepEntities = -1;

// The points read give the drawn extents (x, y, z maxima, then minima).
void noteExtents(const Drawing_Mark_Record& mark) {
  double* e = Instance_Draw_State.drawnExtents;
  const int last = Drawing_Counts.highest(yv::kPointClass);
  for (int p = mark.highest[yv::kPointClass] + 1; p <= last; ++p) {
    double xyz[3] = {0, 0, 0};
    Get_Point_Xyz(p, xyz[0], xyz[1], xyz[2]);
    for (int j = 0; j < 3; ++j) {
      e[j] = std::max(e[j], xyz[j]);
      e[j + 3] = std::min(e[j + 3], xyz[j]);
    }
  }
}

// One pass over the entities read, in the current output area, or while
// the export writes referenced drawings, their walk into the block.
void drawRead(const Drawing_Mark_Record& mark, int& interrupt) {
  int firsts[yv::kClassCount];
  for (int c = 1; c <= yv::kClassCount; ++c) firsts[c - 1] = Drawing_Counts.first(c);
  for (int c = 1; c <= yv::kClassCount; ++c) Drawing_Counts.first(c) = mark.highest[c] + 1;
  if (Dxf_Exchange_State.referenceWalk != 0) {
    // The export's reference pass writes the drawing into its block.
    Export_Reference_Block();
  } else {
    Pen_Order_Marks_Record& marks = Pen_Order_Marks();
    const int singlePen = marks.singlePen;
    marks.singlePen = -1;  // every pen in the one pass
    int penStarted = 0;
    Draw_Entity_Pass(1, marks, interrupt, penStarted);
    marks.singlePen = singlePen;
  }
  for (int c = 1; c <= yv::kClassCount; ++c) Drawing_Counts.first(c) = firsts[c - 1];
}

// The chain nodes in use before the read. The chains of the points read
// use only nodes taken after it, and nothing else takes nodes meanwhile:
// once the entities read are removed their nodes are free again, and
// taking them back keeps every redraw that reads from growing the bands.
struct Chain_Nodes_In_Use {
  int next = Chains.nextNode;
  int bandHighest[8];
  Chain_Nodes_In_Use() { std::copy_n(Chains.bandHighest, 8, bandHighest); }
  void giveBack() const {
    Chains.nextNode = next;
    std::copy_n(bandHighest, 8, Chains.bandHighest);
    yv::paged::storesChanged();
  }
};

void removeRead(const Drawing_Mark_Record& mark, const Chain_Nodes_In_Use& nodes) {
  // A facet pass keeps the vertex ids of the instance's points unique
  // although the next instance reuses their numbers.
  const int points = Drawing_Counts.highest(yv::kPointClass) - mark.highest[yv::kPointClass];
  if (points > 0) Add_Model_Point_Offset(points);
  Remove_Entities_Since_Mark(mark);
  nodes.giveBack();
}

}  // namespace

namespace yv::load {

bool facetsOfInstance() {
  return Facet_Pass_State.running != 0 && Facet_Collection.extractingEdges == 0;
}

bool readReferenceChain(double& sx, double& sy, double& sz, double& ox, double& oy, double& oz,
                        double& a1, double& a2, double& a3) {
  Set_Store_Word_Pos(kReadStart);
  int mode = yv::merge::kQuiet, recordFlag = yv::loaded::kReferenceLoad;
  int skipDimensions = 0, penMap = 0, keepColours = 0;
  double factor = 1.0;
  Merge_Drawing_File(mode, recordFlag, sx, sy, sz, ox, oy, oz, a1, a2, a3, factor, skipDimensions,
                     penMap, keepColours);
  return recordFlag != yv::merge::kFailed;
}

void readReferenceDrawing(int selection, int& status, double& sx, double& sy, double& sz,
                          double& ox, double& oy, double& oz, double& a1, double& a2, double& a3) {
  status = kNotLoaded;
  Drawing_Mark_Record mark;
  Set_Drawing_Mark(mark);
  const Chain_Nodes_In_Use nodes;
  const bool fromStore = yv::store::storeOpen();
  bool read = false;
  if (fromStore) {
    read = readReferenceChain(sx, sy, sz, ox, oy, oz, a1, a2, a3);
    Close_Store(0);
  } else {
    read = readPartFileOnUnit(sx, sy, sz, ox, oy, oz, a1, a2, a3);
    Close_Unit(yv::store::kUnit);
  }
  if (!read) {
    removeRead(mark, nodes);
    return;
  }
  // The load is complete: a drawing that a motion record shows along a
  // line is placed there before it is drawn.
  Motion_Load_Hook();
  Apply_Line_Placement(mark.highest[yv::kPointClass] + 1);
  int interrupt = 0;
  if (yv::load::facetsOfInstance()) {
    // A facet pass takes the content's faces; its edges come with the
    // drawing of the symbols that the edge extraction does.
    Extract_Plane_Facets(mark.highest[yv::kPlaneClass] + 1, interrupt);
  } else {
    // Read unplaced for a model file's group, the content would give the
    // symbol extents in its own coordinates: they are kept as they were.
    if (Model_Output_State.active == 0) noteExtents(mark);
    drawRead(mark, interrupt);
  }
  if (interrupt != 0) Instance_Draw_State.interrupt = interrupt;
  if (selection != kKeepEntities) removeRead(mark, nodes);
  status = kLoaded;
}

}  // namespace yv::load
