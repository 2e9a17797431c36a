#include <cstdlib>

#include "database/utilities.h"
#include "display/stroke_words.h"

namespace yv::stroke_words {

namespace {

// Reads word k into its halves; false past the words held.
bool halves(const int* words, int wordCount, int k, int& a, int& b) {
  if (k < 1 || k > wordCount) return false;
  Split_Halves(words[k - 1], a, b);
  return true;
}

}  // namespace

void walkStrokes(const int* words, int wordCount, int character, Stroke_Visitor& visitor) {
  if (words == nullptr || character < 1 || character > kCharacters || character > wordCount) return;
  int first = 0, unused = 0;
  Split_Halves(words[character - 1], first, unused);
  if (first < 1) return;
  bool inGroup = false, signedCentre = false;
  // The shape words given for the next arc; they hold for that arc only.
  int ratio = kCircle, segments = kFreeSegments, axisX = 0, axisY = 0;
  bool axisGiven = false;
  int a = 0, b = 0;
  for (int k = first; halves(words, wordCount, k, a, b); ++k) {
    if (a == kEnd || a == kPromptEnd) return;
    if (a == kGroup) {
      if (b == kGroup) {
        if (inGroup) visitor.groupEnd();
        inGroup = false;
      } else if (b == kArcShape) {
        if (!halves(words, wordCount, ++k, ratio, segments)) return;
      } else if (b == kArcAxis) {
        if (!halves(words, wordCount, ++k, axisX, axisY)) return;
        axisGiven = true;
      } else {
        inGroup = true;
        visitor.groupStart(b);
      }
      continue;
    }
    if (inGroup) {
      // The symbol files write a group's first point as a move, as they
      // write every outline: it is the point it moves to.
      visitor.groupPoint(a > kControl ? a - kControl : a, b);
      continue;
    }
    if (a == kDetailGate) continue;
    if (a < 0 || signedCentre) {
      Stroke_Arc arc;
      arc.x[0] = signedCentre ? a : std::abs(a);
      arc.y[0] = signedCentre ? b : std::abs(b);
      signedCentre = false;
      if (!halves(words, wordCount, ++k, arc.x[1], arc.y[1])) return;
      if (!halves(words, wordCount, ++k, arc.x[2], arc.y[2])) return;
      arc.x[3] = axisGiven ? axisX : arc.x[1];
      arc.y[3] = axisGiven ? axisY : arc.y[1];
      arc.ratio = ratio;
      arc.segments = segments;
      ratio = kCircle;
      segments = kFreeSegments;
      axisGiven = false;
      visitor.arc(arc);
      continue;
    }
    if (a < kControl) {
      visitor.line(a, b);
    } else if (a > kControl) {
      visitor.move(a - kControl, b);
    } else if (b == kSignedCentre) {
      signedCentre = true;
    } else {
      visitor.control(b);
    }
  }
}

}  // namespace yv::stroke_words
