#pragma once
// Point input with snaps, point and line prompts, and the small geometry
// helpers of the point prompts.
#include <string>
#include <string_view>

// Point input: number is the snapped or stored point (above 0) or 0; x, y, z
// the position; status the key status (1 a position, 2 the middle button, 3
// or more a cancel).
void Get_Point(int& number, double& x, double& y, double& z, int& status);

namespace yv {
// Answers of the point input while its snaps are not built: tests and
// replays queue them and Get_Point takes them in order; with none left the
// point is read from the drawing window (cancelled, status 4, while the
// display device is not up on one).
struct Point_Answer {
  int number = 0;  // the point snapped to, 0 none
  double x = 0.0, y = 0.0, z = 0.0;
  int status = 1;
  bool pointerOnly = false;  // the pointer moves here: no answer
};
void queuePointAnswer(const Point_Answer& answer);
// The pointer moves to x, y, z while the next point is picked: the output
// hooks see it (gui/output_hooks.h); the point input goes on waiting.
void queuePointerMove(double x, double y, double z);
void clearPointAnswers();
int pointAnswersLeft();
}  // namespace yv
// n points in a row; rc 3 or more when cancelled.
void Get_N_Points(int n, double* x, double* y, double* z, int& rc);
// Two points; rc 3 or more when cancelled.
void Ask_Two_Points(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2,
                    int& rc);
// Resolves a position into an intersection point; failed 1 when none.
void Snap_To_Intersection(double& x, double& y, double& z, int& number, int level, int& failed);
// Shows a non-blank hint of a running program; answer 1 when cancelled.
void Show_Hint_Text(std::string_view text, int& answer);
// The message beep, when enabled and the text window is shown.
void Beep_If_Enabled();
// The ends of line n and the unit direction from the first to the second,
// in the model and projected onto the view plane.
void Line_Direction_By_Ref(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                           double& z2, double& dx, double& dy, double& dz);
void Line_In_View_Plane(int n, double& x1, double& y1, double& z1, double& x2, double& y2,
                        double& z2, double& dx, double& dy, double& dz);
// The entity word of entity n of a class: classes 1 and 2 unchanged, 3 adds
// 40000000, 4 50000000, 5 60000000, 6 70000000, others 80000000.
int Pack_Entity_Ref(int kind, int n);
// 1 does a pending redraw at once; otherwise waits for a quiet second.
void Deferred_Redraw(int mode);
// The pick switch: 1 while the entity picker runs.
void Set_Pick_Prompt(int flag);
// Digitiser: 0 resets its words; the pending digitiser answer.
void Set_Digitiser_Mode(int n);
void Read_Digitiser_Answer(int& key);
