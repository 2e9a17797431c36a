// The facet pass behind the shaded view and the model files of the viewer:
// options and lights, the extraction of every facet into a record stream,
// then the binary model file as it stands, or the stream read back to be
// transcribed into the text model and shaded into the z-buffer.
#include "solids/facet_pass.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/engine_reset.h"
#include "base/units.h"
#include "console/output_areas.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/extents.h"
#include "display/display_state.h"
#include "display/viewport_layout.h"
#include "geometry/clocks.h"
#include "geometry/transforms.h"
#include "geometry/view_extents.h"
#include "geometry/view_projection.h"
#include "geometry/zbuffer.h"
#include "graphics/output_facts.h"
#include "graphics/print_framing.h"
#include "graphics/view_window.h"
#include "graphics/world_coordinates.h"
#include "gui/status_panes.h"
#include "shell/cursor_services.h"
#include "solids/facet_cache.h"
#include "solids/facet_extraction.h"
#include "solids/facet_pass_steps.h"
#include "solids/facet_shading.h"
#include "solids/facet_stores.h"
#include "solids/facet_switches.h"
#include "solids/model_output.h"
#include "solids/model_output_3d.h"
#include "solids/model_writers.h"
#include "solids/shading_lights.h"

namespace {
namespace sh = yv::shading;

constexpr int kNoDialog = -2, kStaleAndDialog = -3;
constexpr int kPrintingMessage = 3495, kEnlargementQuestion = 3496;
constexpr int kFacetsMessage = 917, kFacetsAndCountMessage = 918;
constexpr int kColoursMessage = 162, kNoMemoryMessage = 2382, kRunTimeMessage = 209;
constexpr int kZBufferSpare = 256;
constexpr double kNoEye = 1e6, kFlatDepthRange = 100;
// Single-precision constants of the shading set-up, widened.
constexpr double kEdgeLiftShare = static_cast<double>(0.003f);
constexpr double kFrontLength = 6.015790870191911;  // |4 (0,0,-1) + 2 u1 + u2|
constexpr double kGamma = static_cast<double>(2.2f);
constexpr double kTwoDimensional = -1e19;  // the point form's 2D marker
constexpr int kItemOverDrawing = 9, kItemZOption = 10;

// The window of the current view kept across the pass.
struct Saved_View_Window_Record {
  double values[4] = {0, 0, 0, 0};
};
YV_ENGINE_RECORD(Saved_View_Window_Record, Saved_View_Window);

struct Pass_Run {
  int optionCode = 0, countWord = 0;
  double item[sh::kItems + 1] = {};
  bool collecting = false;  // Model_Output_Active clear: only the facet stores
  bool printing = false;
  int factor = 1;
  int savedArea = 0, savedMode3D = 0, savedRecording = 0;
  int width = 0, height = 0;
  std::int64_t start = 0;
  double extractionTime = 0;
  bool percentBar = false, zbuffer = false;
  int facets = 0;
  Facet_Shading_Setup shading;
  Collected_Lights lights;
};

double seconds(std::int64_t since) { return static_cast<double>(Clock_Hundredths() - since) / 100; }

// Steps 2 to 4: what the pass changes and gives back, the printer's factor.
bool begin(Pass_Run& r) {
  Save_View_Window(1);
  r.savedMode3D = View3D_State.currentMode;
  r.savedArea = Get_Output_Area();
  Get_View_Rect(r.width, r.height);
  Facet_Pass_State.running = 1;
  r.printing = Printer_Is_Output() != 0;
  if (r.printing) {
    Show_Message(kPrintingMessage);
    int answer = 2, status = 0;
    Ask_Int(kEnlargementQuestion, 2, answer, 1, 20, status);
    if (status != 0) return false;
    r.factor = std::clamp(answer, 1, 20);
  }
  r.savedRecording = Display_State.recording;
  Display_State.recording = 0;
  std::copy(std::begin(Shading_Options.item), std::end(Shading_Options.item), r.item);
  return true;
}

// Step 5: the options and the lights, unless the caller or the printer
// leaves them out; false when the user cancelled.
bool askOptions(Pass_Run& r) {
  if (r.optionCode == kNoDialog || r.printing || r.collecting) return true;
  if (r.optionCode == kStaleAndDialog) Mark_3D_Facets_Stale();
  if (!Ask_Shading_Options(r.item)) return false;
  std::copy(std::begin(r.item), std::end(r.item), Shading_Options.item);
  if (r.item[sh::kAskLights] != 0 && !Ask_Shading_Lights()) return false;
  return true;
}

// Step 7: bars, the wait cursor, the clock and the reset of the facets. A
// pass for the facet stores creates them after the reset, which frees them.
void startExtraction(Pass_Run& r) {
  if (!r.collecting) {
    int on = 1;
    yvStatusProgressMode(on);
    r.percentBar = true;
  }
  Set_Wait_Cursor(1);
  r.start = Clock_Hundredths();
  Reset_3D_Facet_Cache();
  if (r.collecting) {
    int status = 0;
    Create_Facet_Stores(status);
  }
  // The per-point normal sums exist while smoothing is on (and for the
  // model export, which writes the normals).
  if (r.collecting || r.item[sh::kSmoothing] != 0) {
    int status = 0;
    Recreate_Store(Point_Normal_Sums.sums, yv::kRec32Bytes, yv::kRec32PerPage, status);
  } else {
    Free_Store(Point_Normal_Sums.sums);
  }
  Close_Unit(yv::model::kRecordUnit);
}

// Steps 10 to 13: every facet of the drawing; false when interrupted.
bool extract() {
  Facet_Count = 1;              // counted by the model writers
  Facet_Stores.facetCount = 1;  // counted by the collection into the stores
  std::fill(std::begin(Facet_Pass_State.usedPen), std::end(Facet_Pass_State.usedPen), 0);
  std::fill(std::begin(Facet_Pass_State.slotRow), std::end(Facet_Pass_State.slotRow), 0);
  Facet_Pass_State.usedPens = 0;
  Facet_Collection.depthFirstTime = 1;
  Facet_Collection.mode = yv::facets::kCollectFacets;
  Facet_Collection.view3DMode = View3D_State.currentMode;
  Facet_Collection.pointOffset = 0;
  int interrupted = 0;
  Extract_Plane_Facets(1, interrupted);
  if (interrupted != 0) return false;
  Extract_Reference_Symbol_Facets(interrupted);
  if (interrupted != 0) return false;
  Extract_Line_Edges(1);
  Facet_Collection.pointOffset = 0;
  return true;
}

// Step 14: each used colour row gets the next slot.
void assignSlots(Pass_Run& r) {
  int slot = 0;
  for (int row = 1; row <= 64; ++row) {
    if (Facet_Pass_State.usedPen[row] == 0) continue;
    Facet_Pass_State.usedPen[row] = ++slot;
    Facet_Pass_State.slotRow[slot] = row;
  }
  Facet_Pass_State.usedPens = slot;
  r.facets = (r.collecting ? Facet_Stores.facetCount : Facet_Count) - 1;
}

// Steps 16 to 18, for the screen and the printer only: the files need no
// picture. False when the z-buffer could not be had.
bool setUpPicture(Pass_Run& r, int& status) {
  const int colours = std::max(Facet_Pass_State.usedPens, 1);
  const int shades = Setup_Shade_Palette(1, colours);
  Show_Message_Two_Ints(kColoursMessage, colours, shades);
  double eye = View3D_State.currentEyeDistance;
  if (eye == 0) eye = kNoEye;
  for (;;) {
    int code = 0;
    Alloc_ZBuffer(kZBufferSpare, shades, 0, 0, r.height * r.factor, r.width * r.factor - 1,
                  r.item[sh::kNearValue], r.item[sh::kFarValue], eye, code,
                  static_cast<int>(r.item[kItemZOption]), View3D_State.perspective);
    if (code == yv::zbuffer::kStatusReady) break;
    if (r.printing && r.factor != 1) {
      r.factor = 1;
      continue;
    }
    if (r.printing) {
      end_print_output();
      r.printing = false;  // ended once
    }
    Show_Message_Int(kNoMemoryMessage, code);
    status = 1;
    return false;
  }
  r.zbuffer = true;
  double box[6], view[6];
  yv::getModelExtents(box);
  View_Box_Extents_3D(box, view);
  double range = view[4] - view[5];
  if (range == 0) range = kFlatDepthRange;
  r.shading.edgeLift = kEdgeLiftShare * range;
  r.lights = Collect_Shading_Lights();
  Set_Shading(r.item[2], r.item[3], view[4], view[5], (view[0] + view[1]) / 2,
              (view[2] + view[3]) / 2, 0, r.lights.count, r.lights.intensity, r.lights.x,
              r.lights.y, r.lights.z, kFrontLength, kGamma, r.item[4]);
  r.shading.eyeDistance = eye;
  r.shading.mode3D = r.savedMode3D;
  r.shading.factor = r.factor;
  r.shading.culling = static_cast<int>(r.item[sh::kCulling]);
  r.shading.vertexNormals = static_cast<int>(r.item[sh::kVertexNormals]);
  r.shading.smoothing = static_cast<int>(r.item[sh::kSmoothing]);
  return true;
}

// Step 20: the stream read back group by group; each record goes to the
// text model in text mode, each facet into the z-buffer on the screen.
void readBack(Pass_Run& r) {
  Rewind_Unit(yv::model::kRecordUnit);
  Shading_Normal_Origin(r.shading.normalOrigin);
  r.extractionTime = seconds(r.start);
  Model_Output_State.active = 0;
  const int textUnit = Model_File_Mode == yv::kTextModelFile ? yv::model::kTextUnit : 0;
  const bool shade = Model_File_Mode == 0 && r.zbuffer;
  int done = 0;
  Model_Group g;
  while (Read_Model_Group(yv::model::kRecordUnit, g, textUnit)) {
    if (g.mark) {
      Facet_Pass_Group_Mark(g);
      Shading_Normal_Origin(r.shading.normalOrigin);
      continue;
    }
    if (!shade) continue;
    if (Shade_Model_Facet(g, r.shading) == sh::Facet_Shade::Culled) continue;
    done = std::min(done + 1, r.facets);
    if (r.percentBar) {
      int from = 0, to = 100, total = std::max(r.facets, 1);
      yvStatusProgress(from, to, done, total);
    }
  }
}

// Step 21: the picture on the screen or the printer page.
void present(Pass_Run& r) {
  if (Model_File_Mode != 0 || !r.zbuffer) return;
  const bool over = r.item[kItemOverDrawing] != 0;
  if (r.printing) {
    int status = 0;
    begin_print_output(status);
    if (status == 0) {
      Print_ZBuffer_Image(1);
      if (over) Facet_Pass_Draw_Over();
    }
  } else if (!over && Viewport_Layout.count <= 1) {
    Show_ZBuffer_Image();
    Facet_Pass_Flush();
  } else {
    Facet_Pass_Offscreen_Picture(over, r.savedArea);
  }
  Facet_Pass_Restore_Attributes();
}

// Steps 22 and 23: whatever was reached, everything is given back.
void finish(Pass_Run& r) {
  Free_ZBuffer();
  if (!r.collecting) {
    Show_Message_Point(kRunTimeMessage, r.extractionTime, seconds(r.start), kTwoDimensional);
    if (r.printing) end_print_output();
    Facet_Pass_Flush();
    Setup_Shade_Palette(0, 0);
  }
  if (r.percentBar) {
    int off = 0;
    yvStatusProgressMode(off);
  }
  Set_Wait_Cursor(0);
  Facet_Pass_End_Files(r.facets);
  Facet_Pass_State.running = 0;
  Facet_Collection.pointOffset = 0;
  Display_State.recording = r.savedRecording;
  View3D_State.currentMode = r.savedMode3D;
  Save_View_Window(0);
  Model_Output_State.active = 0;
  Facet_Count = r.facets;
}

void run(Pass_Run& r, int& status) {
  if (!begin(r) || !askOptions(r)) return;
  startExtraction(r);
  if (!r.collecting && !Facet_Pass_Open_Files()) return;
  // A model file that cannot be written ends the run (its message shown).
  if (Model_Writer_State.failed != 0) return;
  const bool whole = extract();
  if (!whole || Model_Writer_State.failed != 0) return;
  assignSlots(r);
  if (r.countWord == 0)
    Show_Message_Int(kFacetsMessage, r.facets);
  else
    Show_Message_Two_Ints(kFacetsAndCountMessage, r.facets, r.countWord);
  if (r.facets < 1) status = -1;
  if (r.collecting) return;
  if (Model_File_Mode == 0 && !setUpPicture(r, status)) return;
  View3D_State.currentMode = r.savedMode3D;
  Save_View_Window(0);
  if (Model_File_Mode == yv::kBinaryModelFile) {
    Model_Output_State.active = 0;
    Write_Texture_Table_Binary();
    Close_Unit(yv::model::kRecordUnit);
    return;
  }
  readBack(r);
  present(r);
}
}  // namespace

void Facet_Model_Pass(int optionCode, int countWord, int& status) {
  status = 0;
  if (Prompt_Line_State.importRunning == 1 && Printer_Is_Output() == 0) return;
  Pass_Run r;
  r.optionCode = optionCode;
  r.countWord = countWord;
  r.collecting = Model_Output_State.active == 0;
  run(r, status);
  finish(r);
}

int Get_Model_File_Mode() { return Model_File_Mode; }

void Save_View_Window(int mode) {
  double* v = Saved_View_Window.values;
  if (mode == 1) {
    v[0] = View_Window_State.worldXMin;
    v[1] = View_Window_State.worldXMax;
    v[2] = View_Window_State.worldYMin;
    v[3] = View_Window_State.worldYMax;
  } else {
    View_Window_State.worldXMin = v[0];
    View_Window_State.worldXMax = v[1];
    View_Window_State.worldYMin = v[2];
    View_Window_State.worldYMax = v[3];
  }
}
