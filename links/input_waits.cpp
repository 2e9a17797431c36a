// What the drawing window asks before acting on mouse moves: whether a
// typed-input prompt or the list-pick dialog waits for the user.
#include "console/option_lists.h"
#include "console/typed_input.h"
#include "links/hot_link_mode.h"

int Input_Prompt_Active() { return Input_Line_State.reading != 0 ? 1 : 0; }

int List_Dialog_Active() { return List_Dialog_State.waiting != 0 ? 1 : 0; }
