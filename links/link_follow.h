#pragma once
// Following one picked link: its action code decoded and its action done.

namespace yv::follow {
enum class Outcome {
  followed,     // the action was done
  notFollowed,  // no link (said on the prompt line): the user picks again
  notOpened,    // the drawing it names did not open
};
// The link actions of symbol n (Link_Action_Code's codes).
Outcome followLink(int symbol);
// A reference symbol's text names the drawing it opens.
Outcome openReferenceSymbol(int symbol);
// Back out of a zoom to a link's symbol, without a transition.
void leaveLinkZoom();
}  // namespace yv::follow
