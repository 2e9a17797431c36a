#pragma once
// Whether an entity is to be shown: deleted or marked entities, layers that
// are off, pens that are off or not drawn, style 8 and the flag filter.
#include "database/records.h"
#include "display/display_state.h"

namespace yv::visibility {
inline constexpr int kAnySymbol = 999;
inline constexpr int kLayerItem = 360;  // display-list item of a layer change
inline constexpr int kFilterFlagged = -2, kFilterUnflagged = -3, kFilterDrawFlagged = -9;
}  // namespace yv::visibility

int Is_Entity_Hidden(int kindCode, int n);
int Style_Layer_Hidden(int styleWord, int layerWord);
int Is_Style_Layer_Hidden(int styleWord, int layerWord);
// 0 the chain is empty, 1 all hidden, 2 all shown, 3 some of each.
void Chain_Visibility(int node, int& result);
void Point_Chain_Visibility(int point, int& result);

namespace yv {
// Point_Chain_Visibility with the hidden test of each entity of the chain
// asked of `hidden` (Is_Entity_Hidden's answer, for a caller that keeps
// the answers of entities it meets again).
using Entity_Hidden_Test = int (*)(int cls, int n);
int pointChainVisibility(int point, Entity_Hidden_Test hidden);

// The style and layer words last asked of Style_Layer_Hidden and its answer
// (hidden below 0: none asked yet). While nothing shows or hides anything,
// lines that share the words get the same answer.
struct Style_Layer_Answer {
  int style = 0, layer = 0, hidden = -1;
};
// A line as Is_Entity_Hidden answers: hidden when free or marked, else as
// its style and layer words say, which words.points(n, p1, p2) and
// words.attrs(n, style, layer) read and styleLayerHidden(style, layer)
// tests. The words read are left in the current attribute words, as
// Get_Line_Attr leaves them.
template <class Line_Words, class Style_Layer_Test>
int lineHiddenBy(int n, const Line_Words& words, Style_Layer_Test styleLayerHidden) {
  int p1 = 0, p2 = 0;
  words.points(n, p1, p2);
  if (p1 < 1) return 1;
  int style = 0, layerWord = 0;
  words.attrs(n, style, layerWord);
  Current.attrStyleWord = style;
  Current.attrLayerWord = layerWord;
  return styleLayerHidden(style, layerWord);
}
// Style_Layer_Hidden (the test of an entity's words), its answer taken from
// last when the words are the same; the rest is asked of
// styleLayerHiddenNoted, which notes the answer in last.
int styleLayerHiddenNoted(int styleWord, int layerWord, Style_Layer_Answer& last);
inline int entityStyleLayerHiddenAnswering(int styleWord, int layerWord, Style_Layer_Answer& last) {
  if (last.hidden >= 0 && styleWord == last.style && layerWord == last.layer) return last.hidden;
  return styleLayerHiddenNoted(styleWord, layerWord, last);
}
// Is_Entity_Hidden of line n, with the style and layer answer taken from
// last when the words are the same.
int lineHiddenAnswering(int n, Style_Layer_Answer& last);
// The same with the line's words read through the caller's views of the
// line stores (made once for its loop over many lines), inline for it.
template <class Line_Words>
int lineHiddenAnswering(int n, Style_Layer_Answer& last, const Line_Words& lines) {
  return lineHiddenBy(n, lines, [&last](int style, int layer) {
    return entityStyleLayerHiddenAnswering(style, layer, last);
  });
}
// Is_Style_Layer_Hidden, its answer taken from last when the words are the
// same and no display list is recorded (which notes each change of layer).
// Inline: the range drawers ask it of every line; the rest is asked of
// styleLayerHiddenAsked.
int styleLayerHiddenAsked(int styleWord, int layerWord, Style_Layer_Answer& last);
inline int styleLayerHiddenAnswering(int styleWord, int layerWord, Style_Layer_Answer& last) {
  if (last.hidden >= 0 && styleWord == last.style && layerWord == last.layer &&
      Display_State.recording == 0)
    return last.hidden;
  return styleLayerHiddenAsked(styleWord, layerWord, last);
}
}  // namespace yv
