// The line drawing's route into the 3D facets while edges are extracted.
#include "base/engine_reset.h"
#include "solids/facet_extraction.h"
#include "solids/model_output.h"
#include "solids/model_writers.h"

YV_ENGINE_RECORD(Model_Output_State_Record, Model_Output_State);

void Write_Model_Edge(double x1, double y1, double z1, double x2, double y2, double z2) {
  Write_Edge_Facet(x1, y1, z1, x2, y2, z2);
}

void Write_Solid_Stroke(double x1, double y1, double d1, double x2, double y2, double d2) {
  Store_Edge_Facet(x1, y1, d1, x2, y2, d2, 1);
}
