#pragma once
// For tests: whether the captions of a shown dialog fit their controls as
// drawn, and a picture of the dialog for a person to look at.
#include <string>
#include <vector>

namespace yv::test {
// A caption drawn wider than the room its control gives it.
struct CutText {
  std::string text;
  int drawn = 0, room = 0;  // pixels
};
// The title of the dialog row when its caption needs more than the dialog's
// width, and the labels, push buttons, check boxes, radio buttons and group
// boxes whose text is drawn (in the control's font, mnemonic marks left out)
// wider than the control leaves for it.
std::vector<CutText> textsCutIn(int row);
// The dialog's window as drawn, written as a PNG file; false when it could
// not be written.
bool writeDialogPicture(int row, const std::string& path);
}  // namespace yv::test
