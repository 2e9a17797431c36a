// Stand-ins for the export services the driver and the tables call that
// other parts of the export build: the settings, the kit layer and set-up,
// the entity writers and the entity walk. They write nothing.
#include "base/engine_reset.h"
#include "base/pending.h"
#include "exchange/export_settings.h"
#include "exchange/export_setup.h"
#include "exchange/export_walk.h"
#include "exchange/export_writers.h"

YV_ENGINE_RECORD(Export_Attributes_Record, Export_Attributes_State);

// Settings: the values in memory, no dialog, nothing written back.
void wdwg_start(int, int& refsTransport, double, int& outputFlags, int& dimensions, int& acadver,
                int& curveFlag, double& curveChord, double& curveSecond, int& optionFlags,
                int& status) {
  YV_PENDING();
  const Export_Settings_Record& s = Export_Settings;
  refsTransport = s.useRefsTransport;
  outputFlags = s.outputLtypes * 4 + s.points * 2;
  dimensions = s.dimensions;
  acadver = s.acadver;
  curveFlag = s.curveResolutionOn;
  curveChord = s.curveChord;
  curveSecond = s.curveSecond;
  optionFlags = s.suppressTerminators + s.constructionLines * 2 + s.ignorePenOffEntities * 4 +
                s.ignoreLayerOffEntities * 8;
  status = 0;
}
void wdwg_save_defaults_out() { YV_PENDING(); }
void wdwg_set_no_dialog(int on) { Export_Settings.noDialog = on; }

// Kit layer and set-up: no kit drawing, so nothing is saved.
void dwg_set_dxf_flag(int value) { Dwg_Work_Buffers.dxfFormat = value < 0 ? 1 : 0; }
void wdwg_new_drawing(int& status) {
  YV_PENDING();
  status = 0;
}
int wdwg_save() {
  YV_PENDING();
  return 1;
}
void wdwg_free_drawing() { YV_PENDING(); }
void wdwg_text_styles_init(int& status) {
  YV_PENDING();
  status = 0;
}
void wdwg_active_vport(const double (&)[3], const double (&)[3], double, double, double, double) {
  YV_PENDING();
}
void wdwg_ltypes() { YV_PENDING(); }
void wdwg_regapp() { YV_PENDING(); }
int wdwg_ucs(const double (&)[3], const double (&)[3], const double (&)[3]) {
  YV_PENDING();
  return 0;
}
void wdwg_layer(int, int, int, int, int) { YV_PENDING(); }
void wdwg_header(const double (&)[3], const double (&)[3], double, int) { YV_PENDING(); }
void wdwg_header_sizes(double, double, double) { YV_PENDING(); }

// Writers.
void wdwg_set_current_layer(int) { YV_PENDING(); }
void wdwg_viewport(int, double, double, double, double, double, double, double, int, int, int,
                   int) {
  YV_PENDING();
}

// The walk: nothing walked.
void Export_Entities() { YV_PENDING(); }
void Decode_Attribute_Word(int, int) { YV_PENDING(); }
void Export_Line_Type(int& lineTypeIndex, double& width) {
  YV_PENDING();
  lineTypeIndex = 0;
  width = 0;
}
