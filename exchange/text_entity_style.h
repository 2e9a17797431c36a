#pragma once
// What the readers of single-line texts share: the text state cleared for
// a new entity, its style and font, and its points into the drawing.
#include <string>

namespace yv {
// The whole text state of a new entity: rdwg_reset_text_state and the
// text, points, rotation, plane angles, arc flags and point numbers; style
// "STANDARD" with the default font and face.
void clearTextEntity();
// The style of the entity's text: "CYRILLWW" and font "CYRILLWW.SHX"
// without a face for a text with a Cyrillic escape, else the style named
// (its table entry's font and face; the STANDARD font when the table
// lacks it).
void takeTextStyle(const std::string& text, const std::string& styleName);
// With an extrusion: the rotation and the two plane angles from it, both
// points into world coordinates.
void textToWorld();
}  // namespace yv

namespace yv {
// The point becomes a program point (the engine's point service through
// the shared point output area); its number, 0 when the store refused it.
// The entity's pending attribute-record flag stays as it was.
int textProgramPoint(const double (&p)[3]);
}  // namespace yv
