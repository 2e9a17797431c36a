#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/slide_show.h"
#include "links/slide_show_settings.h"

// The slide-show player is not built yet: no definition is read (so none
// names a second list) and a show asked for is noted and said to be not
// available.
void Read_Slide_Definition(const std::string& /*name*/, int& namesSecondList,
                           std::string& secondList) {
  YV_PENDING();
  namesSecondList = 0;
  secondList.assign(256, ' ');
}

void Run_Slide_Show(const std::string& /*name*/) {
  YV_PENDING();
  yv::notePendingCommand("Run_Slide_Show", {Slide_Show_Display.runWord});
}

void Run_Slide_Second_List() {
  YV_PENDING();
  yv::notePendingCommand("Run_Slide_Second_List", {Slide_Second_List.activeWord});
}
