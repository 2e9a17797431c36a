// Fixed sizes of the window system; only the screen comes from the backend.
#include "platform/window/metrics.h"

#include "platform/window/backend.h"

namespace pl {

namespace {
// Answers questions about window system sizes from one constant table, with screen width and
// height fetched from the backend at each call.
struct FixedMetric {
  Metric metric;
  int value;
};
constexpr FixedMetric kFixed[] = {
    {Metric::borderWidth, 1},       {Metric::borderHeight, 1},      {Metric::dialogFrameWidth, 3},
    {Metric::dialogFrameHeight, 3}, {Metric::frameWidth, 4},        {Metric::frameHeight, 4},
    {Metric::captionHeight, 19},    {Metric::menuHeight, 19},       {Metric::iconWidth, 32},
    {Metric::iconHeight, 32},       {Metric::cursorWidth, 32},      {Metric::cursorHeight, 32},
    {Metric::doubleClickWidth, 4},  {Metric::doubleClickHeight, 4}, {Metric::mouseButtons, 3},
    {Metric::mouseWheel, 1},        {Metric::scrollBarWidth, 16},   {Metric::scrollBarHeight, 16},
    {Metric::minimumWidth, 112},    {Metric::minimumHeight, 27},
};
}  // namespace

// Scans kFixed from the top, so a metric without a row there gives 0; a new enumerator needs its
// row as well. For captionHeight both screen tests fail, the loop reaches its row and 19 is
// returned.
int systemMetric(Metric m) {
  if (m == Metric::screenWidth) return detail::backend().screenSize().width;
  if (m == Metric::screenHeight) return detail::backend().screenSize().height;
  for (const auto& f : kFixed)
    if (f.metric == m) return f.value;
  return 0;
}

unsigned doubleClickTime() { return 500; }

}  // namespace pl
