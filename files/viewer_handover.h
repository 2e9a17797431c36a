#pragma once
// Draw > Vuzo3D: the 3D model handed to the viewer (display item 11 with
// the variant 33, or -33 to write the model only).

namespace yv::display_group {
inline constexpr int kViewerHandover = 33;
// Whether a variant of item 11 hands the model to the viewer (33 or -33).
bool isViewerHandover(int variant);
}  // namespace yv::display_group

// Writes the model of the shown layers without the file prompt, in the
// form [Miscellaneous] ModeVuzo3D chooses unless one was chosen already,
// and starts the viewer on it when the variant is positive and at least
// one facet was written.
void Hand_Model_To_Viewer(int variant);
