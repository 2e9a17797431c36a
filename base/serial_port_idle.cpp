// The abort tests of the serial reads and writes and the port group's
// entries that do nothing. A read is stopped by the test its caller set;
// nothing stops a write from outside, so that test answers 0 (go on).
#include "base/serial_port.h"

namespace {
Serial_Abort_Test readAbortTest = nullptr;
}  // namespace

void Set_Serial_Read_Abort_Test(Serial_Abort_Test test) { readAbortTest = test; }
int Serial_Read_Abort() { return readAbortTest != nullptr ? readAbortTest() : 0; }
int Serial_Write_Abort() { return 0; }

void Serial_Port_Idle(int /*value*/) {}
void Serial_Port_Idle_Flag(int /*value*/) {}
void Serial_Port_Idle_Three(int /*first*/, int /*second*/, int /*third*/) {}
