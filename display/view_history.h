#pragma once
// The view history of the current viewport (Current_View_Block): every
// zoom, pan or turn pushes the view it leaves; the previous, the first or
// the swapped view is recalled from it.

namespace yv::view_history {
inline constexpr int kCompactFrom = 30;  // a push at this entry compacts
inline constexpr int kKeptAfterCompact = 25;
inline constexpr int kDroppedFirst = 2, kDroppedLast = 6;
inline constexpr int kNoHistoryMessage = 59;
// Modes of Recall_View_History.
inline constexpr int kSwap = -1, kPrevious = 1, kFirst = 2;
}  // namespace yv::view_history

// Stores the current view as the newest entry; skip -1 stores it and makes
// the next push store nothing.
void Push_View_History(int skip);
// Goes back in the history and loads the view; status 1 (message 59) when
// there is nothing to go back to. The caller redraws.
void Recall_View_History(int mode, int& status);

// The current 2D view, and setting it (scale of y by the aspect, rotation
// taken modulo 360, the visible window recomputed).
void Get_2D_View(double& xOrigin, double& yOrigin, double& xScale, double& angle);
void Set_2D_View(double xOrigin, double yOrigin, double xScale, double angle);
// Writes a 3D view into the 3D target viewport's tables and makes it the
// current 3D view.
void Set_3D_View(const double* matrix, double eyeDistance, const double* eye, const double* target,
                 const double* up, int mode, const int* options);
// The current 3D view: its matrix, eye distance and mode, and the eye,
// target, up and option words of the current 3D viewport.
void Get_3D_View(double* matrix, double& eyeDistance, double* eye, double* target, double* up,
                 int& mode, int* options);
// Mode 1 keeps a copy of the 3D view and the pen-off masks; any other mode
// puts them back (around loading or appending a sub-drawing).
void Keep_3D_View(int mode);
// The same keep and put-back under the name the sub-drawing drawing uses:
// 1 keeps, any other value puts back.
inline void Hold_View_State(int mode) { Keep_3D_View(mode); }
