/*
 * Every function runs YV_PENDING and reports nothing of the entity, but those with results still
 * give their callers defined values.
 */
#include "attributes/entity_report_frame.h"
#include "base/pending.h"

// Pending: the shared report lines are not built yet.
void Layer_Line(int) { YV_PENDING(); }
void Pen_And_Type_Lines(int, int) { YV_PENDING(); }
void Terminator_Lines(int) { YV_PENDING(); }
void Vector_Line(double, double, double) { YV_PENDING(); }
// The answer 0 means that the layer can be edited.
int Layer_Is_Locked(int) {
  YV_PENDING();
  return 0;
}
void Dimension_Kind_Name(int, std::string& field, int& length) {
  YV_PENDING();
  // A blank field of full width with length 1, the same shape textField gives a blank text.
  field.assign(80, ' ');
  length = 1;
}
void Dimension_Reference_Text(int, std::string& field, int& length) {
  YV_PENDING();
  field.assign(80, ' ');
  length = 1;
}
namespace yv::entity_report {
void flagLine(int, bool) { YV_PENDING(); }
void tagAndAttributes(int, int, int) { YV_PENDING(); }
void markPoints(std::span<const Marker>) { YV_PENDING(); }
// Returning 0 tells the caller that no button was chosen.
int chooseAction(int, int, int, int, std::span<const Marker>) {
  YV_PENDING();
  return 0;
}
}  // namespace yv::entity_report
