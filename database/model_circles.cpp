// The model readers' circles and arcs from three points are stored by the
// circle construction of the commands, reached through the command hooks.
#include "database/command_hooks.h"
#include "database/model_entities.h"

void Store_Circle_3_Points(const double* p1, const double* p2, const double* p3, int& number) {
  yv::commands_above::storeCircle3Points(p1, p2, p3, number);
}

void Store_Arc_3_Points(const double* onArc, const double* start, const double* end, int spare,
                        int flag, int direction, int& number) {
  yv::commands_above::storeArc3Points(onArc, start, end, spare, flag, direction, number);
}
