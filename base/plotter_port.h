#pragma once
// The plotter port: one serial or parallel port that the plotter output
// writes byte by byte, set up with its handshake and sent the installation's
// PLOTTER.INI when opened.
//
// Status codes of plotPortOpen: 0 done; 77 port number outside 0..7; the
// errno when the device cannot be opened; errno + 1000 when its settings
// cannot be read; 222 baud not in the list; 223 data bits outside 4..8; 224
// stop bits neither 1 nor 2; 225 the settings text cannot be built; 226 the
// port refuses the settings; the errno of a PLOTTER.INI byte that could not
// be written. An early status leaves the port open (plotPortClose closes it).
#include "platform/ports.h"

// Attempts of a byte write beyond the first: 200, and 4 while a timer of the
// main window runs (so that its ticks are not held up by a stalled plotter).
constexpr int kPlotterRetries = 200, kPlotterRetriesWhileTimed = 4;

struct Plotter_Port_State_Record {
  pl::Port port;                     // closed at start
  int protocol = -1;                 // handshake 0-3; below 0 not set (used as 1)
  int retryCount = kPlotterRetries;  // see above
};
extern Plotter_Port_State_Record Plotter_Port_State;

// Ports 0-3 COM1..COM4, 4-7 LPT1..LPT4.
void plotPortOpen(int baud, int port, int& status, int parity, int stopBits, int dataBits);
// Closes the port when open; gives the close result (0 also when none was
// open).
int plotPortClose();
// 0 hardware (CTS and DSR), 1 XON/XOFF, 2 none, 3 all three; below 0: 1.
void plotSetProtocol(int protocol);
// Writes one byte (the first of the text); status 0 written, else the errno
// (ETIMEDOUT when every attempt timed out).
void plotPortWriteByte(const char* byte, int& status);
