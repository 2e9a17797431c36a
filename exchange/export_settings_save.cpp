// The end of an export: its work tables freed and, when it got past its
// start, the options written back into [DefaultsOut] of dxf.ini.
#include <cstdio>
#include <string>

#include "base/settings.h"
#include "exchange/catalogue_format.h"
#include "exchange/dwg_messages.h"
#include "exchange/export_settings.h"
#include "exchange/export_settings_values.h"
#include "exchange/export_setup.h"

namespace {

using S = Export_Settings_Record;
constexpr const char* kSection = "DefaultsOut";
constexpr int kNotWrittenMessage = 4992;

using Int_Key = yv::export_ini::Int_Key;
// Written back, in this order, after SaveDefaults itself.
constexpr Int_Key kWrittenBack[] = {{"Dimensions", &S::dimensions},
                                    {"Points", &S::points},
                                    {"Filter2D", &S::filter2D},
                                    {"Acadver", &S::acadver},
                                    {"DecimalPlaces", &S::decimalPlaces},
                                    {"OutputLtypes", &S::outputLtypes},
                                    {"IgnoreLayerOffEntities", &S::ignoreLayerOffEntities},
                                    {"IgnorePenOffEntities", &S::ignorePenOffEntities},
                                    {"SaveDefaults", &S::saveDefaults},
                                    {"SuppressTerminators", &S::suppressTerminators},
                                    {"ConstructionLines", &S::constructionLines}};

template <class T>
void freeTable(T& table) {
  // Swapping with an empty temporary passes the storage to it, and it is released at the end of
  // the statement; clear() on a vector may keep the memory.
  T().swap(table);
}

void freeWorkTables() {
  freeTable(Block_Name_List.row);
  freeTable(Symbol_Block_List.row);
  freeTable(Export_Layer_Table.row);
  freeTable(Linetype_Handle_Table.program);
  for (adHandle& h : Linetype_Handle_Table.handle) h = 0;
}

// "%lf" writes six decimals, so a width of 0.5 goes into the file as 0.500000 and finer digits are
// lost for the next read.
std::string text(const char* format, int flag, double a) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, format, flag, a);
  return buffer;
}

std::string text(const char* format, int flag, double a, double b) {
  char buffer[160];
  std::snprintf(buffer, sizeof buffer, format, flag, a, b);
  return buffer;
}

}  // namespace

void wdwg_save_defaults_out() {
  // Comes before any return, so the tables are freed even when the export failed or nothing is to
  // be written.
  freeWorkTables();
  S& s = Export_Settings;
  // Worked out before started is cleared below. wdwg_start sets started only at its very end, so a
  // cancelled dialog or a failed allocation writes nothing back.
  const bool writeBack = s.started != 0 && s.settingsFound != 0 && Ini_Write_Blocked == 0;
  // Makes a second call without a new start free the tables only, and not write the options again.
  s.started = 0;
  if (!writeBack) return;
  const std::string& path = s.settingsPath;
  // SaveDefaults goes out whatever its value. When it is 0 it is the only key written, so the
  // choice not to save is itself remembered while the other keys in the file stay as they are.
  std::vector<std::pair<std::string, std::string>> keys{
      {"SaveDefaults", std::to_string(s.saveDefaults)}};
  if (s.saveDefaults != 0) {
    // The values come from memory as they stand now, after the dialog. BinaryDxf and MapPensOut
    // are not in the list, so their entries in the file are left alone.
    for (const Int_Key& k : kWrittenBack) keys.emplace_back(k.key, std::to_string(s.*k.field));
    keys.emplace_back("CurveResolution",
                      text("%d,%lf,%lf", s.curveResolutionOn, s.curveChord, s.curveSecond));
    keys.emplace_back("ThickLines", text("%d,%lf", s.thickLinesOn, s.thickLines));
  }
  // One line for the whole write-back: the first failed key ends it.
  yv::export_ini::writeKeys(kSection, path, keys, kNotWrittenMessage);
}
