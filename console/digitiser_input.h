#pragma once
// Points and buttons from a digitiser tablet on a serial port: the start
// file DIGIT.DIG, the puck records, the switch between mouse and puck and
// the mapping of puck positions onto the drawing.
#include <string>
#include <string_view>

// What DIGIT.DIG sets: the port, the puck's record layout and its buttons.
struct Digitiser_File_Record {
  int protocol = 0;  // mod 10 the record layout, / 10 the axis signs
  int port = 0, baud = 0, parity = 0, stopBits = 0, dataBits = 0;
  double r1 = 1.0;
  int buttons[4] = {};  // B1, B2, B4 and a fourth code
  std::string initText = std::string(80, ' ');
  std::string secondText = std::string(80, ' ');
  std::string recordFormat = std::string(40, ' ');
  double yFactor = 1.0;
  int recordLength = 0;
  double unitFactor = 1.2;
  int handshake = 0;
  double scaleAnswer = 1.0;  // the last digitiser unit factor asked
};
extern Digitiser_File_Record Digitiser_File;

namespace yv::digitiser {
// Statuses of a puck read besides the serial layer's own: the user ended
// digitiser input (Escape or the right button), or the mouse took over.
inline constexpr int kReadCancelled = 7001;
inline constexpr int kMouseTookOver = 7002;
inline constexpr int kReadTimedOut = 3000;  // the tablet sent nothing in time
// Decodes a puck record by the layout and format of DIGIT.DIG and applies the
// axis signs; false on a format error.
bool decodePuckRecord(std::string_view record, int& x, int& y, int& button);
// The key of a puck button: B1 2, B2 1, B4 4, any other 0.
int buttonKey(int button);
// DIGIT.DIG's values from an open text unit; 0 done, else the failure's
// message was shown.
int readDigitiserUnit(int unit);
}  // namespace yv::digitiser

// Reads DIGIT.DIG and opens the tablet's port; status 0 when it is open.
void Digitiser_Setup(int& status);
// status 0 read, 1 a failure (its message shown; later fields unchanged).
void Read_Digitiser_File(int& status);
void Set_Digitiser_Scale();
// Switches the puck on when the tablet is calibrated (else the mouse stays).
void Digitiser_On();
// Hands point input back to the mouse.
void Digitiser_Off();
void Read_Puck_Record(int& x, int& y, int& button, int& error);
void Read_Digitiser_Point(double& x, double& y, int& outside, int& key, int drag);
void Read_Digitiser_Key(int& outside, int& key);
void Digitiser_To_Drawing(double& x, double& y);
