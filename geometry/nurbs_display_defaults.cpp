// The program-wide display densities of B-spline surfaces and curves that
// have none of their own: the two dialogs of the Options menu.
#include <string>

#include "geometry/nurbs_command_support.h"
#include "geometry/nurbs_commands.h"
#include "geometry/nurbs_records.h"
#include "gui/dlg_table.h"
#include "gui/dlg_values.h"
#include "gui/dlg_widgets.h"

namespace {

using namespace yv::nurbs;
using yv::nurbs_edit::kGoOn;
using yv::nurbs_edit::runNurbsDialog;

// Sizes of the controls in dialog units.
constexpr int kButtonW = 40, kButtonH = 14, kEditW = 47, kEditH = 12, kLabelH = 8;
constexpr int kLabelAuto = -1;
// The same range that the drawing code holds grid densities to; kRange shows it to the user and
// has to change with it.
constexpr int kMinDensity = 2, kMaxDensity = 100;
constexpr const char* kRange = "(2-100)";

// Changes the text of the field only; the settings are not touched.
void setNumber(int row, int id, int value) { dlgSetText(row, id, std::to_string(value).c_str()); }

}  // namespace

// Edits the four global densities. Surfaces without densities of their own look these up whenever
// they are drawn or shaded, so an accepted change reaches them at the next drawing. Returns 1 when
// stored, 0 when cancelled or when no dialog could be made.
int Nurbs_Surface_Defaults_Dialog() {
  Nurbs_Display_Settings& d = Nurbs_Display;
  const int row = dlgCreate(Nurbs_Text(20), kDlgCentred, kDlgCentred, 170, 127, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(21), 6, 6, 108, 112);
  dlgGroupBox(row, Nurbs_Text(23), 14, 18, 93, 45);
  dlgGroupBox(row, Nurbs_Text(22), 14, 64, 93, 45);
  struct Field {
    int id, y, value;
    const char* axis;
  };
  // One row per field: the shading pair goes into the upper box, the wireframe pair into the lower
  // one.
  const Field fields[] = {{kSurfaceShadeU, 32, d.shade_u, "u"},
                          {kSurfaceShadeW, 46, d.shade_w, "w"},
                          {kSurfaceWireU, 78, d.wire_u, "u"},
                          {kSurfaceWireW, 92, d.wire_w, "w"}};
  for (const Field& f : fields) {
    // Labels sit 2 units below the top of the edit box, which is 4 units taller, so both are
    // centred on one line.
    dlgLabel(row, f.axis, 1, 0, 20, f.y + 2, kLabelAuto, kLabelH);
    dlgEditBox(row, std::to_string(f.value).c_str(), 1, f.id, 28, f.y, kEditW, kEditH);
    dlgLabel(row, kRange, 1, 0, 78, f.y + 2, kLabelAuto, kLabelH);
  }
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kDefaultsOk, 125, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kDefaultsCancel, 125, 23, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(61), 0, kSurfaceDefault, 125, 40, kButtonW, kButtonH);
  dlgShow(row, 1);
  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      case kSurfaceDefault: {
        // A freshly initialised record holds the values the program starts with. They go into the
        // fields only and count after OK.
        const Nurbs_Display_Settings start{};
        setNumber(row, kSurfaceWireU, start.wire_u);
        setNumber(row, kSurfaceWireW, start.wire_w);
        setNumber(row, kSurfaceShadeU, start.shade_u);
        setNumber(row, kSurfaceShadeW, start.shade_w);
        return kGoOn;
      }
      case kDefaultsOk: {
        // Read in the order wireframe u, w, shading u, w; the first bad one
        // keeps the dialog open and nothing is stored.
        int values[4];
        // Must keep the order in which values is stored below.
        const int ids[4] = {kSurfaceWireU, kSurfaceWireW, kSurfaceShadeU, kSurfaceShadeW};
        bool good = true;
        for (int i = 0; i < 4 && good; ++i) {
          values[i] = Read_Int_Field(row, ids[i], kMinDensity, kMaxDensity, 1);
          good = values[i] >= kMinDensity;
        }
        if (!good) return kGoOn;
        // Reached only with all four numbers accepted, so the settings never end up half changed.
        d.wire_u = values[0];
        d.wire_w = values[1];
        d.shade_u = values[2];
        d.shade_w = values[3];
        return 1;
      }
      case kDefaultsCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}

// The density for curves without one of their own; New_Nurbs_Curve also copies it into each new
// curve. Returns as the surface dialog does.
int Nurbs_Curve_Defaults_Dialog() {
  Nurbs_Display_Settings& d = Nurbs_Display;
  const int row = dlgCreate(Nurbs_Text(51), kDlgAtCursor, kDlgAtCursor, 158, 60, nullptr, nullptr);
  if (row < 0) return 0;
  dlgGroupBox(row, Nurbs_Text(52), 6, 6, 86, 32);
  dlgLabel(row, kRange, 1, 0, 64, 22, kLabelAuto, kLabelH);
  dlgEditBox(row, std::to_string(d.curve_density).c_str(), 1, kCurveDefaultDensity, 12, 20, kEditW,
             kEditH);
  dlgPushButton(row, Nurbs_Text(2), kDlgButtonDefault, kDefaultsOk, 112, 6, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(3), 0, kDefaultsCancel, 112, 22, kButtonW, kButtonH);
  dlgPushButton(row, Nurbs_Text(50), 0, kCurveDefaultReset, 112, 40, kButtonW, kButtonH);
  dlgShow(row, 1);
  return runNurbsDialog(row, [&](int id, [[maybe_unused]] int value) -> int {
    switch (id) {
      // Puts back the density now in force, which cannot have changed while the dialog was open.
      // The button of the surface dialog goes back to the program's starting values instead.
      case kCurveDefaultReset: setNumber(row, kCurveDefaultDensity, d.curve_density); return kGoOn;
      case kDefaultsOk: {
        const int density = Read_Int_Field(row, kCurveDefaultDensity, kMinDensity, kMaxDensity, 1);
        // An entry that was not accepted comes back below the minimum and keeps the dialog open.
        if (density < kMinDensity) return kGoOn;
        d.curve_density = density;
        return 1;
      }
      case kDefaultsCancel:
      case kDlgCancelId: return 0;
      default: return kGoOn;
    }
  });
}
