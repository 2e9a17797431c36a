#include "database/records.h"

#include "base/engine_reset.h"

YV_ENGINE_RECORD(Point_Tables, Point_Data);
YV_ENGINE_RECORD(Current_Records, Current);
YV_ENGINE_RECORD(Drawing_Counts_Common, Drawing_Counts);
YV_ENGINE_RECORD(Entity_Stores, Stores);
// Capacities and warning thresholds as start-up sets them: 30,000,000
// points and 10,000,000 of each other class; the threshold is the larger
// of 0.95 x capacity and capacity - 20.
YV_ENGINE_RECORD(Entity_Numbering, Numbering,
                 {0, 30000000, 10000000, 10000000, 10000000, 10000000, 10000000, 10000000},
                 {0, 29999980, 9999980, 9999980, 9999980, 9999980, 9999980, 9999980},
                 {0, 0, 0, 0, 0, 0, 0, 0}, 1);
