#pragma once
// Print options that the device layer reads while output goes to a printer.

struct Print_Device_Options_Record {
  int colourPrinting = 0;       // colours instead of black
  int darkColours = 0;          // light colours are printed darker (with colours on)
  int transparency = 0;         // fill transparency steps become lighter colours
  double penWidthFactor = 1.0;  // printer pixels per device pixel of a pen
  int minimumPenWidth = 1;      // printer pixels
};
extern Print_Device_Options_Record Print_Device_Options;
