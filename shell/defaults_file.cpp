// The defaults file DEFAULTS.YVA: backup interval, directories, the values
// of the drawing reset, plotter texts and pens.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/directories.h"
#include "base/fixed_text.h"
#include "base/system_services.h"
#include "base/units.h"
#include "console/pen_settings.h"
#include "console/prompt_line.h"
#include "database/auto_save.h"
#include "links/link_targets.h"
#include "shell/start_file_units.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "symbols/dimension_settings.h"

namespace {

using yv::start::kStartUnit;
constexpr int kHundredths = 100;
constexpr int kPlotterTextWidth = 40;

// One list-directed line; false at the end of the file or when it does not
// read.
bool line(std::initializer_list<yv::UnitTarget> items) {
  // True only when the read status is zero. The items are filled in place, and each caller gives
  // up at the first false, so a bad line ends the reading there.
  int status = 0;
  Unit_Read_List(kStartUnit, items, status);
  return status == 0;
}

// Quotes go before the escapes are decoded, so a quote written as \034 survives in the text. At
// most the first 40 characters are decoded.
bool plotterText(std::string& text) {
  if (!line({text})) return false;
  Remove_Quotes(text, static_cast<int>(text.size()));
  Decode_Escapes(text, static_cast<int>(text.size()), kPlotterTextWidth);
  return true;
}

// The alternate directory: [AlternateDir] Default replaces the file's when
// set; a floppy drive ("A:") is never searched.
void setAlternate(Start_Defaults_Record& d) {
  const std::string configured = yv::start::mainIniText("AlternateDir", "Default", " ");
  if (!configured.empty()) yv::assignPadded(d.alternateDir, configured);
  std::string used(yv::trimmedRight(d.alternateDir));
  // The drive letter is tested in either case, so "a:\X" counts as well. The record's field and
  // the working copy are both emptied, because each feeds one of the two setters below.
  if (used.size() >= 2 && std::toupper(static_cast<unsigned char>(used[0])) == 'A' &&
      used[1] == ':') {
    yv::assignPadded(d.alternateDir, "");
    used.clear();
  }
  std::string folder = d.alternateDir;
  Set_Alternate_Directory(folder);
  setAlternateDirectory(used.c_str(), static_cast<int>(used.size()));
}

// Lines 1 to 21; false at the first line that is missing or does not read.
bool readFirstLines(Start_Defaults_Record& d) {
  // The file has no keys: a value is known only by its line, so the order of these reads is the
  // file format.
  if (!line({d.backupSeconds})) return false;
  // Seconds become hundredths: 600 in the file gives an interval of 60000.
  Auto_Save_State.interval = static_cast<long>(d.backupSeconds) * kHundredths;
  if (!line({d.line2})) return false;
  if (!line({d.alternateDir})) return false;
  setAlternate(d);
  if (!line({d.fileName4})) return false;
  Remove_Quotes(d.fileName4, static_cast<int>(d.fileName4.size()));
  if (!line({d.real5})) return false;
  for (int row = 0; row < 4; ++row) {
    double* t = d.table + 4 * row;
    if (!line({t[0], t[1], t[2], t[3]})) return false;
  }
  Take_Dimension_Start_Defaults(d.table);
  if (!line({d.fileName10})) return false;
  Remove_Quotes(d.fileName10, static_cast<int>(d.fileName10.size()));
  return line({d.real11}) && line({d.int12}) && line({d.real13}) && line({d.real14}) &&
         line({d.int15}) && line({d.scaleReal}) && plotterText(d.plotterText1) &&
         plotterText(d.plotterText2) && line({d.scaleBase}) && line({d.int20}) && line({d.int21});
}

// Line 22 on: the plotter pens and set-up, the last texts.
void readPlotterLines(Start_Defaults_Record& d) {
  int announced = 0;
  if (!line({announced})) return;
  int kept = 0;
  for (int k = 0; k < announced; ++k) {
    int pen = 0;
    double width = 0.0;
    // Every announced pen line is read, even those beyond the table, so that the next read finds
    // the set-up words. A pen line that fails leaves plotterPenCount unset.
    if (!line({pen, width})) return;
    if (k < yv::start::kPlotterPens) {
      d.plotterPens[k] = {pen, width};
      kept = k + 1;
    }
  }
  d.plotterPenCount = kept;
  if (announced > yv::start::kPlotterPens) {
    const std::string name = "DEFAULTS.YVA";
    Prompt_Message_Text(yv::kTooManyPlotterPensMessage, name, static_cast<int>(name.size()));
  }
  if (!line({d.plotterWords[0], d.plotterWords[1], d.plotterWords[2]})) return;
  // Marked only once all three words are in.
  d.plotterSetupRead = 1;
  if (!line({d.plotterHandshake})) return;
  // A negative value becomes 1; zero and above are kept as read.
  if (d.plotterHandshake < 0) d.plotterHandshake = 1;
  Set_Plotter_Protocol(d.plotterHandshake);
  if (!plotterText(d.plotterText3)) return;
  if (!line({d.unusedText})) return;
  if (!line({d.secondDataDir})) return;
  std::string folder = d.secondDataDir;
  Set_Second_Directory(folder);
}

}  // namespace

// Drops every double quote within the length, inner ones too, closes the gaps and fills up with
// blanks, so the text keeps its size: "AB" with its quotes becomes AB and two blanks. Characters
// past the length stay; a negative length counts as zero.
void Remove_Quotes(std::string& text, int length) {
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(std::max(length, 0)));
  std::string kept;
  for (std::size_t i = 0; i < n; ++i) {
    if (text[i] != '"') kept.push_back(text[i]);
  }
  kept.resize(n, ' ');
  text.replace(0, n, kept);
}

// Turns a backslash and three decimal digits into the character of that code, within the smallest
// of text size, length and field length. The result is padded to that same length: \065B becomes
// AB and three blanks.
void Decode_Escapes(std::string& text, int length, int fieldLength) {
  const std::size_t n = std::min({text.size(), static_cast<std::size_t>(std::max(length, 0)),
                                  static_cast<std::size_t>(std::max(fieldLength, 0))});
  const std::string used(yv::trimmedRight(std::string_view(text).substr(0, n)));
  auto digit = [&](std::size_t i) {
    return std::isdigit(static_cast<unsigned char>(used[i])) != 0;
  };
  std::string out;
  for (std::size_t i = 0; i < used.size(); ++i) {
    // A backslash without three digits after it is copied as it stands.
    if (used[i] == '\\' && i + 3 < used.size() && digit(i + 1) && digit(i + 2) && digit(i + 3)) {
      const int code = (used[i + 1] - '0') * 100 + (used[i + 2] - '0') * 10 + (used[i + 3] - '0');
      // Only the low eight bits count: 300 gives character 44.
      out.push_back(static_cast<char>(code & 0xff));
      // With the loop's own step this passes all four characters of the escape.
      i += 3;
    } else {
      out.push_back(used[i]);
    }
  }
  out.resize(n, ' ');
  text.replace(0, n, out);
}

void Read_Defaults_File() {
  // Runs before the file is opened, so the associations are read even when there is no defaults
  // file.
  Read_Associations();
  // Starting from a fresh record lets any line that is not reached keep its default.
  Start_Defaults = Start_Defaults_Record();
  Start_Defaults_Record& d = Start_Defaults;
  if (!yv::start::openStartFile("DEFAULTS.YVA")) return;
  for (auto& p : d.plotterPens) p = Plotter_Pen{};
  if (readFirstLines(d)) readPlotterLines(d);
  Close_Unit(kStartUnit);
}
