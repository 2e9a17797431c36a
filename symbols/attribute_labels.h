#pragma once
// The attribute labels: the texts of an entity's non-graphic attributes
// written beside it, one line each, in their own font and height.

struct Attribute_Label_Settings_Record {
  double height = 2.5;  // label height in drawing units at drawing scale 1
  int font = 1;         // symbol-file number of the label font
};
extern Attribute_Label_Settings_Record Attribute_Label_Settings;

namespace yv::labels {
inline constexpr double kLineStep = 1.5;  // line spacing and symbol drop, in label heights
}  // namespace yv::labels
