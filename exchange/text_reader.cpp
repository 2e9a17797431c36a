// TEXT entities into the text state: style and font, geometry, the fit
// widening, the font mapping, the content's control codes, right-to-left
// fonts and the extrusion; a content that needs more than one line of one
// font goes to the multi-line layout.
#include <cmath>
#include <string>
#include <utility>

#include "exchange/import_item_state.h"
#include "exchange/import_readers.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/ocs_geometry.h"
#include "exchange/reader_frame.h"
#include "exchange/text_codes.h"
#include "exchange/text_entity_style.h"

namespace frame = yv::frame;

namespace {

// A TEXT gives its vertical justification in group 73.
constexpr int kTextVjustFlag = 3;

constexpr int kReady = 1, kNotHandedOver = 2;
constexpr int kLeft = 0, kRight = 2, kAligned = 3, kFit = 5;
constexpr int kBaseline = 0;
constexpr double kSameY = 1e-6;
constexpr int kArialLineweight = 5;

// The content's position codes need the layout: the text goes to it as the
// layout's source (bounded like every layout text), with the gdt codes.
int layOut(std::string raw) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  rdwg_gdt_codes(raw);
  raw.resize(yv::textCutPoint(raw, yv::mtext::kBufferBytes));
  Rdwg_Text_Buffers.source = raw;
  rdwg_layout_text(t.insertion, 0.0, t.height, t.style, t.font, t.face);
  return kNotHandedOver;
}

// Aligned and fit texts on a level base line end a quarter height further.
void widenFit() {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  const bool stretched = t.hjust == kAligned || t.hjust == kFit;
  if (stretched && t.vjust == kBaseline && std::fabs(t.insertion[1] - t.alignment[1]) < kSameY)
    t.alignment[0] += t.height / 4;
}

// A right-to-left font writes the string the other way round.
void rightToLeft() {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  rdwg_reverse_text(t.text);
  t.widthFactor = -t.widthFactor;
  if (t.hjust == kLeft || t.hjust == kRight) {
    t.hjust = t.hjust == kLeft ? kRight : kLeft;
    for (int i = 0; i < 3; ++i) std::swap(t.insertion[i], t.alignment[i]);
  }
}

}  // namespace

int rdwg_read_text(int&) {
  int paper = 0;
  const bool translated = frame::start(paper, yv::clearTextEntity);
  const adEntityRecord* r = rdwg_entity_record();
  if (!translated || !r) return kNotHandedOver;
  std::string raw = r->text[1];
  if (Dxf_Import_Settings.ignoreBlankText && rdwg_text_blank(raw)) return kNotHandedOver;
  yv::takeTextStyle(raw, r->text[7]);
  rdwg_take_text_geometry(*r, kTextVjustFlag);
  if (rdwg_check_own_data() == 0 && rdwg_text_blank(raw)) return kNotHandedOver;
  widenFit();
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  if (rdwg_map_font(t.style, t.font, 0, t.face) == 1)
    Rdwg_Entity_Words.lineweight = kArialLineweight;
  std::string kept = raw;
  const int needsLayout = rdwg_text_codes(raw, t.text, t.style, static_cast<int>(raw.size()));
  if (t.rightToLeft) rightToLeft();
  yv::textToWorld();
  frame::end(paper);
  if (needsLayout == 1) return layOut(kept);
  return kReady;
}

void rdwg_take_text_geometry(const adEntityRecord& r, int vjust_flag) {
  Rdwg_Text_State_Record& t = Rdwg_Text_State;
  frame::takePoint(r.pt[0], t.insertion);
  frame::takePoint(r.pt[1], t.alignment);
  t.alignment[2] = t.insertion[2];
  t.height = r.real[0];
  t.widthFactor = r.real[1];
  // The kit gives groups 50 and 51 as the file has them: degrees.
  t.rotation = r.angle[0];
  t.oblique = r.angle[1];
  t.generation = r.flag[1];
  t.hjust = r.flag[2];
  t.vjust = r.flag[vjust_flag];
}
