// Stand-ins for the held drawings and the viewport clip, which are built
// beside the instances: nothing is held (every instance reads its drawing)
// and no clip is applied.
#include "symbols/display_list_replay.h"
#include "symbols/held_drawing_table.h"
#include "symbols/viewport_clip.h"

void Find_Held_Drawing(std::string_view, int& index, int) {
  index = 0;
  Held_Drawing_Current.state = yv::held_state::kNone;
  Held_Drawing_Current.entry = 0;
}

void Store_Held_Drawing_Entry() {}

void Replay_Display_List(int&, int&, int&, int&, int&, int&, double&) {}

void Begin_Viewport_Clip(int, int& nothing_visible) { nothing_visible = 0; }

void Viewport_Content_Window() {}

void End_Viewport_Clip(int, int) {}
