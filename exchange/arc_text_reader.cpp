// ARCALIGNEDTEXT into the text state: the text at the middle of its arc,
// on the circle that the side, offset and direction give, both points as
// program points, the arc flags for the engine.
#include <cmath>
#include <numbers>
#include <string>

#include "exchange/ellipse_segments.h"
#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/reader_frame.h"
#include "exchange/text_codes.h"
#include "exchange/text_entity_style.h"

namespace frame = yv::frame;

namespace {

constexpr int kReady = 1, kNotHandedOver = 2;
constexpr std::size_t kMaxArcText = 254;
constexpr int kOutsideSide = 1;  // group 73: the text on the arc's convex side
constexpr int kReversed = 2;     // group 71: the text reads inwards
constexpr int kArialLineweight = 5;

// The groups of the entity as the kit gives them.
struct Arc_Text_Fields {
  double centre[3]{};
  double radius = 0, height = 0, widthFactor = 1.0, offset = 0;
  double start = 0, end = 0;  // radians
  int side = 0, direction = 0;
};

Arc_Text_Fields fieldsOf(const adEntityRecord& r) {
  Arc_Text_Fields f;
  frame::takePoint(r.pt[0], f.centre);
  f.radius = r.real[0];
  f.widthFactor = r.real[1];
  f.height = r.real[2];
  f.offset = r.real[4];
  f.start = r.angle[0];
  f.end = r.angle[1];
  f.direction = r.flag[1];
  f.side = r.flag[3];
  return f;
}

double placementRadius(const Arc_Text_Fields& f) {
  double radius = f.side != kOutsideSide ? f.radius - f.offset - f.height : f.radius + f.offset;
  if (f.direction == kReversed) radius += f.height;
  return radius;
}

// The arc runs counter-clockwise from its start to its end angle: an end
// below the start lies past a full turn, so that the middle stays on the
// arc.
double middleAngle(const Arc_Text_Fields& f) {
  double end = f.end;
  if (end < f.start) end += 2 * std::numbers::pi;
  return (f.start + end) / 2;
}

}  // namespace

int rdwg_read_arc_text(int&) {
  int paper = 0;
  const bool translated = frame::start(paper, yv::clearTextEntity);
  const adEntityRecord* r = rdwg_entity_record();
  if (!translated || !r) return kNotHandedOver;
  std::string raw = r->text[1].substr(0, kMaxArcText);
  if (Dxf_Import_Settings.ignoreBlankText && rdwg_text_blank(raw)) return kNotHandedOver;
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  yv::takeTextStyle(raw, r->text[7]);
  if (!r->text[2].empty()) t.font = r->text[2];
  const Arc_Text_Fields f = fieldsOf(*r);
  t.height = f.height;
  t.widthFactor = f.widthFactor;
  double at[2] = {};
  rdwg_circle_point(f.centre[0], f.centre[1], placementRadius(f), middleAngle(f), at);
  t.insertion[0] = at[0];
  t.insertion[1] = at[1];
  t.insertion[2] = f.centre[2];
  for (int i = 0; i < 3; ++i) t.alignment[i] = f.centre[i];
  rdwg_check_own_data();
  frame::ocsAngles();
  frame::toWorld(t.insertion);
  frame::toWorld(t.alignment);
  t.pointNumbers[0] = yv::textProgramPoint(t.insertion);
  t.pointNumbers[1] = yv::textProgramPoint(t.alignment);
  if (rdwg_map_font(t.style, t.font, 0, t.face) == 1)
    Rdwg_Entity_Words.lineweight = kArialLineweight;
  rdwg_text_codes(raw, t.text, t.style, static_cast<int>(raw.size()));
  frame::end(paper);
  t.arc = 1;
  t.arcReversed = f.direction == kReversed ? 1 : 0;
  return kReady;
}
