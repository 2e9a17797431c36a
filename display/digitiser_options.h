#pragma once
// The digitiser options of the local-axes command: the digitising scale
// (mode 5) and the two-point calibration of the tablet (mode 6).
void Digitiser_Axes_Option(int mode);
// Two tablet points and the drawing points they stand for give the mapping
// of every puck point (level 2, or 3 when the tablet lies turned).
void Calibrate_Digitiser();
