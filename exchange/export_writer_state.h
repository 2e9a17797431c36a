#pragma once
// The state the export's entity writers keep between calls: reset at every
// export start (wdwg_reset_state calls wdwg_reset_writer_state) and by the
// engine reset.
#include <string>

#include "bridge/dwg_kit.h"

// An object coordinate system of an entity turned in space: its axes in the
// world (arbitrary X, Y, extrusion) and its in-plane rotation in radians.
struct Writer_Ocs {
  int on = 0;  // 0: the world's system, rotation about Z only
  double axisX[3] = {1, 0, 0};
  double axisY[3] = {0, 1, 0};
  double extrusion[3] = {0, 0, 1};
  double rotation = 0;
};

struct Export_Writer_State_Record {
  int currentLayer = 1;          // for entities outside model and paper space
  int colourByBlock = 0;         // every entity gets colour 0 while on
  double lastInsertion[3] = {};  // of the last INSERT: the attributes start there
  double attributePosition[3] = {};
  adHandle clipHandle[256] = {};  // the clip boundary polyline of each viewport number
  adHandle nextHandle = 0;        // dwg_new_handle's counter (0: the kit's next)
};
extern Export_Writer_State_Record Export_Writer_State;

// The polyline begun last: its vertices take its layer, OCS and width.
struct Open_Polyline_Record {
  adHandle handle = 0;
  int layer = 1;
  Writer_Ocs ocs;
  int widthSet = 0;
  double width = 0;
};
extern Open_Polyline_Record Open_Polyline;

// Colour, layer, line type, slot and paper flag of meshes and vertices.
struct Mesh_Style_Record {
  int colour = 1;
  int lineType = -1;
  int layer = 1;
  int slot = 3;
  int paper = 0;
};
extern Mesh_Style_Record Mesh_Style;

// Texts waiting to become the extended data of the next entity appended.
inline constexpr int kPendingXdataTexts = 10;
inline constexpr std::size_t kPendingXdataLength = 255;
struct Pending_Xdata_Record {
  std::string text[kPendingXdataTexts];
  int count = 0;
};
extern Pending_Xdata_Record Pending_Xdata;

// Back to the start-up values: called by wdwg_reset_state at every export start.
void wdwg_reset_writer_state();
