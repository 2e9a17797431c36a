#pragma once
// The word layout of B-spline surface and curve records, shared by the chain
// reader, the drawing-store writer and the merge reader: one parser that
// checks every count against the layout before anything is built.
#include <functional>
#include <string>
#include <vector>

namespace yv {
struct Nurbs_Chain_Words {
  std::vector<int> words;   // the record without its closing 0
  std::vector<bool> point;  // which words are drawing point numbers
};
// Largest control net a record may describe.
inline constexpr long kMaxNurbsControls = 1000000;
// next(word) gives the next word, false when there is none. Returns an empty
// text when the record is sound, else why it is refused.
std::string readNurbsSurfaceWords(const std::function<bool(int&)>& next, Nurbs_Chain_Words& out);
std::string readNurbsCurveWords(const std::function<bool(int&)>& next, Nurbs_Chain_Words& out);
// The words of a chain from node on (node follows them); false past its end.
std::function<bool(int&)> nurbsChainSource(int& node);
// Ends a chain at node with its 0 word, keeping the node's link.
void endNurbsChain(int node);
// Shows "Rational B-spline surface (curve) n refused: reason" in the text window.
void reportRefusedNurbs(int kind, int plane, const std::string& reason);
}  // namespace yv
