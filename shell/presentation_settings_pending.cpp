// The presentation settings are not built yet: they say so and change
// nothing.
#include "base/pending.h"
#include "base/pending_calls.h"
#include "shell/presentation_settings.h"

// The mode goes into the note, which tells setting from unsetting; it is not assigned, so the
// caller's variable keeps its value.
void Header_Page_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Header_Page_Command", {mode});
}
// The note holds the character code: 78 for the next page, 79 for the previous one.
void Next_Header_Page(int& direction) {
  YV_PENDING();
  yv::notePendingCommand("Next_Header_Page", {direction});
}
void Home_Page_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Home_Page_Command", {mode});
}
// Without an argument, the name alone identifies the call.
void Set_Canvas_Command() {
  YV_PENDING();
  yv::notePendingCommand("Set_Canvas_Command");
}
void Arrow_Symbol_Command(int& mode) {
  YV_PENDING();
  yv::notePendingCommand("Arrow_Symbol_Command", {mode});
}
void Toggle_Transition_Display() {
  YV_PENDING();
  yv::notePendingCommand("Toggle_Transition_Display");
}
void Toggle_Link_Sound() {
  YV_PENDING();
  yv::notePendingCommand("Toggle_Link_Sound");
}
