#include "base/engine_reset.h"
#include "base/pending.h"
#include "solids/model_output.h"

YV_ENGINE_RECORD(Model_Output_State_Record, Model_Output_State);

// Pending: the 3D model output is not built yet.
void Write_Model_Edge(double, double, double, double, double, double) { YV_PENDING(); }
void Write_Solid_Stroke(double, double, double, double) { YV_PENDING(); }
