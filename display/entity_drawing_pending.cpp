#include <cmath>
#include <cstdlib>

#include "base/pending.h"
#include "database/chains.h"
#include "database/work_arrays.h"
#include "display/entity_drawing.h"
#include "graphics/model_drawing.h"

// Dimensions are not drawn yet.
void Redraw_Dimension(int /*n*/, int /*colour*/) { YV_PENDING(); }
