#include "base/serial_port.h"

#include "base/pending.h"

namespace {
constexpr int kNoPort = 6;  // the port is not open
}

void Set_Digitiser_Request(int /*number*/, int /*expectedLength*/, const char* /*text*/,
                           int /*length*/) {
  YV_PENDING();
}

void Send_Serial_Init(int& status, const char* /*text*/, int /*length*/) {
  YV_PENDING();
  status = kNoPort;
}

void Send_Serial_Text(int& status, const char* /*text*/, int /*length*/) {
  YV_PENDING();
  status = kNoPort;
}

void Read_Serial_Line(int& status, int& count, std::string& /*text*/) {
  YV_PENDING();
  status = kNoPort;
  count = 0;
}
