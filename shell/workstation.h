#pragma once
// The workstations of CONTROL.DEF: the login name and its password, the
// station words, the display defaults, the standard papers and the plotter.
//
// The passwords of CONTROL.DEF are four characters kept in the clear in a
// text file anyone can read: they keep honest users at their own station and
// are no protection of the drawings.
#include <string>

// The workstation chosen at start and the display defaults of *CON.
struct Workstation_Record {
  int stationWords[4] = {1, 1, 1, 0};
  int displayWords[3] = {0, 0, 0};   // read by the display, prompt-line and plotter routines
  std::string accessField = "    ";  // field 5 of the station line (drawing-store access)
  int viewWord = 2;
  int displayWord = 0;
  std::string coordinateFormat = "(3F12.2)";
  std::string displayText = std::string(36, ' ');
  double displayReal = 0.3;
  double pixelAspect = 1.0;
  int moreDisplayWords[9] = {4, 4, 17, 0, 10, 1, 1, 600, 21};
  int smallCursor = 0;  // 1: the drawing cursor is the small one (cursor type 1)
};
extern Workstation_Record Workstation;

namespace yv::station {
inline constexpr int kNameWidth = 4;
inline constexpr int kFields = 11;  // the name and ten fields of four characters
inline constexpr int kMaxTries = 3;
inline constexpr int kUnknownNameMessage = 598;
inline constexpr int kWrongPasswordMessage = 600;
inline constexpr int kNoConLineMessage = 990;
inline constexpr int kNoSectionMessage = 970;
inline constexpr int kNoPlotterMessage = 980;
inline constexpr int kLoginNameMessage = 594;
inline constexpr int kLoginPasswordMessage = 595;
}  // namespace yv::station

// Chooses the workstation (asking for its name and password when the
// installation wants a login) and reads the display, paper and plotter
// sections; code: the 4-character workstation code.
void Read_Control_Def(std::string& code);
// -1 reads [display options] SmallCursor of the main INI file, 0 and 1 write
// it; the drawing cursor becomes the small one when it is set.
void Small_Cursor(int mode);
// The login questions: the typed name (trimmed) and whether a typed password
// matches; the message line of the login window.
void Ask_Login_Name(std::string& name);
bool Ask_Login_Password(const std::string& password);
void Login_Message_Dialog();
void Show_Login_Message(int number);

namespace yv {
// Whether the login window has been shown (a question was asked); closes it.
bool loginWindowOpen();
void closeLoginWindow();
void resetWorkstation();
}  // namespace yv
