// Paper-space viewports, clipped by the polyline recorded for their number.
#include <iterator>

#include "exchange/export_setup.h"
#include "exchange/export_writer_support.h"

namespace {

using namespace yv::writers;

constexpr int kViewportCode = 6626;
constexpr int kViewportFlags = 32864;
constexpr int kClippedFlag = 65536;

adGroup integerGroup(int code, int value) {
  return adGroup{code, "", static_cast<double>(value), value};
}

}  // namespace

void wdwg_viewport(int number, double centreX, double centreY, double width, double height,
                   double scale, double viewCentreX, double viewCentreY, int colour, int lineType,
                   int layer, int slot) {
  // A layer of -1 means the writer state's current layer, and it has to be resolved before the
  // header takes it.
  if (layer == -1) layer = Export_Writer_State.currentLayer;
  wdwg_entity_header(AD_ENT_VIEWPORT, layer, colour, lineType, slot);
  Dwg_Work_Buffers.header.paperspace = true;
  adEntityRecord& r = Dwg_Work_Buffers.record;
  r.pt[0] = adPoint{centreX, centreY, 0};
  r.real[0] = width;
  r.real[1] = height;
  r.pt[2] = adPoint{viewCentreX, viewCentreY, 0};
  r.pt[6] = adPoint{0, 0, 1};
  // The height of the view in drawing units: a viewport 10 high at scale 50 shows 500.
  r.real[5] = height * scale;
  // A number outside the clip table, negative ones included, gives no clip, and the viewport is
  // still written.
  const bool known =
      number >= 0 && number < static_cast<int>(std::size(Export_Writer_State.clipHandle));
  const adHandle clip = known ? Export_Writer_State.clipHandle[number] : 0;
  // The flag and the 340 group below hang on the same handle, so they go out together: 32864 +
  // 65536 = 98400 with a clip, 32864 without.
  r.count[0] = kViewportFlags + (clip ? kClippedFlag : 0);
  r.groups.push_back(integerGroup(68, number));
  r.groups.push_back(integerGroup(69, number));
  if (clip) r.groups.push_back(adGroup{340, adHandleToHex(clip), 0, 0});
  append(slot, kViewportCode);
}
