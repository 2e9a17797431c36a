// The preparation of an export: its state back to the start of a run and
// the output settings read (and, unless suppressed, the options dialog
// shown) and unpacked into the export state.
#include <cstring>

#include "database/layers.h"
#include "exchange/dxf_export.h"
#include "exchange/export_driver.h"
#include "exchange/export_settings.h"
#include "geometry/drawing_scale.h"
#include "shell/engine_start.h"

namespace {

// The drawing-activity flags and the per-run tables, as a run begins.
void resetRunState() {
  Dxf_Output_State_Record& s = Dxf_Output_State;
  std::memset(s.characterBlockWritten, 0, sizeof s.characterBlockWritten);
  Dxf_Exchange_State.partFileBlock = 0;
  Dxf_Exchange_State.referenceWalk = 0;
  s.styled = s.terminator = s.fill = s.dimension = s.truetypeOutline = 0;
  s.textMeasure = s.dimensionText = s.characterBlock = s.curveCollect = s.countOnly = 0;
  s.newPolyline = 1;
  s.textOnly = Misc_Options.DXFTextOnly;
  s.scaleFactor = 1.0;
}

double drawingUnitFactor() {
  const Drawing_Scale_Common_Record& d = Drawing_Scale_Common;
  const int i = d.unitIndex;
  return i >= 0 && i < yv::kDrawingUnitCount ? d.unitFactors[i] : 1.0;
}

}  // namespace

void Prepare_Export(int& status) {
  resetRunState();
  int refs = 0, outputFlags = 0, dimensions = 1, acadver = 6, curveFlag = 0, optionFlags = 0;
  double chord = 0.5, second = 0.005;
  status = 0;
  wdwg_start(Layer_Table.count, refs, drawingUnitFactor(), outputFlags, dimensions, acadver,
             curveFlag, chord, second, optionFlags, status);
  if (status != 0) return;
  Dxf_Output_State_Record& s = Dxf_Output_State;
  s.writePoints = (outputFlags >> 1) & 1;
  s.writeLineTypes = (outputFlags >> 2) & 1;
  s.dimensionMode = dimensions;
  s.release = acadver;
  s.referenceTransport = refs != 0 ? 1 : 0;
  s.curveResolutionOn = curveFlag;
  s.curveChord = chord;
  s.curveSecond = second;
  s.suppressTerminators = optionFlags & 1;
  s.constructionLines = (optionFlags >> 1) & 1;
  s.ignorePenOff = (optionFlags >> 2) & 1;
  s.ignoreLayerOff = (optionFlags >> 3) & 1;
}
