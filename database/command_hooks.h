#pragma once
// The services of the commands that the database calls: the construction
// settings a new drawing resets, the delete of the points no entity uses
// after a filtered delete, the generated points of curves that undo and redo
// fix, restore or move, and the circles and arcs the model readers store
// through the circle construction. The database includes nothing of
// commands/, so it reaches them through these hooks, which the commands
// install at start-up (yv::installCommandHooks, called by the program's
// start-up and by the test main of every engine test program). Until then a
// call does nothing (a store stores nothing: number 0) and writes one line
// to the trace.

namespace yv {

struct Command_Hooks {
  void (*resetConstructionSettings)() = nullptr;
  // Mode as yv::point_deletion::deleteUnused takes it (-2 asks first).
  void (*deleteUnusedPoints)(int mode) = nullptr;
  // As Fix_Or_Restore_Curve and Transform_Curve_Scratch_Points.
  void (*fixOrRestoreCurve)(int curve, int mode) = nullptr;
  void (*transformCurveScratchPoints)(int operation, int curve) = nullptr;
  // As Store_Circle_3_Points and Store_Arc_3_Points (database/model_entities.h).
  void (*storeCircle3Points)(const double* p1, const double* p2, const double* p3,
                             int& number) = nullptr;
  void (*storeArc3Points)(const double* onArc, const double* start, const double* end, int spare,
                          int flag, int direction, int& number) = nullptr;
};

// Installs the hooks; a null member keeps its default.
void setCommandHooks(const Command_Hooks& hooks);
// Back to the defaults everywhere.
void clearCommandHooks();

// The database's calls up, through the installed hook or its default.
namespace commands_above {
void resetConstructionSettings();
void deleteUnusedPoints(int mode);
void fixOrRestoreCurve(int curve, int mode);
void transformCurveScratchPoints(int operation, int curve);
void storeCircle3Points(const double* p1, const double* p2, const double* p3, int& number);
void storeArc3Points(const double* onArc, const double* start, const double* end, int spare,
                     int flag, int direction, int& number);
}  // namespace commands_above

}  // namespace yv
