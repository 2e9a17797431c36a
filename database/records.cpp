#include "database/records.h"

Point_Tables Point_Data{};
Current_Records Current{};
Drawing_Counts_Common Drawing_Counts{};
Entity_Stores Stores{};
// Capacities and warning thresholds as start-up sets them: 30,000,000
// points and 10,000,000 of each other class; the threshold is the larger
// of 0.95 x capacity and capacity - 20.
Entity_Numbering Numbering{
    {0, 30000000, 10000000, 10000000, 10000000, 10000000, 10000000, 10000000},
    {0, 29999980, 9999980, 9999980, 9999980, 9999980, 9999980, 9999980},
    {0, 0, 0, 0, 0, 0, 0, 0},
    1};
