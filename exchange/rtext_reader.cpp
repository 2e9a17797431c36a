// The RTEXT reader: a reactive text placed top left at its insertion
// point as one single-line text, its formatting codes read when its flag
// asks for them.
#include <cmath>
#include <string>

#include "base/angles.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"
#include "exchange/reader_frame.h"
#include "exchange/text_codes.h"

namespace {

constexpr int kSkip = 2;
constexpr int kReady = 1;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr int kFormatted = 1;
constexpr int kLeft = 0, kTop = 3;

// The text with its formatting codes read as one paragraph.
void formatText(std::string& text) {
  Rdwg_Text_Buffers.work = text;
  rdwg_mtext_format_pass(Rdwg_Text_Buffers.work, 0, 1);
  yv::mtext::boundText(Rdwg_Text_Buffers.work);
  rdwg_layout_font(Rdwg_Text_State.style, Rdwg_Text_State.font, Rdwg_Text_State.face);
  const int index = rdwg_add_paragraph();
  if (index < 0) return;
  Rdwg_Paragraph& p = Rdwg_Layout.paragraphs[static_cast<std::size_t>(index)];
  p.text = Rdwg_Text_Buffers.work;
  p.heights = {{0, Rdwg_Text_State.height}};
  p.fonts = {{0, 0}};
  Rdwg_Format_State.current.height = Rdwg_Text_State.height;
  Rdwg_Format_State.current.font = 0;
  rdwg_build_paragraph(index);
  yv::mtext::boundText(p.text);
  text = yv::mtext::plainRun(p.text, 0, p.text.size());
}

}  // namespace

int rdwg_read_rtext(int&) {
  int paper = 0;
  if (!yv::mtext::startLaidOutText(paper)) {
    rdwg_free_text_buffers();
    return kSkip;
  }
  const adEntityRecord* r = rdwg_entity_record();
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  std::string& text = Rdwg_Text_Buffers.source;
  yv::mtext::boundedCopy(text, r->text[1]);
  yv::mtext::entityStyle(text);
  rdwg_style_shape(t.style, t.oblique, t.widthFactor);
  t.height = Rdwg_Layout.height = r->real[0];
  double rotation = r->angle[0] * kDegreesPerRadian;
  if (Dxf_Import_Settings.ignoreBlankText && (text.empty() || text == " ")) {
    rdwg_free_text_buffers();
    return kSkip;
  }
  if (yv::mtext::seenFromBelow()) {
    t.widthFactor = -t.widthFactor;
    rotation += 180;
  }
  t.rotation = wrap360(rotation);
  std::string font = t.font, face = t.face;
  rdwg_map_font(t.style, font, 0, face);
  if (r->flag[0] == kFormatted) formatText(text);
  std::string converted;
  rdwg_text_codes(text, converted, t.style, static_cast<int>(text.size()));
  rdwg_set_text(converted);
  double point[3];
  yv::frame::takePoint(r->pt[0], point);
  rdwg_set_text_points(point, point);
  rdwg_set_justification(kLeft, kTop);
  rdwg_free_text_buffers();
  yv::frame::end(paper);
  return kReady;
}
