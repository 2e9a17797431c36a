#pragma once
// The drag echo of the dimension commands (echo mode 74).
void Echo_Dimension(double x, double y, double z);
