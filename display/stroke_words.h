#pragma once
// The reader of a symbol file's character definitions: one walk over a
// character's stroke words that hands each line, move, arc, fill-group
// point and pen control to a visitor. The definition drawer, its extent and
// the stroke-end search of a placed symbol all read the words through it.

namespace yv::stroke_words {
// Halves of the stroke words (a the low half, b the high half).
inline constexpr int kEnd = 0, kPromptEnd = 32500;
inline constexpr int kControl = 6400;       // a of pen controls; moves start above it
inline constexpr int kSignedCentre = 2000;  // b: the next word is a centre with its signs
inline constexpr int kGroup = 32000;        // a of fill-group and arc-shape words
inline constexpr int kArcShape = 32010, kArcAxis = 32020;
// A level-of-detail gate of the symbol files: passed over, every detail is
// shown (a definition view shows the whole character).
inline constexpr int kDetailGate = 32050;
inline constexpr int kCircle = 10000, kFreeSegments = 32;
inline constexpr int kCharacters = 96;

// One arc as stored: centre, start, end and axis point, its ratio code
// (10000 a circle) and segment code (1 to 24 fixed, else free).
struct Stroke_Arc {
  int x[4] = {0, 0, 0, 0};
  int y[4] = {0, 0, 0, 0};
  int ratio = kCircle;
  int segments = kFreeSegments;
  bool full() const { return x[1] == x[2] && y[1] == y[2]; }
};

class Stroke_Visitor {
 public:
  virtual ~Stroke_Visitor() = default;
  virtual void line(int /*a*/, int /*b*/) {}
  // A move word already taken back to its position (a - 6400).
  virtual void move(int /*x*/, int /*y*/) {}
  // style: b of the group word (>= 1 outline, <= 0 filled with style -b).
  virtual void groupStart(int /*style*/) {}
  virtual void groupPoint(int /*a*/, int /*b*/) {}
  virtual void groupEnd() {}
  virtual void arc(const Stroke_Arc& /*arc*/) {}
  // A pen control (6400, b) other than the signed-centre word.
  virtual void control(int /*b*/) {}
};

// Walks the strokes of character `character` (1 to 96) of the definition
// words (words[k - 1] is word k; wordCount words are held). Word k of the
// character's number holds its first stroke word in the low half; 0, or a
// pointer outside the words, means no strokes. A word past the end of the
// words ends the character, so a damaged definition stops, never overruns.
void walkStrokes(const int* words, int wordCount, int character, Stroke_Visitor& visitor);
}  // namespace yv::stroke_words
