#pragma once
// The digitiser options of the local-axes command: the digitising scale
// (mode 5) and the two-point calibration of the tablet (mode 6).
void Digitiser_Axes_Option(int mode);
