#pragma once
// Viewport layouts: layout n (1 to 8) opens 1, 2, 2, 3, 3, 3, 4 or 4
// viewports and redraws them. Viewport layer lists: the layers a user
// viewport (a curve) or a reference symbol hides, as its attributes.
#include <string>
#include <string_view>
#include <vector>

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

namespace yv::viewport_layers {
// Attribute 31 opens the list, one entry per layer follows from 32 (up to
// 119), then the end mark; every value is written 36 characters long.
inline constexpr int kStartCode = 31, kFirstEntryCode = 32, kLastEntryCode = 119;
inline constexpr int kValueLength = 36;
inline constexpr std::string_view kStart = "VP_LAY_START", kEnd = "VP_LAY_END";
// One entry per layer in use, 1 to 4096 ascending, whose flag word is 0 or
// 2 to 10: the flag word right-aligned in three digits, a comma and the
// 32-character name.
std::vector<std::string> listEntries();
}  // namespace yv::viewport_layers

// The list of the drawing's layers now written on entity n of class kind
// (attributes 31 on); attributes beyond the end mark are left as they are.
void Write_Viewport_Layer_List(int kind, int n);

// Set > User View Port > Define View Port: each picked curve takes the
// list of the layers the user switched in the layer list, until the pick
// is cancelled; the drawing's own layers come back after each.
void Define_Viewport_Layers();
// ... > Define Layer On/Off for Ref Sym: the same on picked reference
// symbols.
void Define_Refsym_Layers();
