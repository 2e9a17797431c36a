// The openers of the standard kinds of files and the report of a failed open.
#include "base/engine_reset.h"
#include "base/host_path.h"
#include "base/system_hooks.h"
#include "base/unit_table.h"
#include "platform/reading_files.h"

namespace {

constexpr int kPromptUnit = 2;
constexpr int kPromptRecordLength = 72;
constexpr int kOpenFailedMessage = 99;

const char* actionText() { return Unit_Write_Access != 0 ? "READWRITE" : "READ"; }

yv::OpenReport g_lastReport;

// A file that a reader was refused (a folder, a FIFO, a device) is reported
// as a failed open is: message 99 naming it, with the reason's status.
void reportRefusedFile(const std::string& path, int reason) {
  g_lastReport = {reason, path};
  yv::above::reportOpenError(reason, path, kOpenFailedMessage);
}
[[maybe_unused]] const bool g_refusalsReported =
    (pl::setRefusedReadHandler(reportRefusedFile), true);

}  // namespace

namespace yv {
const OpenReport& lastOpenReport() { return g_lastReport; }
}  // namespace yv
YV_ENGINE_RESET_HOOK([] { g_lastReport = yv::OpenReport{}; });

void Report_Open_Error(int& reported, int error, std::string_view name) {
  reported = 0;
  if (error == 0) return;
  reported = 1;
  // The report shows what went wrong: the runtime's status of the failed
  // open, not the 0/1 flag.
  const int shown = Unit_Io_Status != 0 ? Unit_Io_Status : error;
  g_lastReport = {shown, std::string(yv::usedFileName(name))};
  yv::above::reportOpenError(shown, name, kOpenFailedMessage);
}

void Open_Prompt_File(std::string_view name, int& failed) {
  Close_Unit(kPromptUnit);
  int error = 0, reported = 0;
  // Read, the prompt file must be there; only a writer may create it.
  Open_Unit_Direct(kPromptUnit, name, kPromptRecordLength, "UNFORMATTED",
                   Unit_Write_Access != 0 ? "UNKNOWN" : "OLD", actionText(), "DENYNONE", error);
  Report_Open_Error(reported, error, name);
  failed = error;
}

void Open_Old_Direct(int unit, std::string_view name, int recordLength, int& error, int& reported) {
  Close_Unit(unit);
  Open_Unit_Direct(unit, name, recordLength, "UNFORMATTED", "OLD", actionText(), "DENYNONE", error);
  Report_Open_Error(reported, error, name);
}

void Open_Old_Sequential(int unit, std::string_view name, int& error, int& reported) {
  Close_Unit(unit);
  Open_Unit_Checked(unit, name, "UNFORMATTED", "OLD", actionText(), "DENYNONE", error);
  Report_Open_Error(reported, error, name);
}

void Open_Old_Text(int unit, std::string_view name, int& error, int& reported) {
  Close_Unit(unit);
  File_Open_Unit(name, Text_Open_Inquiry.opened, Text_Open_Inquiry.unit);
  if (Text_Open_Inquiry.opened != 0 && Text_Open_Inquiry.unit >= kFirstUnit &&
      Text_Open_Inquiry.unit <= kLastUnit) {
    Close_Unit(Text_Open_Inquiry.unit);
  }
  Open_Unit_Checked(unit, name, "FORMATTED", "OLD", actionText(), "DENYNONE", error);
  const int status = Unit_Io_Status;
  Report_Open_Error(reported, error, name);
  if (error == 0) File_Open_Unit(name, Text_Open_Inquiry.opened, Text_Open_Inquiry.unit);
  Unit_Io_Status = status;
}
