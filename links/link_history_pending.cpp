#include "base/pending.h"
#include "links/link_history.h"

// Pending: the file commands record no link history yet, so there is nothing
// to step to.
void Link_History_Step(int) { YV_PENDING(); }
void Keep_History_Words(int) { YV_PENDING(); }
void Keep_Alternate_Folder(int) { YV_PENDING(); }
void Show_Drawing_Title(const std::string&) { YV_PENDING(); }
void Load_Start_Drawing_List() { YV_PENDING(); }
void Go_Demo_Home_Page() { YV_PENDING(); }
