// The placement of a laid-out text: the pieces' offsets along their lines
// from the attachment point's column, and the insertion point moved from
// the attachment point to the first baseline.
#include <algorithm>
#include <cmath>

#include "exchange/import_text_state.h"
#include "exchange/mtext_layout.h"
#include "exchange/mtext_steps.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kNoHeight = 1e-6;
constexpr int kBaseline = 0, kMiddle = 2;

// Each piece starts after the pieces before it; centre and right columns
// anchor the piece where the engine's justification of that column puts
// the line's middle or end on the insertion point.
void placePieces(int column) {
  for (Rdwg_Line& line : Rdwg_Layout.lines) {
    double before = 0;
    for (Rdwg_Piece& piece : line.pieces) {
      piece.offset = before;
      piece.alongShift = column == 1   ? (piece.width - line.width) / 2
                         : column == 2 ? piece.width - line.width
                                       : 0;
      piece.acrossShift = 0;
      before += piece.width;
    }
  }
}

// The largest third of a piece height among the last line's pieces that go
// below the baseline.
double descenderLift() {
  double lift = 0;
  for (const Rdwg_Piece& piece : Rdwg_Layout.lines.back().pieces)
    if (yv::mtext::hasDescender(piece.text)) lift = std::max(lift, piece.height / 3);
  return lift;
}

}  // namespace

namespace yv::mtext {

void layoutAxes(double (&along)[2], double (&up)[2]) {
  const double angle = Rdwg_Layout.rotation * kRadiansPerDegree;
  const double s = std::sin(angle), c = std::cos(angle);
  // A mirrored text runs backwards along its baseline; its glyphs' up
  // stays that of its rotation, so its lines still follow each other down.
  const double sign = Rdwg_Text_State.widthFactor < 0 ? -1.0 : 1.0;
  along[0] = sign * c;
  along[1] = sign * s;
  up[0] = -s;
  up[1] = c;
}

void placeText() {
  Rdwg_Layout_Record& l = Rdwg_Layout;
  if (l.lines.empty()) return;
  const int attachment = std::clamp(l.attachment, 1, 9);
  const int row = (attachment - 1) / 3, column = (attachment - 1) % 3;
  placePieces(column);
  double along[2], upward[2];
  layoutAxes(along, upward);
  double* p = l.insertion;
  const auto up = [&](double h) {
    p[0] += upward[0] * h;
    p[1] += upward[1] * h;
  };
  int vertical = kBaseline;
  if (row == 0) {
    up(-std::max(l.lines.front().largestPieceHeight, l.height));
  } else if (row == 1) {
    vertical = kMiddle;
    if (std::fabs(l.totalHeight) > kNoHeight) up((l.totalHeight - l.firstLineHeight) / 2);
  } else {
    up(descenderLift());
    up(l.totalHeight - l.firstLineHeight);
  }
  const Rdwg_Line& first = l.lines.front();
  if (first.stackKind == 1 || first.stackKind == 2) up(-lineStackExtra(first));
  rdwg_set_justification(column, vertical);
}

}  // namespace yv::mtext
