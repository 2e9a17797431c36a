/*
 * Moves the print settings between the main INI file, Print_Plot_Settings and the callers that get
 * or set them. Reading and writing both walk the kIntKeys table, so a key added there takes part
 * in both. The print range stays outside the record: it is read from the file on each get and
 * written there on each set. Reading and both setters call shareSettings after their changes, so
 * the records it fills keep in step.
 */
#include "output/printer_settings.h"

#include <string>

#include "base/engine_reset.h"
#include "base/fixed_text.h"
#include "console/conversions.h"
#include "console/prompt_line.h"
#include "output/paper_choice.h"
#include "output/print_options.h"
#include "shell/config_paths.h"
#include "shell/ini_access.h"

namespace {

using namespace yv::printer_settings;

struct Printer_Settings_State_Record {
  int defaultsRead = 0;
  int rangeNamed = 0;  // the unreadable printrange was named once
};
YV_ENGINE_RECORD(Printer_Settings_State_Record, Printer_Settings_State);

constexpr int kValueField = 80;

std::string mainFile() { return yv::configText(Config.Ini_File_Path); }

// The trimmed text of a key; empty when the key is missing or blank.
std::string valueText(const char* section, const char* key, const std::string& file) {
  std::string field(kValueField, ' ');
  Get_Ini_String(section, key, "", field, kValueField, file);
  std::string_view used = yv::trimmedRight(field);
  while (!used.empty() && used.front() == ' ') used.remove_prefix(1);
  // The view points into field, which ends with this function, so the text is copied out.
  return std::string(used);
}

void nameBadValue(const char* section, const char* key, const std::string& text,
                  const std::string& kept) {
  // With section Printer, key PaperSize, text big and kept 0 the line reads: [Printer] PaperSize =
  // "big" is not a number: 0 is used.
  const std::string line = "[" + std::string(section) + "] " + key + " = \"" + text +
                           "\" is not a number: " + kept + " is used.";
  // Collected in the message window, shown with the next wait.
  if (Message_Window_State.state == 0) Open_Message_Window();
  Put_Message_Line(line, static_cast<int>(line.size()));
}

// The key's integer; a missing key gives the default silently, one that
// does not read gives it too, is named when name is set, and sets bad.
int readInt(const char* section, const char* key, int defaultValue, const std::string& file,
            bool name, bool& bad) {
  bad = false;
  const std::string text = valueText(section, key, file);
  if (text.empty()) return defaultValue;
  int value = 0, status = -1;
  Text_To_Int(text, value, status);
  // Only a status above 0 marks text that did not read; zero and negative ones accept the value.
  if (status <= 0) return value;
  bad = true;
  if (name) nameBadValue(section, key, text, std::to_string(defaultValue));
  return defaultValue;
}

double readReal(const char* section, const char* key, double defaultValue,
                const std::string& file) {
  const std::string text = valueText(section, key, file);
  if (text.empty()) return defaultValue;
  double value = 0.0;
  int status = -1;
  Text_To_Real(text, value, status);
  if (status <= 0) return value;
  // The value named here is fixed text and does not follow defaultValue, so a change of
  // kScaleDefault must be made here too.
  nameBadValue(section, key, text, "1.0");  // the only real key: Print_Scale
  return defaultValue;
}

// The settings the device layer and the drawing code read in their own
// records follow the [Printer] words.
void shareSettings() {
  // The copy goes one way and only when called: code that changes one of these four words must
  // call this again, or the other records keep the old value.
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  Print_Device_Options.colourPrinting = s.colour;
  Print_Device_Options.darkColours = s.darkColours;
  Print_Device_Options.minimumPenWidth = s.minPenThickness;
  Print_View_Common.drawConstructionLines = s.drawConstructionLines;
}

// The value -1 can never be stored through here: it leaves the word alone, while 0 overwrites it.
void keepOrSet(int& word, int value) {
  if (value != kKeep) word = value;
}

}  // namespace

bool yv::printer_settings::defaultsRead() { return Printer_Settings_State.defaultsRead != 0; }

void read_prn_defaults() {
  const std::string file = mainFile();
  Print_Plot_Settings_Record& s = Print_Plot_Settings;
  bool bad = false;
  // The member pointer in each entry picks the field to fill. The bad flag is not looked at, since
  // readInt has already named the value and given the default.
  for (const Int_Key& k : kIntKeys)
    s.*k.word = readInt(kSection, k.key, k.defaultValue, file, true, bad);
  s.printScale = readReal(kSection, kScaleKey, kScaleDefault, file);
  // A scale that reads as a number but is zero, negative or tiny becomes 1.0 without a message: 0
  // and -2 are replaced, 0.5 stays.
  if (s.printScale < kSmallestScale) s.printScale = kScaleDefault;
  shareSettings();
  Printer_Settings_State.defaultsRead = 1;
}

void write_prn_defaults() {
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  for (const Int_Key& k : kIntKeys) Put_Ini_Int(kSection, k.key, s.*k.word);
  Put_Ini_Real(kSection, kScaleKey, s.printScale);
}

void Get_Print_Settings(int& fit, int& colour, int& darker, int& orientation, int& paper,
                        double& scale, int& fillSolid) {
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  fit = s.fitToPage;
  colour = s.colour;
  darker = s.darkColours;
  orientation = s.paperOrientation;
  paper = s.paperSize;
  scale = s.printScale;
  fillSolid = s.fillSolid;
}

void Get_Print_Settings_2(int& canvas, int& construction, int& minWidth, int& penWidth,
                          int& printRange, int& paperPosition) {
  const Print_Plot_Settings_Record& s = Print_Plot_Settings;
  canvas = s.printCanvas;
  construction = s.drawConstructionLines;
  minWidth = s.minPenThickness;
  penWidth = s.penThickness;
  bool bad = false;
  // The file is read on every call, so rangeNamed keeps an unreadable value from being reported
  // each time; later calls give 0 silently.
  printRange =
      readInt(kRangeSection, kRangeKey, 0, mainFile(), Printer_Settings_State.rangeNamed == 0, bad);
  if (bad) Printer_Settings_State.rangeNamed = 1;
  paperPosition = s.paperPosition;
}

void Set_Print_Settings(int fit, int colour, int darker, int orientation, int paper, double scale,
                        int fillSolid) {
  Print_Plot_Settings_Record& s = Print_Plot_Settings;
  keepOrSet(s.fitToPage, fit);
  keepOrSet(s.colour, colour);
  keepOrSet(s.darkColours, darker);
  keepOrSet(s.paperOrientation, orientation);
  // The comparison needs the old paper size, so it comes before the new one is stored. Setting the
  // same size again keeps the page count.
  if (paper != kKeep && paper != s.paperSize) yv::paper::resetPageCount();
  keepOrSet(s.paperSize, paper);
  // A real argument is tested against a band, not for equality, so -1 with a rounding error still
  // means keep; 0.5 lies outside it and is stored.
  if (scale < kKeepScaleLow || scale > kKeepScaleHigh) s.printScale = scale;
  keepOrSet(s.fillSolid, fillSolid);
  shareSettings();
}

void Set_Print_Settings_2(int canvas, int construction, int minWidth, int penWidth, int printRange,
                          int paperPosition) {
  Print_Plot_Settings_Record& s = Print_Plot_Settings;
  keepOrSet(s.printCanvas, canvas);
  keepOrSet(s.drawConstructionLines, construction);
  keepOrSet(s.minPenThickness, minWidth);
  keepOrSet(s.penThickness, penWidth);
  // The range goes to the INI file at once, while the other words wait there for
  // write_prn_defaults.
  if (printRange != kKeep) Put_Ini_Int(kRangeSection, kRangeKey, printRange);
  keepOrSet(s.paperPosition, paperPosition);
  shareSettings();
}
