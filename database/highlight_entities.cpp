#include "database/highlight_entities.h"

#include "database/candidate_flash.h"

// The pen-mask flash asks the pens and shows the picture restricted to them.
void Highlight_Entities_Command(int mode) { Flash_Pen_Mask(mode); }
