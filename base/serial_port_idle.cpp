// The abort tests of the serial reads and writes and the port group's
// entries that do nothing: nothing stops a transfer from outside yet, so
// each answers 0 (go on).
#include "base/serial_port.h"

int Serial_Read_Abort() { return 0; }
int Serial_Write_Abort() { return 0; }

void Serial_Port_Idle(int /*value*/) {}
void Serial_Port_Idle_Flag(int /*value*/) {}
void Serial_Port_Idle_Three(int /*first*/, int /*second*/, int /*third*/) {}
