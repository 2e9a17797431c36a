#pragma once
// The viewports of an import on the engine side, and the drawings composed
// from them after the read: model space as "MODEL", each layout as a
// drawing of its paper-space entities with a reference symbol for each of
// its viewports, and "MODEL" without the layers a viewport freezes as a
// layer-set drawing of its own.
#include <string>
#include <vector>

namespace yv::viewports {
inline constexpr int kMaxViewports = 256;
inline constexpr int kOverall = 1;  // the layout's own viewport
inline constexpr int kCurveClip = 40000000, kNoClip = 50000000;
inline constexpr const char* kModelName = "MODEL";
inline constexpr const char* kModelSpaceLayer = "_MODEL_SPACE";
// Layout mode bits.
inline constexpr int kComposing = 1, kEndOnLayout = 2, kLoadFinal = 4;
}  // namespace yv::viewports

struct Dxf_Viewport_Entry {
  double centre[3]{};
  double width = 0, height = 0;
  double viewCentre[2]{};
  double viewHeight = 0;
  int number = 0;
  int on = 0;
  double direction[3]{0, 0, 1};
  double target[3]{};
  double twist = 0;  // radians
  int frozenCount = 0;
  int frozenList = -1;  // the reader's layer set of its frozen layers
  int layout = 0;       // its layout (from 1), 0 inside an ordinary block
  int clipEntity = 0;
  int layerSet = 0;  // its layer-set drawing: negative until made
};

struct Dxf_Viewport_Table_Record {
  std::vector<Dxf_Viewport_Entry> entries;  // viewport i is entries[i - 1]
  int leftOut = 0;                          // viewports beyond the table's room
  int headerLayoutFlag = 0;                 // the file was saved on a layout
  // The layouts read, in the order their blocks ended: their names.
  std::vector<std::string> layouts;
  int composed = 0;  // layouts for which a layout drawing was composed
  // The layer-set table: the reader's set of each layer-set drawing.
  std::vector<int> layerSetKeys;  // drawing n is layerSetKeys[n - 1]
  int layerZero = 0;
};
extern Dxf_Viewport_Table_Record Dxf_Viewport_Table;

// Item 39 VIEWPORT.
void Dxf_Viewport(int& status);
// Called by the header reader: the file was saved showing a layout.
void Dxf_Set_Layout_Mode(int flag);
// The block converter's note that a layout's drawing was saved; model 1
// when the layout is the one at which model space begins.
void Dxf_Layout_Read(const std::string& name, int model);

void Dxf_Compose_Layouts();
void Dxf_Layout_Setup();
void Dxf_Build_Layouts();
void Dxf_Build_Layout(int k);
void Dxf_Viewport_Symbol(int i);
void Dxf_Viewport_Name(int i, std::string& name);
// The reference symbol's point, scale factors and angles (degrees) for
// viewport i; failed 1 when its scale is out of range.
void Dxf_Viewport_Frame(int i, double (&point)[3], double (&scale)[3], double (&angles)[3],
                        int& failed);
void Dxf_Viewport_Window(int i, int symbol);
void Dxf_Viewport_Layer_Sets();
void Dxf_Layer_Set_Drawing(int i);
void Dxf_Layer_Set_Name(std::string& store, std::string& name, int i);
void Dxf_Model_Setup();
void Dxf_Save_Model();
void Dxf_Load_Model();
void Dxf_Load_Layout();
// Layout k's name (flag 1: ask the layout table when none was noted).
void Dxf_Layout_Name(int k, std::string& name, int flag);
void Dxf_Model_Before_Layouts();
void Dxf_Final_Drawing();
// The final view when viewports were read.
void Dxf_Show_Result();

namespace yv::viewports {
// The up vector of the view along direction d.
void upVector(const double (&d)[3], double (&up)[3]);
Dxf_Viewport_Entry* entry(int i);
}  // namespace yv::viewports
