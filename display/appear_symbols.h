#pragma once
// Appear steps of presentations: a symbol with an appear attribute
// ("APPEAR:-" code, scale, transition) is shown from the step of the
// current layer's name ("APPEARnn") on, at its own step with its appear pen,
// style flags and scale, and, in the transition pass, flying in from the
// side of the window its transition names.

namespace yv::appear {
inline constexpr int kAttribute = 116;
inline constexpr const char* kMarker = "APPEAR:-";
inline constexpr const char* kLayerPrefix = "APPEAR";
inline constexpr int kNoStyle = -9901;
inline constexpr int kOwnPen = 256;
inline constexpr int kDashedStyle = 4;
inline constexpr int kRandomTransition = 9;
}  // namespace yv::appear

// The appear state of the symbol being drawn and of the presentation pass.
struct Appear_State_Record {
  int styleWord = yv::appear::kNoStyle;
  int flag1 = 0, flag2 = 0, fourth = 0;
  double scale = 1.0;
  int transition = 0;
  int transitionWanted = 0;  // a shown symbol asked for a transition
  int secondPass = 0;
  int pass = 0;  // 0 ordinary drawing, 1 first redraw of a step, 2 the transition pass
  int frame = 1, frames = 1;
  int randomDirection = 0, lastDirection = 0;  // 0: not drawn yet in this pass
  int suspended = 0;                           // set while ranges are drawn for other purposes
  // The appear number last confirmed in the appear dialog: the step that
  // the presentation commands offer next.
  int currentNumber = 1;
};
extern Appear_State_Record Appear_State;

// The appear state before each symbol: nothing set.
void Reset_Appear_Symbol();
// Whether symbol n is hidden now (hide 1), and its appear style when shown
// at its own step.
void Appear_Symbol_State(int n, int& hide);
// Starts a transition pass of n frames: a random transition draws its
// direction anew.
void Start_Appear_Transition_Pass(int frames);
// Moves an insertion point along the fly-in of frame i of n in pass 2.
void Appear_Fly_In_Offset(double& x, double& y, double& z, int kind);
