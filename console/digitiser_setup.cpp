// The tablet's set-up from DIGIT.DIG, its unit factor, and the switch
// between the mouse and the puck.
#include <string>

#include "base/serial_port.h"
#include "console/cursor_digitiser.h"
#include "console/digitiser_input.h"
#include "console/prompt_line.h"
#include "console/start_services.h"
#include "console/typed_input.h"

namespace {
constexpr int kOpenFailedMessage = 1398, kErrorCodeMessage = 2352, kOpenedMessage = 2556;
constexpr int kOnMessage = 1338, kOffMessage = 1339, kNotCalibratedMessage = 1340;
constexpr int kUnitFactorPrompt = 1341;
constexpr double kLeastFactor = 1e-6, kGreatestFactor = 1e6;
// DIGIT.DIG's stop-bit codes 0, 1 and 2; one and a half bits is not a
// setting of the serial line, so it gives one.
constexpr int kStopBitsOfCode[] = {1, 1, 2};

int usedLength(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? 0 : static_cast<int>(end + 1);
}
}  // namespace

void initdg() { Cursor_Digitiser_Block.port = 0; }

void Digitiser_Setup(int& status) {
  Cursor_Digitiser_Block.port = 0;
  Read_Digitiser_File(status);
  // An invalid start file opens nothing: its values would set a port the
  // file never named.
  if (status != 0) return;
  const Digitiser_File_Record& d = Digitiser_File;
  Set_Digitiser_Request(d.protocol, d.recordLength, d.recordFormat.c_str(),
                        static_cast<int>(d.recordFormat.size()));
  int error = 0;
  Open_Serial_Port(d.port, d.baud, d.parity, kStopBitsOfCode[d.stopBits], d.dataBits, error);
  if (error != 0) {
    Prompt_Message_Int(kOpenFailedMessage, d.port);
    Show_Message_Int(kErrorCodeMessage, error);
    status = 1;
    return;
  }
  Show_Message_Int(kOpenedMessage, d.port);
  Cursor_Digitiser_Block.port = d.port;
  int sent = 0;
  Send_Serial_Init(sent, d.initText.c_str(), usedLength(d.initText) + 1);
}

void Set_Digitiser_Scale() {
  Digitiser_File_Record& d = Digitiser_File;
  double answer = 1.0;
  int status = 0;
  Ask_Real(kUnitFactorPrompt, 1.0, answer, kLeastFactor, kGreatestFactor, status);
  if (status != 0) return;
  d.unitFactor = d.unitFactor / d.scaleAnswer * answer;
  d.scaleAnswer = answer;
}

void Digitiser_On() {
  if (Cursor_Digitiser_Block.level == yv::digitiser::kNotCalibrated) {
    Prompt_Message(kNotCalibratedMessage);
    return;
  }
  Prompt_Message(kOnMessage);
  Cursor_Digitiser_Block.active = 1;
}

void Digitiser_Off() {
  if (Cursor_Digitiser_Block.active == 0) return;
  Prompt_Message(kOffMessage);
  Cursor_Digitiser_Block.active = 0;
}
