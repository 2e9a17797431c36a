// The editor's value dialogs: the box, the default pen, width scale, zoom,
// spacing and border, scale, and the warning before an overflowing text is
// sent. Each works on the caller's values and changes them only on OK.
#pragma once

#include "platform/window/window.h"

namespace yve {

// Identifiers of the dialogs and of the Warning dialog's answers.
inline constexpr int kBoundingBoxDialog = 20001;
inline constexpr int kDefaultPenDialog = 20003;
inline constexpr int kWidthScaleDialog = 20006;
inline constexpr int kZoomDialog = 20007;
inline constexpr int kSpacingDialog = 20008;
inline constexpr int kScaleDialog = 20009;
inline constexpr int kWarningDialog = 20010;
inline constexpr int kResizeBox = 21037;
inline constexpr int kFitToBox = 21036;
inline constexpr int kIgnore = 21038;

struct SpacingValues {
  double internal = 1, external = 1, top = 0, fit = 0, bottom = 0, left = 0, right = 0,
         first_line = 0, other_lines = 0;
  int border = 0;  // 0 none, 1 single, 2 double
  double distance = 2;
  int pen = 0, thickness = 0;
};

bool show_bounding_box_dialog(int& width, int& height);
bool show_default_pen_dialog(int& pen);
bool show_width_scale_dialog(int& percent);
bool show_zoom_dialog(int& percent);
bool show_spacing_dialog(SpacingValues& v);
bool show_scale_dialog(double& scale, double& font_scale);
// Resize Box, Fit to Box or Ignore.
int show_warning_dialog(pl::Window owner);

}  // namespace yve
