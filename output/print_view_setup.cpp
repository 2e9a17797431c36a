// The printed page's view: the engine's view transform mapped onto the
// printer page for the range printed, and the screen view given back.
#include "base/engine_reset.h"
#include "graphics/print_view_sources.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "output/output_pass.h"
#include "output/print_job.h"
#include "output/print_page_view.h"
#include "output/print_view.h"
#include "output/print_job_state.h"

YV_ENGINE_RECORD(Print_Page_View_Record, Print_Page_View);

namespace {

using namespace yv::print_view;

View_Input viewInput() {
  const Print_Page_View_Record& v = Print_Page_View;
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  Print_View_Sources src;
  Gather_Print_View_Sources(v.currentSubDrawing, src);
  View_Input in;
  in.fitToPage = s.fitToPage;
  in.printScale = s.printScale;
  in.printArea = v.printArea;
  in.range = v.printRange;
  if (v.printArea == kAreaScreen) in.range = kRangeScreen;
  if (v.printArea == kAreaWholeDrawing) in.range = kRangeSubDrawing;
  const double* corners = in.range == kRangeScreen   ? src.screen
                          : in.range == kRangeWindow ? v.printWindow
                                                     : src.extents;
  in.x0 = corners[0];
  in.y0 = corners[1];
  in.x1 = corners[2];
  in.y1 = corners[3];
  in.baseScale = src.baseScale;
  in.extentsX = src.extents[0];
  in.extentsY = src.extents[1];
  in.sheet.width = src.sheetWidth;
  in.sheet.height = src.sheetHeight;
  in.sheet.subScale = src.subScale;
  in.sheet.unitFactor = src.unitFactor;
  in.sheet.positionX = src.subX;
  in.sheet.positionY = src.subY;
  in.page = v.page;
  return in;
}

// The page is mapped for the metrics of the printer the job opened (kept as
// they are while no job has any).
void takeJobMetrics(Page_Metrics& page) {
  const Print_Job_State_Record& s = Print_Job_State;
  if (s.pageWidth <= 0 || s.pageHeight <= 0) return;
  page.dpiX = s.dpiX;
  page.dpiY = s.dpiY;
  page.width = s.pageWidth;
  page.height = s.pageHeight;
  page.physicalWidth = s.physicalWidth;
  page.physicalHeight = s.physicalHeight;
  page.offsetX = s.offsetX;
  page.offsetY = s.offsetY;
}

// The screen range draws without the window tests; a sub-drawing also
// draws all of itself. The switches as they were come back with the view.
void setCulling(int range) {
  if (range == kRangeWindow) return;
  Print_Page_View_Record& v = Print_Page_View;
  int noCulling = 0, drawAll = 0;
  Get_Print_Culling(noCulling, drawAll);
  if (v.savedNoCulling < 0) {
    v.savedNoCulling = noCulling;
    v.savedDrawAll = drawAll;
  }
  Set_Print_Culling(1, range == kRangeSubDrawing ? 1 : drawAll);
}

// The range's corners are read with the screen's own view in place (the
// screen range turns the drawing window's corners into world points).
View_Input screenViewInput() {
  const Print_Page_View_Record& v = Print_Page_View;
  if (v.viewSaved == 0) return viewInput();
  View_Transform_Record& t = View_Transform;
  const View_Transform_Record mapped = t;
  t.xScale = v.savedXScale;
  t.yScale = v.savedYScale;
  t.xOrigin = v.savedXOrigin;
  t.yOrigin = v.savedYOrigin;
  const View_Input in = viewInput();
  t = mapped;
  return in;
}

void restoreCulling() {
  Print_Page_View_Record& v = Print_Page_View;
  if (v.savedNoCulling < 0) return;
  Set_Print_Culling(v.savedNoCulling, v.savedDrawAll);
  v.savedNoCulling = v.savedDrawAll = -1;
}

}  // namespace

void Print_Set_View(int& keep) {
  Print_Page_View_Record& v = Print_Page_View;
  View_Transform_Record& t = View_Transform;
  takeJobMetrics(v.page);
  // The screen view is saved whenever no copy is held: a later mapping of
  // the same page (a changed view, the next sub-drawing) keeps the first
  // copy even with keep 0, and the mapping of the next page of a
  // multi-page print, made with keep 1 after the view was given back,
  // saves it again so that the end of the print still finds it.
  (void)keep;
  if (v.viewSaved == 0) {
    v.savedXScale = t.xScale;
    v.savedYScale = t.yScale;
    v.savedXOrigin = t.xOrigin;
    v.savedYOrigin = t.yOrigin;
    v.viewSaved = 1;
    v.penWidthsDone = 0;
  }
  ++v.mappings;
  const View_Input in = screenViewInput();
  if (in.printArea != kAreaComposed) setCulling(in.range);
  const View_Mapping m = mapView(in);
  Output_Width_Scale = m.outputWidthScale;
  t.xScale = m.xScale;
  t.yScale = m.yScale;
  t.xOrigin = m.xOrigin;
  t.yOrigin = m.yOrigin;
  v.clip = clipRect(m.clipX0, m.clipY0, m.clipX1, m.clipY1);
  Clip_Conditions c;
  c.fitToPage = Print_Plot_Settings.fitToPage;
  c.previewing = Print_Job_State.previewing;
  c.blankPage = Print_Job_State.blankPage;
  c.printToFile = Print_Job_State.printToFile;
  c.range = v.printRange;
  v.region = clipRegion(v.clip, v.page.height, c);
}

void Print_Restore_View() {
  Print_Page_View_Record& v = Print_Page_View;
  ++v.restores;
  restoreCulling();
  if (v.viewSaved == 0) return;
  View_Transform_Record& t = View_Transform;
  t.xScale = v.savedXScale;
  t.yScale = v.savedYScale;
  t.xOrigin = v.savedXOrigin;
  t.yOrigin = v.savedYOrigin;
  v.viewSaved = 0;
  v.penWidthsDone = 0;
  Output_Width_Scale = 1.0;
  // The screen's clip window follows its view again.
  Compute_View_Window();
}

void Print_Window_Size(double& width, double& height) {
  windowSize(screenViewInput(), width, height);
}

void get_print_clip(int& left, int& bottom, int& width, int& height) {
  const Clip_Rect& c = Print_Page_View.clip;
  left = c.left;
  bottom = c.bottom;
  width = c.width;
  height = c.height;
}

void get_print_layout(int& left, int& bottom, int& width, int& height, int& pageWidth,
                      int& pageHeight, int& originX, int& originY) {
  const Print_Page_View_Record& v = Print_Page_View;
  get_print_clip(left, bottom, width, height);
  pageWidth = static_cast<int>(v.page.width);
  pageHeight = static_cast<int>(v.page.height);
  originX = v.originX;
  originY = v.originY;
}

void get_page_offset(double& x, double& y) {
  pageOffset(Print_Page_View.page, Print_Plot_Settings.fitToPage, x, y);
}

void set_print_mapping(int& status) {
  Print_Page_View_Record& v = Print_Page_View;
  mappingOrigin(v.page, Print_Plot_Settings.fitToPage, v.originX, v.originY);
  status = 0;
}
