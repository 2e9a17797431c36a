// How far a character definition reaches: its largest x and y in
// definition units, from its lines, moves and arcs.
#include <algorithm>
#include <cmath>

#include "display/stroke_definition.h"
#include "display/stroke_words.h"

using namespace yv::stroke_words;

namespace {

// A move this far right is a placeholder, not part of the character.
constexpr int kFarthestMove = 12899 - kControl;

class Extent_Walker final : public Stroke_Visitor {
 public:
  int largestX = yv::stroke_definition::kNoExtent;
  int largestY = yv::stroke_definition::kNoExtent;

  void line(int a, int b) override { reach(a, b); }
  void move(int x, int y) override {
    if (x <= kFarthestMove) reach(x, y);
  }
  void arc(const Stroke_Arc& arc) override {
    reach(arc.x[1], arc.y[1]);
    reach(arc.x[2], arc.y[2]);
    const int cx = arc.x[0], cy = arc.y[0];
    const int sx = arc.x[1], sy = arc.y[1], ex = arc.x[2], ey = arc.y[2];
    const int r = static_cast<int>(std::lround(std::hypot(arc.x[3] - cx, arc.y[3] - cy)));
    const bool full = arc.full();
    // The arc bulges past its ends to the right or upwards.
    if (full || (sx >= cx && ex >= cx) || (sy < cy && cy < ey)) reach(cx + r, largestY);
    if (full || (sy >= cy && ey >= cy) || (ex < cx && cx < sx)) reach(largestX, cy + r);
  }

 private:
  void reach(int x, int y) {
    largestX = std::max(largestX, x);
    largestY = std::max(largestY, y);
  }
};

}  // namespace

void Stroke_Definition_Extent(const int* words, int wordCount, int character, int& largestX,
                              int& largestY) {
  Extent_Walker walker;
  walkStrokes(words, wordCount, character, walker);
  largestX = walker.largestX;
  largestY = walker.largestY;
}
