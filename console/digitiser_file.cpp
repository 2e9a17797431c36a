// DIGIT.DIG, the tablet's start file: fifteen records read in turn, each
// checked as it comes; a failure shows its message and stops the reading.
#include <algorithm>
#include <functional>
#include <string>

#include "base/engine_reset.h"
#include "base/serial_port.h"
#include "base/units.h"
#include "bridge/bridge.h"
#include "console/digitiser_input.h"
#include "console/prompt_line.h"
#include "graphics/data_file_lookup.h"

YV_ENGINE_RECORD(Digitiser_File_Record, Digitiser_File);

namespace {

constexpr int kUnit = 4;
constexpr int kNameField = 256;
constexpr int kMissingMessage = 2493, kReadErrorMessage = 2492;
constexpr int kR1Message = 2489, kYFactorMessage = 2490, kUnitFactorMessage = 2491;
constexpr int kParityHelpMessage = 2486;
constexpr int kLongestRecord = 40;
constexpr int kHighestHandshake = 3;
constexpr int kBauds[] = {110, 150, 300, 600, 1200, 2400, 4800, 9600, 19200};

// The checks of the port record, each with the message of its failure.
struct Port_Check {
  std::function<bool(const Digitiser_File_Record&)> valid;
  int message;
};
const Port_Check kPortChecks[] = {
    {[](const Digitiser_File_Record& d) { return d.port >= 1 && d.port <= 4; }, 2483},
    {[](const Digitiser_File_Record& d) {
       return std::find(std::begin(kBauds), std::end(kBauds), d.baud) != std::end(kBauds);
     },
     2484},
    {[](const Digitiser_File_Record& d) { return d.parity >= 0 && d.parity <= 3; }, 2485},
    {[](const Digitiser_File_Record& d) { return d.stopBits >= 0 && d.stopBits < 3; }, 2487},
    {[](const Digitiser_File_Record& d) { return d.dataBits >= 5 && d.dataBits <= 8; }, 2488},
};

// A positive real, else the message and the default.
void keepPositive(double& value, double fallback, int message) {
  if (value > 0.0) return;
  Prompt_Message(message);
  value = fallback;
}

class Reader {
 public:
  explicit Reader(int unit) : unit_(unit) {}
  int counter() const { return counter_; }
  // Each read counts its records first, so a failure names the record.
  bool list(std::initializer_list<yv::UnitTarget> items) {
    ++counter_;
    int status = 0;
    Unit_Read_List(unit_, items, status);
    return status == 0;
  }
  bool line(std::string& field) {
    ++counter_;
    int status = 0;
    Unit_Read_Line(unit_, field, status);
    return status == 0;
  }
  int formatted(std::string_view format, double& value, int records) {
    counter_ += records;
    int status = 0;
    Unit_Read_Formatted(unit_, format, {value}, status);
    return status;
  }

 private:
  int unit_;
  int counter_ = 0;
};

int readFailure(const Reader& r) {
  Show_Message_Int(kReadErrorMessage, r.counter());
  return 1;
}

int checkPortRecord(const Digitiser_File_Record& d) {
  for (const Port_Check& c : kPortChecks) {
    if (c.valid(d)) continue;
    Prompt_Message(c.message);
    if (c.message == 2485) Show_Message(kParityHelpMessage);
    return 1;
  }
  return 0;
}

}  // namespace

namespace yv::digitiser {

int readDigitiserUnit(int unit) {
  Digitiser_File_Record& d = Digitiser_File;
  Reader r(unit);
  if (!r.list({d.protocol})) return readFailure(r);
  if (!r.list({d.port, d.baud, d.parity, d.stopBits, d.dataBits})) return readFailure(r);
  if (checkPortRecord(d) != 0) return 1;
  if (!r.list({d.r1})) return readFailure(r);
  keepPositive(d.r1, 1.0, kR1Message);
  for (int& code : d.buttons)
    if (!r.list({code})) return readFailure(r);
  if (!r.line(d.initText) || !r.line(d.secondText) || !r.line(d.recordFormat))
    return readFailure(r);
  if (r.formatted("(/,F10.2)", d.yFactor, 2) != 0) return readFailure(r);
  keepPositive(d.yFactor, 1.0, kYFactorMessage);
  if (!r.list({d.recordLength})) return readFailure(r);
  if (d.recordLength < 1 || d.recordLength > kLongestRecord) return readFailure(r);
  if (r.formatted("(F20.2)", d.unitFactor, 1) != 0) return readFailure(r);
  // A corrected unit factor is a usable value: the reading goes on.
  keepPositive(d.unitFactor, 1.2, kUnitFactorMessage);
  int handshake = 0;
  int status = 0;
  Unit_Read_List(unit, {handshake}, status);
  if (status > 0) return readFailure(r);
  // The last record may be missing: the mode is then 0.
  d.handshake = status == 0 && handshake >= 0 && handshake <= kHighestHandshake ? handshake : 0;
  return 0;
}

}  // namespace yv::digitiser

void Read_Digitiser_File(int& status) {
  status = 1;
  std::string name(kNameField, ' ');
  name.replace(0, 9, "DIGIT.DIG");
  int where = 0;
  ufexsa(name, where);
  if (where == kDataFileMissing) {
    Prompt_Message(kMissingMessage);
    return;
  }
  // Found by its name it lies in the work folder; elsewhere the lookup
  // names the folder's path.
  std::string path = name;
  if (where == kFoundByName)
    Prefix_Directory(path, 0);
  else
    path = Found_File_Paths.fullPath;
  path.erase(path.find_last_not_of(' ') + 1);
  int error = 0;
  Open_Unit_Checked(kUnit, path, "FORMATTED", "OLD", "READ", "", error);
  if (error != 0) {
    Prompt_Message(kMissingMessage);
    return;
  }
  status = yv::digitiser::readDigitiserUnit(kUnit);
  Close_Unit(kUnit);
  if (status == 0) Set_Serial_Handshake(Digitiser_File.handshake);
}
