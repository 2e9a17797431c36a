/*
 * Turns the export's state flags into one answer for the text drawing and forwards texts and font
 * arcs to the DXF output. The flags can be set together, so the order of the tests in
 * textExportMode decides which one wins.
 */
#include "graphics/text_export_modes.h"

#include "exchange/dxf_export.h"

namespace yv {

Text_Export_Mode textExportMode() {
  const Dxf_Output_State_Record& o = Dxf_Output_State;
  // Measuring is asked for also while the run is paused (the dimension
  // text's direction), so it comes first.
  if (o.textMeasure != 0) return Text_Export_Mode::Measure;
  if (o.running == 0) return Text_Export_Mode::Screen;
  // Both flags are needed, and they outrank the stroke flags: with characterBlock set as well, the
  // text still goes out as dimension text.
  if (o.dimensionText != 0 && o.dimension != 0) return Text_Export_Mode::DimensionText;
  if (o.characterBlock != 0 || o.truetypeOutline != 0) return Text_Export_Mode::Strokes;
  return Text_Export_Mode::TextEntity;
}

bool exportMeasuresText() { return Dxf_Output_State.textMeasure != 0; }

bool exportCharacterBlock() {
  return Dxf_Output_State.running != 0 && Dxf_Output_State.characterBlock != 0;
}

bool exportTextDecorations() {
  // A character block rules this out even when truetypeOutline is set.
  return Dxf_Output_State.running != 0 && Dxf_Output_State.truetypeOutline != 0 &&
         Dxf_Output_State.characterBlock == 0;
}

void keepExportTextDirection(double cosine, double sine) {
  Dxf_Exchange_State.textDirection[0] = cosine;
  Dxf_Exchange_State.textDirection[1] = sine;
}

void exportTextEntity(std::string_view text, int n, double x, double y, double z, double width,
                      double height, double textHeight, int arcCode, int& status) {
  Dxf_Text_Out(text, 1, n, x, y, z, width, height, textHeight, arcCode, status);
}

void exportDimensionText(std::string_view text, int n, double x, double y, double z) {
  const double position[3] = {x, y, z};
  Dxf_Out_Dimension_Text(text, n, position);
}

// The points are handed over one by one under the numbers 1 to 4, and the closing call then writes
// the arc from them, so it has to come last.
void exportFontArc(const double (&centre)[3], const double (&start)[3], const double (&end)[3],
                   const double (&fourth)[3]) {
  Dxf_Out_Arc_Point(centre[0], centre[1], centre[2], 1);
  Dxf_Out_Arc_Point(start[0], start[1], start[2], 2);
  Dxf_Out_Arc_Point(end[0], end[1], end[2], 3);
  Dxf_Out_Arc_Point(fourth[0], fourth[1], fourth[2], 4);
  Dxf_Out_Arc(1.0);
}

}  // namespace yv
