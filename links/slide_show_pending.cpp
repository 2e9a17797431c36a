#include "base/pending.h"
#include "base/pending_calls.h"
#include "links/slide_show.h"
#include "links/slide_show_settings.h"

// The slide-show definitions of a link's second list are not read yet: no
// definition names a second list.
void Read_Slide_Definition(const std::string& /*name*/, int& namesSecondList,
                           std::string& secondList) {
  YV_PENDING();
  namesSecondList = 0;
  secondList.assign(256, ' ');
}

void Run_Slide_Second_List() {
  YV_PENDING();
  yv::notePendingCommand("Run_Slide_Second_List", {Slide_Second_List.activeWord});
}
