#pragma once
// The output of the curve generators: every chord end passes through a move
// or a draw, which, as Curve_Draw_State and the path division are set,
// draws the curve, measures it, tests it against a pick, finds its
// crossings with a line or a circle, places points along it, collects it as
// a plane boundary, or turns its chords into line entities (or DXF
// segments). Points come in the curve's own coordinates.
#include "display/curve_draw_state.h"

// Mode 1 the first move of a curve, other modes a later move.
void Curve_Move_To(int mode, double x, double y, double z);
// status 1 marks the first segment of a DXF polyline.
void Curve_Draw_To(double x, double y, double z, int status);

// The draws to count points (x, y, z in turn), all with the same status:
// what as many Curve_Draw_To calls give, with the output's checks made once
// for the run while it keeps the chords of a solid curve on the screen.
void Curve_Draw_Run(int count, const double* xyz, int status);

namespace yv {
// Called with every move ('m') and draw ('d') handed to the output, before
// any mode acts on it; tests record the stream here.
using Curve_Output_Observer = void (*)(char what, double x, double y, double z);
inline Curve_Output_Observer curveOutputObserverSlot = nullptr;
inline Curve_Output_Observer& curveOutputObserver() { return curveOutputObserverSlot; }
// True while the output goes to the screen or a printer (not measuring,
// picking, crossing or making entities). Inline: every chord end asks it.
inline bool curveOutputDraws() {
  const Curve_Draw_State_Record& s = Curve_Draw_State;
  return s.draw == curve_state::kDraw && s.pick == 0 && s.entityOutput == 0 &&
         s.intersection == curve_state::kNoCrossing && s.boundary == 0;
}

// While one lives (made with on true, while the output draws a solid curve
// on the plain screen path), the draws of the pen-down stretches are kept
// and handed to the device together (Draw_Chords_To_3D) at the next move,
// at endCurvePiece, before any other output and when it ends; the pen then
// stands where the draws one by one would leave it.
class Curve_Chord_Run {
 public:
  explicit Curve_Chord_Run(bool on);
  ~Curve_Chord_Run();
  Curve_Chord_Run(const Curve_Chord_Run&) = delete;
  Curve_Chord_Run& operator=(const Curve_Chord_Run&) = delete;

 private:
  bool kept_;
};
// True while a Curve_Chord_Run keeps the chords (it sets and clears it).
inline bool curveChordRunOnSlot = false;
inline bool& curveChordRunOn() { return curveChordRunOnSlot; }
// True while a draw now would be a kept chord of a solid curve on the
// screen. Inline, as the two below: every run of draws asks them.
inline bool curveKeepsChords() {
  return curveChordRunOn() && Curve_Draw_State.penDown != 0 && curveOutputDraws();
}
// The same with no observer: a kept chord changes none of that.
inline bool curveDrawsKeepChords() {
  return curveOutputObserver() == nullptr && curveKeepsChords();
}

// The draws of one generator loop in order. While they are kept chords
// (curveDrawsKeepChords when it is made), they are gathered and handed to
// Curve_Draw_Run when full, at flush and when it ends, and the owner
// flushes it before any other output (a move, endCurvePiece); else each
// goes to Curve_Draw_To at once, between the generator's own steps.
class Curve_Draw_Batch {
 public:
  explicit Curve_Draw_Batch(int status) : status_(status), gathers_(curveDrawsKeepChords()) {}
  ~Curve_Draw_Batch() { flush(); }
  Curve_Draw_Batch(const Curve_Draw_Batch&) = delete;
  Curve_Draw_Batch& operator=(const Curve_Draw_Batch&) = delete;

  void add(double x, double y, double z) {
    if (!gathers_) {
      Curve_Draw_To(x, y, z, status_);
      return;
    }
    if (used_ == kRoom) flush();
    double* at = xyz_ + 3 * used_;
    at[0] = x;
    at[1] = y;
    at[2] = z;
    ++used_;
  }
  void flush() {
    if (used_ == 0) return;
    Curve_Draw_Run(used_, xyz_, status_);
    used_ = 0;
  }

 private:
  static constexpr int kRoom = 128;
  int status_;
  bool gathers_;
  int used_ = 0;
  double xyz_[3 * kRoom];
};

// The end of a piece of the curve: the kept chords go to the device before
// the generator does anything else (polls the input, flushes the polyline,
// shows a message). While a Curve_Piece_Run lives they stay kept, so that
// a move to where they end may continue them.
void endCurvePiece();

// Made around a generator's run of pieces: their kept chords join while
// each piece starts with a move to where the last one ended (the pen then
// stands as the pieces one by one would leave it). The owner calls
// flushCurvePieces before it polls the input, flips the pen, flushes the
// polyline or shows a message; the kept chords are drawn when it ends.
class Curve_Piece_Run {
 public:
  Curve_Piece_Run();
  ~Curve_Piece_Run();
  Curve_Piece_Run(const Curve_Piece_Run&) = delete;
  Curve_Piece_Run& operator=(const Curve_Piece_Run&) = delete;

 private:
  bool joins_;
};
// The kept chords to the device now.
void flushCurvePieces();
// True when a later move (mode 2) to (x, y, z) followed at once by a draw
// may be left out: the draw will be a kept chord with nothing observing
// the output, and the move goes to the point of the run's last move or
// kept chord, whose drawn point has widened the extents already, and would
// continue the kept chords there or, with none kept, leave the pen as it
// is. The move then changes nothing that the draw does not set again.
bool curveMoveJoinsKeptChords(double x, double y, double z);
// Curve_Move_To(2, from), Curve_Draw_To(to, 0) and endCurvePiece where
// curveMoveJoinsKeptChords(from) holds: the chord to `to` kept, with the
// checks made once. True when kept; false, with nothing done, otherwise.
bool keepJoinedChord(const double* from, const double* to);

// keepJoinedChord for each of count chords in turn, each from the point
// the one before kept (the first from `from`), within a Curve_Piece_Run
// that joins the pieces: the checks made once, the points drawn and the
// extents widened together. Gives how many were kept, from the first on;
// the chords after them do not join.
int keepJoinedChords(const double* from, const double* const* to, int count);
// Set: every piece goes to the device at its end, as with no
// Curve_Piece_Run (the tests compare the ways).
inline bool curvePiecesApartSlot = false;
inline bool& curvePiecesApart() { return curvePiecesApartSlot; }
}  // namespace yv
