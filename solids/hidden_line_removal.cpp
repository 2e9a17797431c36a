// The hidden-line view: the run that extracts the facets (or reuses the
// kept ones), sorts them in x, compares every overlapping pair, clips the
// edges and draws them, with its options, its two coordinate files and the
// volume enquiry's extraction-only form.
#include <cstdint>
#include <string>

#include "base/directories.h"
#include "base/text_case.h"
#include "base/units.h"
#include "console/option_lists.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/paged_store.h"
#include "database/unit_files.h"
#include "geometry/clocks.h"
#include "geometry/view_projection.h"
#include "geometry/view_records.h"
#include "graphics/axes_icon.h"
#include "graphics/pen_attributes.h"
#include "gui/picture_strip.h"
#include "gui/status_panes.h"
#include "solids/facet_cache.h"
#include "solids/facet_extraction.h"
#include "solids/facet_file.h"
#include "solids/facet_pass.h"
#include "solids/facet_switches.h"
#include "solids/hidden_line.h"
#include "solids/hidden_line_files.h"
#include "solids/hidden_line_view.h"
#include "solids/model_output.h"

namespace {
namespace H = yv::hidden;
constexpr int kFacetsPoints = 182, kPointsProcessed = 190, kRunTime = 209;
constexpr int kWritingLineFile = 1585, kWritingFacets1 = 1212, kWritingFacets2 = 1213;
constexpr int kWriteAllFacets = 1214;
constexpr int kXyzKind = 6, kRedrawMode = 1;

// Items 1 and 2 as the user answers them; false when cancelled.
bool askOptions(bool& lineFile) {
  int kinds[2] = {1, 1};
  int labels[2] = {H::kBackgroundItem, H::kLineFileItem};
  double values[2] = {Hidden_Line_Options.background != 0 ? 1.0 : 0.0, 0.0};
  std::string texts[2] = {"  ", "  "};
  const double ranges[4] = {};
  int result = 0;
  Option_Dialog(H::kOptionsTitle, 2, kinds, labels, values, texts, 1, ranges, result);
  if (result < 0) return false;
  Hidden_Line_Options.background = values[0] != 0.0 ? 1 : 0;
  lineFile = values[1] != 0.0;
  return true;
}

// HIDELINE.XYZ on unit 16: asked (mode 6, before overwriting) or, from a
// negated unit and kind, the given name without questions.
bool openLineFile(const std::string& name, bool ask, int& status) {
  // A blank name: the folder for writable files, where File > Open > XYZ
  // looks first.
  std::string file = !yv::trimmedRight(name).empty() ? name
                     : ask                           ? std::string("HIDELINE.XYZ")
                                                     : yv::writableDir() + "HIDELINE.XYZ";
  file.resize(256, ' ');
  int result = 0;
  if (ask) {
    Show_Message(kWritingLineFile);
    Open_Unit_File(H::kLineFileUnit, file, kXyzKind, result);
  } else {
    Open_Unit_File(-H::kLineFileUnit, file, -kXyzKind, result);
  }
  if (result != 0) {
    status = 1;
    return false;
  }
  Hidden_Line_Run.lineFile = 1;
  Write_Line_File_Head();
  return true;
}

// FACETS.XYZ on unit 4 and the question which facets it takes.
bool openFacetFile() {
  std::string file = "FACETS.XYZ";
  file.resize(256, ' ');
  int result = 0;
  Open_Unit_File(yv::facets::kFacetFileUnit, file, kXyzKind, result);
  if (result != 0) return false;
  Hidden_Line_Run.facetFileOpen = 1;
  int status = 0;
  Unit_Write_Line(yv::facets::kFacetFileUnit, "**** PLAXYZ  9999 COORDS", status);
  Open_Message_Window();
  Show_Message(kWritingFacets1);
  Show_Message(kWritingFacets2);
  const int answer = Ask_Yes_No(kWriteAllFacets, 1);
  if (answer < 0) return false;
  if (answer == 1) Facet_Collection.facetsFile = yv::facets::kFacetsFileVisible;
  return true;
}

}  // namespace

void Close_Hidden_Line_Files() {
  Hidden_Line_Run_Record& r = Hidden_Line_Run;
  if (r.facetFileOpen != 0) {
    if (Facet_Collection.facetsFile == yv::facets::kFacetsFileAll)
      r.facetFileCount = Facet_Stores.facetCount - 1;
    Write_Facet_File_End(r.facetFileCount);
    int result = 0;
    Close_Unit_File(yv::facets::kFacetFileUnit, "FACETS.XYZ", result);
    r.facetFileOpen = 0;
  }
  Facet_Collection.facetsFile = 0;
  if (r.lineFile != 0) {
    Write_Line_File_End();
    int result = 0;
    Close_Unit_File(H::kLineFileUnit, "HIDELINE.XYZ", result);
    r.lineFile = 0;
  }
}

namespace {

// Steps 3b-3d: a new extraction; the facet count, 0 when none or stopped.
int extract(bool noLines, bool& interrupted) {
  int status = 0;
  Create_Facet_Stores(status);
  if (status != 0) return 0;
  Facet_Collection.depthFirstTime = 1;
  if (!noLines) Facet_Collection.mode = yv::facets::kCollectFacets;
  Facet_Collection.view3DMode = View3D_State.currentMode;
  int stop = 0;
  Hidden_Line_Switch = 1;
  Extract_Plane_Facets(1, stop);
  if (stop == 0) Extract_Reference_Symbol_Facets(stop);
  if (stop == 0 && !noLines) Extract_Line_Edges(1);
  Hidden_Line_Switch = 0;
  if (stop != 0) {
    interrupted = true;
    Free_Store(Facet_Stores.points);
    return 0;
  }
  return Facet_Stores.facetCount - 1;
}

}  // namespace

namespace {
// The percent bar at `done` of `total` between two stages.
void progress(int from, int to, int done, int total) {
  int f = from, t = to, d = done, n = total;
  yvStatusProgress(f, t, d, n);
}
}  // namespace

bool Remove_And_Draw_Facets(int n, bool removal) {
  Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  Show_Message_Two_Ints(kFacetsPoints, n, Facet_Stores.nextPoint - 1);
  progress(0, 10, 1, 1);
  Sort_Facet_Extents(n);
  progress(10, 20, 1, 1);
  Build_Hidden_Line_Blocks(n);
  progress(20, 40, 1, 1);
  b.tol = Hidden_Line_Tolerances(Facet_Stores.overall);
  progress(40, 60, 1, 1);
  int icon = yv::axes_icon::kOnlyIcon;
  Draw_Axes_Icon(icon);
  Clear_Special_Style();
  Push_View_Mode(0);
  bool whole = true;
  for (int i = 1; i <= n; ++i) {
    if (!Process_Hidden_Facet(i, removal)) {
      whole = false;
      break;
    }
    Draw_Hidden_Line_Facet(b.facetAt[static_cast<std::size_t>(i)]);
    if (i % 256 == 0) progress(60, 100, i, n);
  }
  Push_View_Mode(-1);
  Show_Message_Int(kPointsProcessed, Hidden_Line_Run.pointsDrawn);
  return whole;
}

namespace {
// Step 4: mode 1 draws the kept facets again in facet-number order.
void redrawKept() {
  Push_View_Mode(0);
  for (int k = 1; k <= Hidden_Line_Blocks.facets; ++k) Draw_Hidden_Line_Facet(k);
  Push_View_Mode(-1);
}
}  // namespace

void Hidden_Line_Removal(int mode, int noLines, const std::string& name, int& status) {
  status = 0;
  Hidden_Line_Run_Record& r = Hidden_Line_Run;
  const int saved = Hidden_Line_Options.background;
  const int m = mode >= 10 && mode < 100 ? mode % 10 : mode;
  r = Hidden_Line_Run_Record{};
  r.running = 1;
  Model_Output_State.active = 0;
  Facet_Pass_State.running = 1;
  if (m >= 0) r.displayFlag = 1;
  int bar = 1;
  yvStatusProgressMode(bar);
  std::int64_t start = 0;
  Clock_Hundredths(start);
  bool go = true;
  if (mode >= 0 && mode < 10 && noLines == 0) {
    bool lineFile = false;
    go = askOptions(lineFile);
    if (go && lineFile) go = openLineFile(std::string(), true, status);
  } else if (m >= 100) {
    Hidden_Line_Options.background = m - 100 != 0 ? 1 : 0;
    go = openLineFile(name, false, status);
  }
  Hidden_Line_Blocks_Record& b = Hidden_Line_Blocks;
  const bool kept = b.keptPoints != nullptr && b.keptPoints == Facet_Stores.points;
  // FACETS.XYZ is written while the facets are extracted: with its switch
  // on the kept facets are not reused.
  if (go && kept && m == kRedrawMode && b.removalDone != 0 && Facet_Collection.facetsFile == 0) {
    redrawKept();
  } else if (go) {
    // The kept facets are never sorted again: their extents are gone.
    Free_Hidden_Line_Blocks();
    if (Facet_Collection.facetsFile != 0) go = openFacetFile();
    if (go) {
      int stat = 0;
      Recreate_Store(Facet_Stores.extents, yv::kRec32Bytes, yv::kRec32PerPage, stat);
      bool interrupted = false;
      const int n = extract(noLines != 0, interrupted);
      if (noLines != 0) {
        // The volume enquiry wanted the extraction's sums only.
      } else if (n <= 0) {
        if (!interrupted) {
          Show_Message_Two_Ints(kFacetsPoints, 0, 0);
          Reset_3D_Facet_Cache();
        }
      } else if (Remove_And_Draw_Facets(n, m >= 0)) {
        b.removalDone = m >= 0 ? 1 : 0;
        b.keptPoints = Facet_Stores.points;
      } else {
        Free_Store(Facet_Stores.points);  // interrupted: the next run extracts again
        Free_Hidden_Line_Blocks();
      }
    }
  }
  std::int64_t end = 0;
  Clock_Hundredths(end);
  Show_Message_Int(kRunTime, static_cast<int>((end - start) / 100));
  Close_Hidden_Line_Files();
  Free_Store(Facet_Stores.centres);
  Free_Store(Facet_Stores.extents);
  Facet_Pass_State.running = 0;
  r.displayFlag = 0;
  r.running = 0;
  yv::facetCacheStale() = 0;
  if (m >= 100) Hidden_Line_Options.background = saved;
  // The picture stays up with the strip across the window until its OK.
  if (go && mode >= 0 && mode < 10 && noLines == 0) yvWindowStrip();
  bar = 0;
  yvStatusProgressMode(bar);
  Set_Special_Style(H::kSpecialStyleEnd);
}
