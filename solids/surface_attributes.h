#pragma once
// What a plane looks like rather than where it lies: the hatching, fills
// and multiplier new planes receive, the current attributes given to
// existing planes, facing direction, visibility for 3D output, hatch angle
// and picture texture.

namespace yv::surface_attributes {
inline constexpr int kPickedPlanes = 1, kSelection = 2;
inline constexpr int kPatternOnly = 1, kPatternThroughPoint = 2;
}  // namespace yv::surface_attributes

void Hatch_Pattern_Command(int mode);
void Hatch_Multiplier_Command();
void Solid_Fill_Command();
void Symbol_Fill_Command();
void Change_Surface_Attributes_Command(int mode);
void Change_Normal_Command(int mode);
void Change_Visibility_Command(int mode);
void Texture_Plane_Command();
void Hatch_Angle_Command();
// One undo step: the plane's hatch angle word set to nint(angle * 10).
void Set_Plane_Hatch_Angle(int& plane, double& angle);
// 1 when the current text x scale is 1 within 0.0001, else 0.
void Text_Scale_Is_Unity(int& result);
