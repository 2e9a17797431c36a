// The schematic tools' switches of the text frames and the grid, and what
// they found before.
#include "attributes/schematic.h"
#include "attributes/schematic_text_settings.h"
#include "display/grid_settings.h"
#include "graphics/grid_state.h"
#include "symbols/text_settings.h"

namespace {

// The schematic grid: steps of 5 units, every tenth shown in x and y.
constexpr double kGridStep = 5.0;
constexpr int kGridShown = 10;

void rememberTextFrames() {
  Schematic_Text_State.textFrameFlag = Text_Settings.blanking;
  Text_Settings.blanking = 1;
}

}  // namespace

void Schematic_Mode(int m) {
  Schematic_Text_State_Record& st = Schematic_Text_State;
  switch (m) {
    case 1:
      rememberTextFrames();
      st.gridMode = Grid_State.mode;
      // A grid with a typed offset would ask for it at every point.
      if (Grid_State.mode > 0) Grid_State.mode = 1;
      Set_Grid_Values(0, 1, kGridStep, kGridStep, kGridStep, kGridShown, kGridShown, kGridShown);
      return;
    case 2: rememberTextFrames(); return;
    case -1: Text_Settings.blanking = st.textFrameFlag; return;
    default: Set_Grid_Mode(st.gridMode > 0 ? st.gridMode : -1); return;
  }
}
