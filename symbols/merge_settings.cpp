// The settings block of a merged drawing taken over into the current one.
#include "symbols/merge_settings.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "console/drawing_settings.h"
#include "console/text_height_adaptation.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/records.h"
#include "display/display_factor.h"
#include "files/loaded_settings.h"
#include "geometry/drawing_scale.h"
#include "symbols/reference_placement.h"
#include "symbols/symbol_services.h"

namespace {

bool Merge_Into_Empty = true;
// A unit factor further from 1 than this gives a referenced drawing its own
// text size.
constexpr double kFactorGivenAbove = 0.001;

bool quiet(int mode) { return mode == -5 || Refsym_Level() != 0 || Is_Slideshow_Running() != 0; }

void showWindow(const double* box) {
  // The box is in extents order: x max, x min, y max, y min, z max, z min.
  char line[96];
  Show_Message(yv::loaded::kWindowMessage);
  std::snprintf(line, sizeof line, "%20.4f%20.4f%20.4f", box[1], box[3], box[5]);
  Put_Message_Line(line, static_cast<int>(std::string(line).size()));
  std::snprintf(line, sizeof line, "        %20.4f%20.4f%20.4f", box[0], box[2], box[4]);
  Put_Message_Line(line, static_cast<int>(std::string(line).size()));
}

}  // namespace

namespace yv {
void setMergeIntoEmpty(bool empty) { Merge_Into_Empty = empty; }
}  // namespace yv

void Unit_Conversion_Factor(int unit, int current, double& factor) {
  if (unit < 1 || unit > yv::kDrawingUnitCount) unit = 1;
  if (current < 1 || current > yv::kDrawingUnitCount) current = 1;
  if (unit == current) {
    factor = 1.0;
    return;
  }
  const auto& table = Drawing_Scale_Common.unitFactors;
  factor = table[unit - 1] / table[current - 1];
  const std::string name = yv::unitName(unit);
  Prompt_Message_Append(yv::loaded::kUnitPrompt, name, static_cast<int>(name.size()));
}

void Apply_Loaded_Settings(int mode, double& factor, int recordFlag, int skip) {
  using namespace yv::settings;
  using namespace yv::loaded;
  auto& loaded = Drawing_Settings;
  // 1. The stored extents and the reference points follow the placement.
  double* box = &loaded.r[yv::counts::kRealModelExtents];
  Merge_Transform_Extents(box, &loaded.r[kRealReferencePoints]);
  // 2. The limits of the drawing being read.
  if (!quiet(mode) && box[0] > box[1]) showWindow(box);
  // 3-4. Its scale in the current unit, its display factor and the
  // default text height that follows it.
  double scale = loaded.r[kRealDrawingScale];
  if (!(scale >= 1e-6)) scale = 1.0;
  const bool adapt = Refsym_Level() == 0 && skip != 1;
  if (adapt) {
    double& display = loaded.r[kRealDisplayFactor];
    if (!(display >= 1e-6)) display = 1.0;
    Set_Display_Factor(display);
    Drawing_Counts.setReal(kRealDisplayFactor, display);
    Adapt_Default_Text_Height(1, box);
  }
  int unit = loaded.w[kFileUnitWord];
  if (unit < 1 || unit > yv::kDrawingUnitCount) unit = 1;
  Unit_Conversion_Factor(unit, yv::currentUnit(), factor);
  // A drawing that brings a unit of its own into an empty drawing makes it
  // its unit; one merged into a drawing with entities keeps the drawing's
  // unit (the caller gets the factor), so no entity already there changes
  // its meaning.
  const bool takeUnit = Refsym_Level() == 0 && Merge_Into_Empty && unit != yv::currentUnit();
  if (takeUnit)
    Change_Units(unit, 0);
  else
    scale *= factor;
  // 5. A different scale: asked for when the drawing has entities; a
  // referenced drawing brings its own text size instead.
  if (std::fabs(scale - yv::drawingScale()) > 1e-6 && recordFlag == kReferenceLoad) {
    auto& refs = Reference_Read_Flags;
    if (refs.fixedTextSize == 0 && std::fabs(factor - 1.0) > kFactorGivenAbove)
      refs.factorGiven = 1;
    if (refs.factorGiven != 0) {
      auto& scales = Drawing_Scale_Common;
      double size = scales.baseScale / scale;
      if (Refsym_Level() != 0) size *= factor;
      scales.sizeFactor = scales.sizeFactorCopy = size;
      scales.baseScale = scale;
      Set_Drawing_Scale_Value(scale);
      factor = 1.0;
    }
  } else if (std::fabs(scale - yv::drawingScale()) > 1e-6) {
    if (mode >= 0 && !Merge_Into_Empty) {
      Show_Message_Real(kScaleMessage, scale);
      const int answer = Ask_Yes_No(kScaleQuestion, 1);
      if (answer < 0) {
        factor = 0;
        return;
      }
      if (answer == 0) scale = yv::drawingScale();
    } else if (!quiet(mode)) {
      Show_Message_Real(kScaleMessage, scale);
    }
    if (std::fabs(scale - yv::drawingScale()) > 1e-6) Set_Drawing_Scale(2, scale);
  }
  // 6. The text height once more, now that the scale is known.
  if (adapt) Adapt_Default_Text_Height(1, box);
  // 7. The dash lengths are the settings' own (the reader made zeros the
  // default dash); the built-in line types keep their run-time lengths.
  // 8. The grid of a drawing that has one.
  if (Refsym_Level() == 0 && mode >= 0) {
    const double gx = loaded.r[kRealGridX], gy = loaded.r[kRealGridY];
    if (gx != 0 && gy != 0 &&
        (gx != Drawing_Counts.real(kRealGridX) || gy != Drawing_Counts.real(kRealGridY))) {
      Drawing_Counts.setReal(kRealGridX, gx);
      Drawing_Counts.setReal(kRealGridY, gy);
      if (!quiet(mode)) {
        char line[48];
        std::snprintf(line, sizeof line, "%16.4f;%16.4f", gx, gy);
        Show_Message_Text(kGridMessage, line, static_cast<int>(std::string(line).size()));
      }
    }
  }
  // 9. The drawing-state word that follows the unit.
  Drawing_Counts.w[kUnitFollowerStateWord] = loaded.w[kUnitFollowerWord];
}
