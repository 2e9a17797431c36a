/*
 * Answers where picture output goes by reading the shared print, SVG and tool-bar state on each
 * call, and keeps nothing itself.
 */
#include "graphics/picture_output.h"

#include "graphics/device_internal.h"
#include "graphics/device_svg.h"
#include "gui/status_line1.h"
#include "gui/toolbar.h"
#include "output/print_view.h"
#include "output/svg_output.h"

namespace yv {

bool svgOutputOn() { return Svg_Output.on != 0 && Svg_Output.stream != nullptr; }

bool printerOutputOn() { return Print_View_Common.printerOutput != 0; }

bool drawPictureFileSvg(const char* name, int x, int y, int width, int height) {
  if (!svgOutputOn() || width <= 0 || height <= 0) return false;
  // An SVG image is placed by its upper left corner, so y = 10 with height = 5 passes row 14.
  return device::writeSvgImage(name, device::outputX(x), device::outputY(y + height - 1), width,
                               height);
}

int toolbarLayout() { return get_toolbar_mode(); }

bool albumDisplayOn() { return guiZuvaRidiv() != 0; }

}  // namespace yv
