#pragma once
// Viewport layouts: layout n (1 to 8) opens 1, 2, 2, 3, 3, 3, 4 or 4
// viewports and redraws them.

namespace yv::layouts {
inline constexpr int kLayouts = 8;
inline constexpr int kSingle = -1;  // layout 1 without a redraw
inline constexpr int kChooseMessage = 1297, kCloseOthersMessage = 1298;
inline constexpr int kEmptyDrawingMessage = 3662;
inline constexpr int kSeveralOpenMessage = 3684, kSeveralOpenNoteMessage = 3685;
// Viewports of layouts 1 to 8 (index 0 unused).
inline constexpr int kViewports[kLayouts + 1] = {0, 1, 2, 2, 3, 3, 3, 4, 4};
}  // namespace yv::layouts

// Which viewports of the layout have had a view of their own since the
// layout was opened (index 1 to 4).
struct Viewport_Definition_Record {
  int defined[5] = {0, 1, 0, 0, 0};
};
extern Viewport_Definition_Record Viewport_Definition;

// n 1 to 8: that layout (refused with a message on an empty drawing); -1:
// layout 1 without a redraw; 0 or below -1: the user chooses one.
void Select_Viewport_Layout(int n);
// 1 (after a message on the prompt line) when more than one viewport is
// open, else 0.
void Require_Single_Viewport(int& status);
// With several viewports open: the messages and a key; a cancel keeps them
// (status 1), any other key goes back to one viewport and zooms back.
void Offer_Single_Viewport(int& status);

// Set > User View Port > Define View Port: picked curves take the list of
// the layers shown as attributes 31 on, until the pick is cancelled.
void Define_Viewport_Layers();
// ... > Define Layer On/Off for Ref Sym: the same on picked reference
// symbols.
void Define_Refsym_Layers();
