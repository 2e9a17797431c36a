// Pictures fitted into the view of a slide or into a box, keeping their
// proportions.
#include "links/slide_pictures.h"
#include "links/slideshow_state.h"

namespace {

constexpr double kTitleMargin = 0.05;  // of the view height, kept for the title
constexpr double kRoundUp = 0.99;      // a picture nearly as tall as wide fits across

// True when the picture, scaled to the box's width, would be taller than
// the box.
bool tallerThan(double boxWidth, double boxHeight, double pw, double ph) {
  return ph / (pw * kRoundUp * boxHeight / boxWidth) > 1.0;
}

// Where the free room goes by mode: 2 none before the picture, 3 all of
// it, other modes half.
double placed(int mode, double room) {
  if (mode == 2) return 0.0;
  if (mode == 3) return room;
  return room * 0.5;
}

}  // namespace

void Fit_Slide_Picture(double viewWidth, double viewHeight, double pw, double ph, double& x,
                       double& y, double& width, double& height) {
  const bool titled = Slideshow_State.pictureTitle != 0 && Slideshow_State.titleBox != 0;
  const double usable = viewHeight - (titled ? kTitleMargin * viewHeight : 0.0);
  if (!(pw > 0.0 && ph > 0.0 && viewWidth > 0.0 && usable > 0.0)) {
    // Nothing to measure: the picture takes the whole usable view.
    x = y = 0.0;
    width = viewWidth;
    height = usable;
  } else if (tallerThan(viewWidth, usable, pw, ph)) {
    height = usable;
    width = pw * height / ph;
    x = (viewWidth - width) * 0.5;
    y = 0.0;
  } else {
    width = viewWidth;
    height = ph * width / pw;
    x = 0.0;
    y = (usable - height) * 0.5;
  }
  Slideshow_State.pictureOffsetX = width * 0.5 + x;
  Slideshow_State.pictureOffsetY = height * 0.5 + y;
}

void Fit_Picture_To_Box(int mode, double boxWidth, double boxHeight, double pw, double ph,
                        double& x, double& y, double& width, double& height) {
  if (mode == 0 || !(pw > 0.0 && ph > 0.0 && boxWidth > 0.0 && boxHeight > 0.0)) {
    width = boxWidth;
    height = boxHeight;
    return;
  }
  if (!tallerThan(boxWidth, boxHeight, pw, ph)) {
    width = boxWidth;
    height = ph * width / pw;
    y += placed(mode, boxHeight - height);
  } else {
    height = boxHeight;
    width = pw * height / ph;
    x += placed(mode, boxWidth - width);
  }
}
