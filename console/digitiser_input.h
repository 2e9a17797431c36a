#pragma once
// Points and buttons from a digitiser tablet on a serial port: the start
// file DIGIT.DIG, the puck records, the switch between mouse and puck and
// the mapping of puck positions onto the drawing.

// Switches the puck on when the tablet is calibrated (else the mouse stays).
void Digitiser_On();
// Hands point input back to the mouse.
void Digitiser_Off();
