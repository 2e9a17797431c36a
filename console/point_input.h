#pragma once
// Point input with snaps, point and line prompts, and the small geometry
// helpers of the point prompts.
#include <string>
#include <string_view>

#include "console/point_input_loop.h"
#include "console/point_prompts.h"

// Point input from the drawing window (mouse, keys, typed coordinates) or a
// playing macro: number is the snapped or stored point (above 0) or 0; x,
// y, z the position; status the key status (1 a position, 2 the middle
// button, 3 or more a cancel; 4 while no drawing window is up).
void Get_Point(int& number, double& x, double& y, double& z, int& status);

// Resolves a position into an intersection point; failed 1 when none.
void Snap_To_Intersection(double& x, double& y, double& z, int& number, int level, int& failed);
// Shows a non-blank hint of a running program; answer 1 when cancelled.
void Show_Hint_Text(std::string_view text, int& answer);
// Point input that always ends on a stored point: a free position given
// with status 2 or less is stored.
void Get_Point_Stored(int& number, double& x, double& y, double& z, int& status);
// Each position is resolved as an intersection near the cursor first.
void Get_Point_Intersection(int& number, double& x, double& y, double& z, int& status);
// The point input of commands that name each point they ask for: |n| the
// message of the point's name (9999 none), negative n a position not stored.
void Get_Point_Keyed(int n, double& x, double& y, double& z, int& number, int& flag);
// The engine of the point inputs; number -999999 on entry resolves the last
// point with the key of the previous reading without reading.
void Cursor_Point_Input(int& number, double& x, double& y, double& z, int& status,
                        int intersection);
// 1 saves the snap-menu layout word and sets it to 1 (unless 3); -1 restores.
void Limit_Snap_Menu(int code);
