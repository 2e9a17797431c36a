#include "base/pending.h"
#include "solids/model_styles.h"

// Pending: the 3D model output is not built yet.
void Note_Layer_Model_Style(int /*layer*/) { YV_PENDING(); }
