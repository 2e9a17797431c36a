#include "files/sub_drawing_entry.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "attributes/session_flags.h"
#include "base/fixed_text.h"
#include "console/drawing_settings.h"
#include "console/macro_state.h"
#include "database/clear_drawing.h"
#include "database/numbering.h"
#include "database/pen_maps.h"
#include "database/pens.h"
#include "console/drawing_counts.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/store_chain.h"
#include "database/store_directory.h"
#include "database/store_entry_open.h"
#include "database/store_file.h"
#include "database/store_open.h"
#include "database/sub_drawing_table.h"
#include "display/draw_switches.h"
#include "display/regeneration.h"
#include "display/stored_views.h"
#include "display/view_history.h"
#include "files/composed_drawing.h"
#include "files/loaded_settings.h"
#include "files/sheet_window.h"
#include "files/whole_drawing.h"
#include "geometry/drawing_scale.h"
#include "geometry/view_projection.h"
#include "graphics/interrupt_polling.h"
#include "graphics/kernel_aliases.h"
#include "graphics/pen_attributes.h"
#include "graphics/print_framing.h"
#include "graphics/world_coordinates.h"
#include "output/output_pass.h"
#include "output/print_output.h"
#include "output/print_view.h"
#include "symbols/merge_drawing.h"
#include "symbols/symbol_options.h"

namespace {

using namespace yv::composition;

constexpr int kOwnFrame = -1;       // placed by its own frame, without the window offset
constexpr int kPlainPlacement = 0;  // placed through the view: the offset in view coordinates
constexpr int kEmptyQuietly = -1;
constexpr int kScreenStyleFactor = 4;
constexpr double kToleranceFactor = 0.001;
constexpr int kFirstClass = 1, kLastClass = 7;
// {x max, x min, y max, y min} of the loaded settings' sheet box.
constexpr int kXMin = 1, kYMin = 3;

bool printing() { return Print_View_Common.printerOutput != 0; }

bool interrupted() { return yv::macroWord(yv::kMacroInterruptLatch) != 0; }

// What the drawing had before the call and gets back on every way out: the
// file-name field switch, the pen map, the scales, the pen width factor
// and the line-type phase; the database is emptied and the store closed.
class Drawing_Kept {
 public:
  Drawing_Kept()
      : fileNameField_(Session_Flags.fileNameField),
        scales_(Drawing_Scale_Common),
        phase_(Get_Pattern_Phase()) {
    for (int p = 0; p < yv::pens::kPens; ++p) penMap_[p] = Pen_Tables.penMap[p];
    Session_Flags.fileNameField = 1;
  }
  Drawing_Kept(const Drawing_Kept&) = delete;
  Drawing_Kept& operator=(const Drawing_Kept&) = delete;
  ~Drawing_Kept() {
    if (loaded_) {
      Close_Store(0);
      Clear_Drawing(kEmptyQuietly);
    }
    for (int p = 0; p < yv::pens::kPens; ++p) Pen_Tables.penMap[p] = penMap_[p];
    Drawing_Scale_Common = scales_;
    Output_Width_Scale = 1.0;
    Scale_Line_Styles(scales_.baseScale);
    Set_Pattern_Phase(phase_);
    Session_Flags.fileNameField = fileNameField_;
  }
  // From here on the database holds (part of) the sub-drawing.
  void loading() { loaded_ = true; }

 private:
  int fileNameField_;
  Drawing_Scale_Common_Record scales_;
  double phase_;
  int penMap_[yv::pens::kPens];
  bool loaded_ = false;
};

// A store keeps the blanks inside a name as "_": GROUND FLOOR is stored as
// GROUND_FLOOR.
std::string storedName(const std::string& name) {
  std::string n(yv::usedText(name));
  for (char& c : n)
    if (c == ' ') c = '_';
  return n;
}

// Opens the placement's store at its sub-drawing, found by name; non-zero
// when the store may not be opened, or it or the sub-drawing is not there.
int openPlacement(const Sub_Drawing_Placement& p) {
  if (!placementMayOpen(p)) return yv::sub_drawing::kNotAllowed;
  const std::string path = placementStorePath(p);
  int status = 0;
  if (!yv::store::storeOpen() || yv::store::currentStorePath() != yv::usedText(path)) {
    Store_File_State.writeIntent = 0;
    Open_Store(yv::fixedField(yv::usedText(path), kPathChars), 1, status);
    if (status != 0) return status;
  }
  int entry = -1;
  Find_Entry_By_Name(entry, storedName(p.name));
  if (entry < 1) {
    Close_Store(0);
    return yv::sub_drawing::kNoSuchPlacement;
  }
  Open_Store_Entry(path, entry, status);
  return status;
}

// Reads the opened sub-drawing into the empty database: unit scales, no
// offset or turn; the y and scale flags of the placement go to the merge as
// its two option words. The sub-drawing's own scale, or 0 when the read
// failed.
double mergeSubDrawing(bool yFlag, bool scaleFlag) {
  Set_Store_Word_Pos(yv::store::kReadStart);
  int mode = yv::merge::kQuiet, recordFlag = 0, option1 = yFlag ? 1 : 0,
      option2 = scaleFlag ? 1 : 0, penMap = 0;
  double sx = 1.0, sy = 1.0, sz = 1.0, dx = 0, dy = 0, dz = 0, a1 = 0, a2 = 0, a3 = 0;
  double factor = 1.0;
  Merge_Drawing_File(mode, recordFlag, sx, sy, sz, dx, dy, dz, a1, a2, a3, factor, option1, penMap,
                     option2);
  if (recordFlag == yv::merge::kFailed) return 0.0;
  // The read takes the sub-drawing's scale over as the drawing's.
  return Drawing_Scale_Common.drawingScale;
}

struct Sheet_Scales {
  double f;  // drawing units of the sub-drawing per sheet unit
  double b;  // its base scale against its own scale
};

// The sub-drawing's scales on the sheet, for the screen or the print page;
// non-zero when the print page could not be begun.
int setScales(double entryScale, double own, double ux, Sheet_Scales& s) {
  Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  const double base = d.baseScale > 0 ? d.baseScale : own;
  s.f = entryScale / own;
  s.b = base / own;
  Output_Width_Scale = s.b / s.f;
  Scale_Symbol_Sizes(entryScale / base);
  d.baseScale = s.b;
  if (printing()) {
    Scale_Line_Styles(-s.b);
    int status = 0;
    begin_print_output(status);
    if (status != 0) return status;
    Print_Pen_Widths();
  } else {
    Scale_Line_Styles(-s.b * ux * kScreenStyleFactor);
  }
  d.displaySize = s.f;
  d.twiceDisplaySize = 2.0 * s.f;
  d.coincidenceTolerance = s.f * kToleranceFactor;
  return 0;
}

// The placement's own pen map in force instead of the drawing's.
void takeOwnPens(int k) {
  int map[yv::pen_maps::kPens];
  Get_Sub_Drawing_Pen_Map(k, map);
  for (int p = 0; p < yv::pens::kPens; ++p) Pen_Tables.penMap[p] = map[p];
}

// The frame state reported by the placement: a frame applied means the
// drawing was moved onto its frame and everything in it is drawn.
void cullAfterPlacement(int frameState) {
  if (frameState != 0)
    Set_Culling_Mode(0, 0, 0);
  else
    Set_Culling_Mode(1, 1, 1);
}

void takeStoredView(int view) {
  Hold_View_State(1);
  Set_View_From_Stored(view);
}

// Places the sub-drawing on the sheet: the device origin of its placement
// from the sheet's origin, its x and y on the sheet and the window offset.
void place(const Sub_Drawing_Placement& p, int code, int view, bool offset, const Sheet_Scales& s,
           int x0, int y0, double ux, double uy) {
  const Drawing_Settings_Common& loaded = Drawing_Settings;
  double dx = 0, dy = 0;
  if (offset) {
    dx = (loaded.r[yv::settings::kRealSheetBox + kXMin] - loaded.origin[0]) / s.f;
    dy = (loaded.r[yv::settings::kRealSheetBox + kYMin] - loaded.origin[1]) / s.f;
  }
  const double x = std::fabs(p.values[kOffsetX]), y = std::fabs(p.values[kOffsetY]);
  int answer = code, state = 0;
  if (code != kPlainPlacement) {
    const double X = x0 + (x - dx) / ux, Y = y0 + (y - dy) / uy;
    Set_Pattern_Phase(s.b);
    Set_View_Scale(X, Y, ux, s.f);
    Reposition_Drawing(yv::reposition::kSubDrawingByView, answer, state);
    if (view != 0) takeStoredView(view);
  } else {
    if (view != 0) takeStoredView(view);
    double z = 0;
    View_Transform_Point(dx, dy, z);
    const double X = x0 + (x - dx) / ux, Y = y0 + (y - dy) / uy;
    Set_Pattern_Phase(s.b);
    Set_View_Scale(X, Y, ux, s.f);
    Reposition_Drawing(yv::reposition::kSubDrawing, answer, state);
  }
  cullAfterPlacement(state);
}

// Steps from the read to the drawing; status non-zero on a failure.
int drawPlacement(int k, int x0, int y0, double ux, double uy, Drawing_Kept& kept) {
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  Clear_Drawing(kEmptyQuietly);
  Sub_Drawing_Table.workingName = placementName(p);
  int status = openPlacement(p);
  if (status != 0) return status;
  kept.loading();
  const double own =
      mergeSubDrawing(std::signbit(p.values[kOffsetY]), std::signbit(p.values[kScale]));
  if (!(own > 0)) return yv::sub_drawing::kNoSuchPlacement;
  Sheet_Scales s{};
  status = setScales(std::fabs(p.values[kScale]), own, ux, s);
  if (status != 0) return status;
  int code = p.placementCode;
  if (code > kOwnPensAbove) {
    code -= kOwnPensFlag;
    takeOwnPens(k);
  }
  const bool offset = code != kOwnFrame;
  Project_Sheet_Window();
  const int view = p.viewCode;
  if (view != 0) {
    // The read took the sub-drawing's stored views over.
    if (view < 1 || view > yv::kStoredViewSlots ||
        !yv::storedViewNamed(Stored_View_Table.slots[view]))
      return yv::sub_drawing::kNoStoredView;
    Use_Stored_View_Frame(view);
  }
  place(p, code, view, offset, s, x0, y0, ux, uy);
  if (printing()) Print_View_Common.currentEntry = k;
  Regenerate_Display(-1);
  if (printing()) {
    int answer = 0, state = 0;
    Reposition_Drawing(yv::reposition::kOutlineOnly, answer, state);
  }
  if (view != 0) Hold_View_State(0);
  Set_Culling_Mode(0, 0, 0);
  if (!interrupted())
    for (int c = kFirstClass; c <= kLastClass; ++c) Show_Class_Usage(c, 0);
  return 0;
}

}  // namespace

void Draw_Sub_Drawing_Entry(int entry, int x0, int y0, double ux, double uy, int& status) {
  status = 0;
  const int k = std::abs(entry);
  if (printing()) Print_View_Common.currentEntry = k;
  if (k < 1 || k > Sub_Drawing_Table.count || k > kSlots) {
    status = yv::sub_drawing::kNoSuchPlacement;
    return;
  }
  // An inactive placement is passed over.
  if (std::signbit(Sub_Drawing_Table.placements[k].values[kOffsetX])) return;
  Drawing_Kept kept;
  status = drawPlacement(k, x0, y0, ux, uy, kept);
}

void yv::sub_drawing::readPlacementExtent(int k, Placement_Extent& extent, int& status) {
  extent = Placement_Extent{};
  status = kNoSuchPlacement;
  if (k < 1 || k > Sub_Drawing_Table.count || k > kSlots) return;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  Drawing_Kept kept;
  Clear_Drawing(kEmptyQuietly);
  status = openPlacement(p);
  if (status != 0) return;
  kept.loading();
  const double own =
      mergeSubDrawing(std::signbit(p.values[kOffsetY]), std::signbit(p.values[kScale]));
  if (!(own > 0)) {
    status = kNoSuchPlacement;
    return;
  }
  // The extents of what was read: its points, all of them live after the
  // merge (a drawing saved without limits keeps no extents of its own).
  const int points = Drawing_Counts.highest(yv::kPointClass);
  double* e = extent.extents;
  for (int n = 1; n <= points; ++n) {
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(n, x, y, z);
    if (n == 1 || x > e[0]) e[0] = x;
    if (n == 1 || x < e[1]) e[1] = x;
    if (n == 1 || y > e[2]) e[2] = y;
    if (n == 1 || y < e[3]) e[3] = y;
  }
  const Drawing_Settings_Common& loaded = Drawing_Settings;
  for (int i = 0; i < 4; ++i) extent.sheetBox[i] = loaded.r[yv::settings::kRealSheetBox + i];
  extent.origin[0] = loaded.origin[0];
  extent.origin[1] = loaded.origin[1];
  extent.ownScale = own;
  status = 0;
}

void yv::sub_drawing::readPlacementAlone(int k, double& ownScale, int& status) {
  ownScale = 0.0;
  status = kNoSuchPlacement;
  if (k < 1 || k > Sub_Drawing_Table.count || k > kSlots) return;
  Sub_Drawing_Placement& p = Sub_Drawing_Table.placements[k];
  Clear_Drawing(kEmptyQuietly);
  status = openPlacement(p);
  if (status != 0) return;
  ownScale = mergeSubDrawing(std::signbit(p.values[kOffsetY]), std::signbit(p.values[kScale]));
  Close_Store(0);
  status = ownScale > 0 ? 0 : kNoSuchPlacement;
}
