// A TEXT whose content the single-line path cannot carry, laid out like an
// MTEXT and handed to the engine piece by piece at once.
#include <string>

#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

constexpr int kDone = 1;
constexpr int kNothing = 2;
constexpr int kBottomRow = 7;  // the baseline of the single line on the point

// The layout's column of a TEXT's horizontal justification: centre and
// middle texts are centred, right texts right, the others left.
int columnOf(int hjust) { return hjust == 1 || hjust == 4 ? 1 : hjust == 2 ? 2 : 0; }

bool anyPiece() {
  for (const Rdwg_Line& line : Rdwg_Layout.lines)
    if (!line.pieces.empty()) return true;
  return false;
}

}  // namespace

int rdwg_layout_text(const double (&point)[3], double boxWidth, double height,
                     const std::string& style, const std::string& font, const std::string& face) {
  // The caller leaves the content as the source text; the buffers are
  // made ready around it.
  std::string content = std::move(Rdwg_Text_Buffers.source);
  if (rdwg_alloc_text_buffers() < 0 || rdwg_new_layout() == 0) return kNothing;
  Rdwg_Layout_Record& l = Rdwg_Layout;
  const Rdwg_Text_State_Record& t = Rdwg_Text_State;
  for (int i = 0; i < 3; ++i) l.insertion[i] = point[i];
  l.boxWidth = boxWidth;
  l.attachment = kBottomRow + columnOf(t.hjust);
  l.rotation = t.rotation;
  yv::mtext::boundedCopy(Rdwg_Text_Buffers.source, content);
  Rdwg_Text_Buffers.work = Rdwg_Text_Buffers.source;
  const yv::mtext::Layout_Base base{height, t.widthFactor, style, font, face};
  const int laidOut = yv::mtext::layOut(base);
  rdwg_free_text_buffers();
  if (!laidOut || !anyPiece()) return kNothing;
  l.currentLine = l.currentPiece = 0;
  int status = 0;
  Dxf_Mtext(status);
  return kDone;
}
