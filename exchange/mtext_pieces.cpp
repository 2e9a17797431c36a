// The laid-out pieces handed one by one to the engine's MTEXT converter,
// each as a single-line text at its own point, in its own font and height.
#include <cmath>

#include "exchange/dxf_text_converters.h"
#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

constexpr double kNoOffset = 1e-6;

// The line and piece to hand over next, past lines without pieces; false
// when none remains.
bool nextPlace() {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  while (l.currentLine < static_cast<int>(l.lines.size()) &&
         l.currentPiece >=
             static_cast<int>(l.lines[static_cast<std::size_t>(l.currentLine)].pieces.size())) {
    ++l.currentLine;
    l.currentPiece = 0;
  }
  return l.currentLine < static_cast<int>(l.lines.size());
}

// The point of a piece from the insertion point, its line's offset and its
// own offset and shifts.
void piecePoint(const Rdwg_Line& line, const Rdwg_Piece& piece, double (&point)[3]) {
  double along[2], up[2];
  yv::mtext::layoutAxes(along, up);
  double h = line.offset;
  // Beside a centred fraction a lower piece sits on the line's middle.
  if (line.stackKind == 2 && piece.height < line.largestPieceHeight)
    h += (line.largestPieceHeight - piece.height) / 2;
  const double o = piece.offset;
  const double* p = Rdwg_Layout.insertion;
  const double a = o + piece.alongShift, u = h + piece.acrossShift;
  point[0] = p[0] + a * along[0] + u * up[0];
  point[1] = p[1] + a * along[1] + u * up[1];
  point[2] = p[2];
}

}  // namespace

int rdwg_mtext_piece(int& more, int& spare, int keepFont) {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  spare = 0;
  if (!nextPlace()) {
    more = 0;
    return 0;
  }
  const Rdwg_Line& line = l.lines[static_cast<std::size_t>(l.currentLine)];
  const Rdwg_Piece& piece = line.pieces[static_cast<std::size_t>(l.currentPiece)];
  if (!keepFont) yv::mtext::loadFont(piece.font);
  const double width = Rdwg_Text_State.widthFactor;
  rdwg_set_text_height_width(piece.height, width);
  Dxf_Set_Text_Size(piece.height, std::fabs(width));
  const std::string text = yv::mtext::plainRun(piece.text, 0, piece.text.size());
  rdwg_set_text(text);
  double point[3];
  piecePoint(line, piece, point);
  rdwg_set_text_points(point, point);
  Rdwg_Text_State.fit = piece.offset > kNoOffset ? 1 : 0;
  ++l.currentPiece;
  more = nextPlace() ? 1 : 0;
  return static_cast<int>(text.size());
}

void rdwg_mtext_next(int& more, int& spare, int& length, int keepFont) {
  rdwg_mtext_restore_height();
  length = 0;
  do { length = rdwg_mtext_piece(more, spare, keepFont); } while (length == 0 && more != 0);
}

void rdwg_mtext_restore_height() { rdwg_set_text_height(Rdwg_Layout.height); }
