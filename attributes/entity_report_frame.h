#pragma once
// What every entity report shares: the layer, pen, line-type, terminator
// and vector lines, the attribute-flag line, the tag line and the
// entity's attributes, the markers of its points, and the choice under the
// report (delete, move or copy the entity; edit a symbol's text).
#include <span>
#include <string>

// The layer's name and number; nothing for a layer out of range (0 counts
// as 1). A locked layer's name ends in "(Locked)".
void Layer_Line(int layer);
// The pen and its width (or message 2795), then the line type.
void Pen_And_Type_Lines(int styleWord, int lineTypeField);
// The start and end terminators of a line's style word (high half).
void Terminator_Lines(int styleWord);
void Vector_Line(double a, double b, double c);
// 1 when the layer cannot be edited.
int Layer_Is_Locked(int layer);
// The name of a dimension kind and the text of a dimension reference word,
// in 80-character fields with their used lengths.
void Dimension_Kind_Name(int code, std::string& field, int& length);
void Dimension_Reference_Text(int word, std::string& field, int& length);

namespace yv::entity_report {

// Entity classes as the reports number them.
inline constexpr int kPoint = 1, kLine = 2, kCurve = 3, kCircle = 4, kSymbol = 5, kSurface = 6,
                     kDimension = 7;

// A point the report marks, with its marker kind.
struct Marker {
  double x, y, z;
  int kind;
};

// Message 1691 from column 2 when the layer word's bit 31 is set (or when
// `force` is set: a line whose terminators are all ones).
void flagLine(int layerWord, bool force = false);
// "<Kind> Tagged for Display" when bit 19 of the layer word is set, then
// the entity's attributes.
void tagAndAttributes(int cls, int n, int layerWord);
// The markers in colour 2, then the off-screen picture shown.
void markPoints(std::span<const Marker> markers);
// The choice under the report: on a locked layer only the wait for the
// window to close; otherwise the action buttons (set 1: plain symbols,
// with the edit button). Delete, move once, copy until the copy ends.
// Gives the button chosen (0 none).
int chooseAction(int cls, int n, int layer, int buttonSet, std::span<const Marker> markers);

}  // namespace yv::entity_report
