#pragma once
// The 2D view between the model and the drawing device, and the device
// attributes the engine sets around its drawing.

// Device pixel position -> world position through the current 2D view.
void Device_To_World_Real(double dx, double dy, double& wx, double& wy);
// Model point -> device position.
void Model_To_Device(double x, double y, double z, double& dx, double& dy);
// The point-pick mode word of the point input.
void Set_Pick_Mode(int n);
// The current auxiliary style code (0xffff means 0).
void Set_Aux_Style_Code(int code);
