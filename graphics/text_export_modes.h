#pragma once
// What the text drawing does while the DXF/DWG export runs: the export's
// activity flags read for it, and its text hooks, so that the symbol code
// reaches the export through the kernel as the line drawing does.
#include <string_view>

namespace yv {
enum class Text_Export_Mode {
  Screen,         // no export: the text is drawn as always
  Measure,        // the export measures: nothing is drawn, the direction is kept
  DimensionText,  // a dimension's text goes to the dimension-text hook
  Strokes,        // the characters go to the line and arc hooks as strokes
  TextEntity,     // any other text becomes a text entity of the export
};
Text_Export_Mode textExportMode();
// True while the export measures texts for itself: frames and underlines
// add nothing to a text's extent.
bool exportMeasuresText();
// True while the characters of an exploded font are drawn into their
// block: font arcs go to the arc hooks whole.
bool exportCharacterBlock();
// True while only a text's frame and underline are wanted as lines (its
// characters are written as text entities or character inserts).
bool exportTextDecorations();
// The text direction (cosine, sine) left for the export.
void keepExportTextDirection(double cosine, double sine);
// The text hooks of the export (exchange/dxf_export.h).
void exportTextEntity(std::string_view text, int n, double x, double y, double z, double width,
                      double height, double textHeight, int arcCode, int& status);
void exportDimensionText(std::string_view text, int n, double x, double y, double z);
// One circular font arc: centre, start, end and a fourth point of its
// plane, model coordinates.
void exportFontArc(const double (&centre)[3], const double (&start)[3], const double (&end)[3],
                   const double (&fourth)[3]);
}  // namespace yv
