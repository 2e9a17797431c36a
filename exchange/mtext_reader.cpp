// The MTEXT reader: the entity's text, style, box and attachment point,
// laid out into lines and pieces for the engine's MTEXT converter.
#include <cmath>
#include <string>

#include "base/angles.h"
#include "exchange/import_header_state.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/ocs_geometry.h"
#include "exchange/reader_frame.h"

namespace {

constexpr int kSkip = 2;
constexpr int kReady = 1;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kUnitZ = 0.9999999999;
constexpr double kAxisZero = 1e-10;
constexpr int kReleaseR14 = 6;

// The angle in degrees of the x-axis direction (group 11) within the
// entity's coordinate system; the rotation (group 50, degrees) when the
// file gives no direction.
double directionAngle(const adEntityRecord& r) {
  const adPoint& d = r.pt[1];
  // A direction of zero length stands for none given.
  if (std::fabs(d.x) < kAxisZero && std::fabs(d.y) < kAxisZero && std::fabs(d.z) < kAxisZero)
    return r.angle[0];
  const Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  // Without an extrusion, or with one straight down, the angle is measured in the world's XY
  // plane: (0, 1, 0) gives 90. The caller corrects the downward case.
  if (!w.extrusion || yv::mtext::seenFromBelow()) return std::atan2(d.y, d.x) * kDegreesPerRadian;
  double ax[3], ay[3];
  dwg_arbitrary_x(w.direction, ax);
  const double* n = w.direction;
  // The y-axis is the cross product of normal and x-axis, so the normal must have unit length or
  // the angle is skewed. With normal (1, 0, 0) and x-axis (0, 1, 0) it is (0, 0, 1), and a
  // direction (0, 0, 5) gives 90 degrees.
  ay[0] = n[1] * ax[2] - n[2] * ax[1];
  ay[1] = n[2] * ax[0] - n[0] * ax[2];
  ay[2] = n[0] * ax[1] - n[1] * ax[0];
  const double x = d.x * ax[0] + d.y * ax[1] + d.z * ax[2];
  const double y = d.x * ay[0] + d.y * ay[1] + d.z * ay[2];
  return std::atan2(y, x) * kDegreesPerRadian;
}

// Height, box, spacing, insertion point, attachment point and the style's
// shape into the layout and the text state.
void takeGeometry(const adEntityRecord& r) {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  l.height = r.real[0];
  l.boxWidth = r.real[1];
  // A factor of zero or less counts as 1, and below any spacing style other than 2 becomes 1.
  l.spacingFactor = r.real[4] > 0 ? r.real[4] : 1.0;
  yv::frame::takePoint(r.pt[0], l.insertion);
  l.attachment = r.flag[1];
  l.spacingStyle = r.flag[3] == 2 ? 2 : 1;
  // Comes after the two defaults, because the call receives them as its starting values.
  if (Dwg_Header_State.releaseCode == kReleaseR14)
    rdwg_mtext_xdata(l.spacingFactor, l.spacingStyle);
  // Looks the shape up by t.style, so the entity's style must be set before this function runs.
  rdwg_style_shape(t.style, t.oblique, t.widthFactor);
  t.height = l.height;
}

// Only an empty text or one single blank counts; two blanks do not.
bool blankText(const std::string& text) { return text.empty() || text == " "; }

}  // namespace

namespace yv::mtext {

bool seenFromBelow() {
  const Rdwg_Entity_Words_Record& w = Rdwg_Entity_Words;
  return w.extrusion && std::fabs(w.direction[0]) < kAxisZero &&
         std::fabs(w.direction[1]) < kAxisZero && w.direction[2] < -kUnitZ;
}

// The order matters: the defaults for style, font and face follow the reset of the text state. On
// false the caller frees the buffers.
bool startLaidOutText(int& paper) {
  rdwg_reset_text_state();
  rdwg_free_text_buffers();
  if (rdwg_alloc_text_buffers() < 0) return false;
  if (rdwg_new_layout() == 0) return false;
  Rdwg_Text_State.style = "STANDARD";
  Rdwg_Text_State.font = Rdwg_Text_Styles.defaultFont;
  Rdwg_Text_State.face = Rdwg_Text_Styles.defaultFace;
  return yv::frame::start(paper);
}

}  // namespace yv::mtext

int rdwg_read_mtext(int&) {
  int paper = 0;
  if (!yv::mtext::startLaidOutText(paper)) {
    rdwg_free_text_buffers();
    return kSkip;
  }
  const adEntityRecord* r = rdwg_entity_record();
  std::string text;
  yv::mtext::entityText(text);
  yv::mtext::boundedCopy(Rdwg_Text_Buffers.source, text);
  const std::string& source = Rdwg_Text_Buffers.source;
  yv::mtext::entityStyle(source);
  takeGeometry(*r);
  if (Dxf_Import_Settings.ignoreBlankText && blankText(source)) {
    rdwg_free_text_buffers();
    return kSkip;
  }
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  double rotation = directionAngle(*r);
  // Direction (1, 0, 0) gives 0, turned here into 180 with width factor -1. In layoutAxes the two
  // signs cancel, so the baseline still runs along +x, while up becomes (0, -1).
  if (yv::mtext::seenFromBelow()) {
    t.widthFactor = -t.widthFactor;
    rotation += 180;
  }
  t.rotation = Rdwg_Layout.rotation = wrap360(rotation);
  std::string font = t.font, face = t.face;
  rdwg_map_font(t.style, font, 0, face);
  Rdwg_Text_Buffers.work = source;
  yv::mtext::Layout_Base base{Rdwg_Layout.height, t.widthFactor, t.style, t.font, t.face};
  const int laidOut = yv::mtext::layOut(base);
  // Freed before the result is tested, so both outcomes release the buffers; the pieces hold their
  // own text in the layout.
  rdwg_free_text_buffers();
  if (!laidOut) return kSkip;
  // Puts the cursor of rdwg_mtext_piece on the first piece of the first line.
  Rdwg_Layout.currentLine = Rdwg_Layout.currentPiece = 0;
  yv::frame::end(paper);
  return kReady;
}
