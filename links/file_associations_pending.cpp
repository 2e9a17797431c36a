#include "base/pending.h"
#include "links/file_associations.h"

// The link actions that open documents are not built yet: no association is
// kept, the system's own program opens each document.
void Read_File_Associations() { YV_PENDING(); }
