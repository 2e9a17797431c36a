// Opcodes 650-659: rounding, the tools triple, the rubber band, plane and
// point-mark passes, the line-output switch, status display, hidden lines
// and DXF/DWG import.
#include <string>

#include "base/fixed_text.h"
#include "commands/line_edits.h"
#include "database/layers.h"
#include "database/numbering.h"
#include "graphics/point_wrappers.h"
#include "graphics/progress_switch.h"
#include "attributes/session_flags.h"
#include "kirn/cells.h"
#include "kirn/kirn_file_builtins.h"
#include "kirn/line_output_word.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"
#include "kirn/pool_texts.h"
#include "shell/tools_triple.h"
#include "solids/hidden_line.h"
#include "solids/plane_outline_cleaning.h"
#include "solids/whole_drawing_planes.h"

using namespace yv::kirn;

namespace {

constexpr int kHiddenLineFileCode = 100;
constexpr int kHiddenLineNameChars = 256, kImportNameChars = 512;

// The three reals on top, in push order; popped.
void popTriple(double& x, double& y, double& z) {
  z = popReal();
  y = popReal();
  x = popReal();
}

void toolsTriple() {
  double x = 0, y = 0, z = 0;
  popTriple(x, y, z);
  Tools_Set_Triple(x, y, z);
}

void rubberBand() {
  double x = 0, y = 0, z = 0;
  popTriple(x, y, z);
  Rubber_Band_From(x, y, z);
}

// 657: while the counts are off, neither the layer display of the prompt
// line nor the layer indicator is refreshed; switching them on shows both.
void statusUpdates() {
  if (popInt() != 0) {
    Session_Flags.suppressLayerIndicator = 1;
    Progress_Counts_Off();
    return;
  }
  Session_Flags.suppressLayerIndicator = 0;
  Progress_Counts_On();
  Show_All_Class_Usage();
  Refresh_Layer_Indicator();
}

// The variable's text cut to its field, blank-padded.
std::string fieldOf(int address, int chars) {
  return yv::fixedField(poolText(getInt(address)), static_cast<std::size_t>(chars));
}

// 658: the line file of the hidden-line view; the status in k's place.
void hiddenLineFile() {
  const int address = popInt();
  const int k = getInt(Kirn_Machine.sp);
  std::string name = fieldOf(address, kHiddenLineNameChars);
  int status = 0;
  Hidden_Line_Removal(k + kHiddenLineFileCode, 0, name, status);
  putInt(address, newPoolString(yv::usedText(name)));
  putInt(Kirn_Machine.sp, status);
}

// 659: the status in the variable's place on the stack.
void importDrawing() {
  int options = popInt();
  const int address = getInt(Kirn_Machine.sp);
  std::string name = fieldOf(address, kImportNameChars);
  int status = 0;
  Kirn_Import_Dxf_Dwg(name, options, status);
  putInt(address, newPoolString(yv::usedText(name)));
  putInt(Kirn_Machine.sp, status);
}

}  // namespace

void Kirn_Ops_650() {
  switch (Kirn_Machine.opcode) {
    case 650: Round_Point_Coordinates(popInt()); break;
    case 651: toolsTriple(); break;
    case 652: rubberBand(); break;
    case 653: Delete_Planes_By_Normal_Z(getReal(Kirn_Machine.sp)); break;
    case 654: Mark_Point_Count(popInt()); break;
    case 656: Line_Output_Off_Word = popInt(); break;
    case 657: statusUpdates(); break;
    case 658: hiddenLineFile(); break;
    case 659: importDrawing(); break;
    default: break;
  }
}
