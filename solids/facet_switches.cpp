#include "solids/facet_switches.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Facet_Collection_Record, Facet_Collection);
YV_ENGINE_RECORD(Model_Output_Switches_Record, Model_Output_Switches);
YV_ENGINE_RECORD(Instance_Pen_Substitution_Record, Instance_Pen_Substitution);
YV_ENGINE_RECORD(Volume_Sums_Record, Volume_Sums);
