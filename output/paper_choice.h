#pragma once
// The paper size, orientation and duplex mode of each printed page: the
// paper codes of the settings against the papers the printer offers, the
// overrides a compiled program sets for the next page only, the automatic
// orientation and the blank page that starts the next document on a fresh
// sheet.
#include <string>

namespace yv::paper {
// Device-mode values.
inline constexpr int kPortrait = 1, kLandscape = 2;
inline constexpr int kSimplex = 1, kDuplexVertical = 2, kDuplexHorizontal = 3;
inline constexpr int kPaperA4 = 9;
inline constexpr int kNone = -1;  // no next-page override
// Fit overrides: 1 do not fit, 2 fit, 12..16 do not fit on A2..A6.
inline constexpr int kOverrideNoFit = 1, kOverrideFit = 2, kOverrideFirstPaper = 12,
                     kOverrideLastPaper = 16;
// Orientation codes of the settings.
inline constexpr int kAutomatic = 1, kCodePortrait = 2;
// Answers of the duplex query.
inline constexpr int kNoDuplex = 0, kDuplex = 1, kNoPrinter = 2;

// The device-mode paper of a paper code and the prefix the printer's paper
// names must start with; code 0 for the codes that keep the dialog's paper.
struct Paper_Code {
  int code;
  int devicePaper;
  const char* prefix;
};
inline constexpr Paper_Code kPaperCodes[] = {
    {2, 66, "A2"}, {3, 8, "A3"}, {4, kPaperA4, "A4"}, {5, 11, "A5"}, {6, 70, "A6"}};
const Paper_Code* paperCode(int code);

// The device-mode paper for a code: the code's paper when the printer
// offers it (offers answers for a prefix), else the dialog's paper.
template <typename Offers>
int devicePaperFor(int code, int dialogPaper, Offers offers) {
  const Paper_Code* p = paperCode(code);
  return p != nullptr && offers(p->prefix) ? p->devicePaper : dialogPaper;
}
// Fit to Page after the override for the paper just set.
int fitAfterOverride(int override, int devicePaper, int fit);
// The orientation for a settings code, the model mode in effect and the
// print window's size.
int orientationFor(int code, int modelMode, double width, double height);
// The device-mode duplex value of a duplex mode (0: the dialog's).
int duplexFor(int mode, int dialogDuplex);
// Whether the blank page is due: mode 2 needs a duplex printer, 1 and 2 an
// odd number of pages printed.
bool blankPageDue(int mode, int pagesPrinted, bool duplexPrinter);

void resetPageCount();

// A paper the dialog named that is none of the table's.
inline constexpr int kDialogsOwnPaper = 0;
// The device-mode paper of a paper name the print dialog gave ("A3",
// "a4"); kDialogsOwnPaper for any other name.
int devicePaperOfName(const std::string& name);
// The paper name the printer is given for the device-mode copy's paper: the
// dialog's own name while the copy has the dialog's paper, else the table's.
std::string deviceModePaperName();
// The print dialog's answer taken as the device-mode copy.
void takeDialogDeviceMode(const std::string& paper, int orientation);
}  // namespace yv::paper

struct Print_Paper_State_Record {
  // The device-mode fields the last print dialog chose.
  int dialogOrientation = yv::paper::kPortrait;
  int dialogPaper = yv::paper::kPaperA4;
  int dialogDuplex = yv::paper::kSimplex;
  std::string dialogPaperName;  // empty: the printer's usual paper
  // The device-mode copy the page is printed with.
  int orientation = yv::paper::kPortrait;
  int paper = yv::paper::kPaperA4;
  int duplex = yv::paper::kSimplex;
  int nextPaperSize = yv::paper::kNone;
  int nextOrientation = yv::paper::kNone;
  int fitOverride = yv::paper::kNone;
  int savedFit = 0;
  int fitSaved = 0;  // savedFit holds the page's Fit to Page
  int duplexMode = 0;
  int pagesPrinted = 0;  // since the last reset
  int modelModeSet = 0, modelModeOffered = 0, modelMode = 1;
};
extern Print_Paper_State_Record Print_Paper_State;

// The three steps of a page's set-up.
void Print_Choose_Paper();
void Print_Choose_Orientation();
void Print_Choose_Duplex();
// The device-mode copy's fields; nothing while printing to a file.
void set_printer_orientation(int value);
void set_printer_paper(int value);
void set_printer_duplex(int value);

// The next-page overrides of compiled programs.
void set_next_paper_size(int code);
void set_next_orientation(int code);
void set_fit_override(int code);
// Gives the previous mode.
int set_duplex_mode(int mode);
void query_duplex_support(int& result, int ask);
void print_blank_page_if_odd(int mode);
// Fit to Page as it was before the page's override.
void Print_Restore_Fit();

// The printer side that the print job supplies: the device mode merged and
// the printer context reset, the printer set-up asked for (status 0 done),
// and one page printed with the same set-up.
void apply_printer_device_mode();
void ask_for_printer(int& status);
void print_same_setup_page();
