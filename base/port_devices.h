#pragma once
// The engine's choice of the device behind a port name: [ports] of the main
// INI file, keys COM1..COM8 and LPT1..LPT4 (a device path; empty or absent:
// /dev/ttyS0.. and /dev/lp0..), read each time a port is opened.

namespace yv {
// Sets the platform's device for the port name from the main INI file.
void choosePortDevice(const char* name);
// [ports] TabletTimeout: milliseconds the tablet read waits for a byte
// before it gives up (status 3000); 2000 when absent, at least 10.
int tabletTimeoutMillis();
// [ports] WriteTimeout: milliseconds a whole write to the port may take,
// its retries included, before it gives up; 5000 when absent, at least 10.
int writeTimeoutMillis();
}  // namespace yv
