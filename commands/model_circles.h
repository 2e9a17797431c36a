#pragma once
// The circles and arcs the model readers store from three points, through
// the circle construction. The readers call them as Store_Circle_3_Points
// and Store_Arc_3_Points (database/model_entities.h), which reach them
// through the database's command hooks.

namespace yv::model_circles {
void storeCircle3Points(const double* p1, const double* p2, const double* p3, int& number);
void storeArc3Points(const double* onArc, const double* start, const double* end, int spare,
                     int flag, int direction, int& number);
}  // namespace yv::model_circles
