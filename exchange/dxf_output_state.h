#pragma once
// The state of one DXF export: reset at the start of every export, read by
// the driver, the entity walk, the output hooks of the line and curve
// drawing and the entity writers.

// Entity-list slots of the kit drawing the writers put entities into.
namespace yv::dxf_slot {
inline constexpr int kBlock = 1;      // the block being defined
inline constexpr int kReference = 2;  // a referenced drawing's block
inline constexpr int kModel = 3;      // model space
inline constexpr int kPaper = 9;      // paper space
}  // namespace yv::dxf_slot

struct Dxf_Output_State_Record {
  // 1 while the entity run is under way: the kernel's move and draw
  // primitives hand every piece to the output hooks instead of the screen.
  int running = 0;
  int targetSlot = yv::dxf_slot::kModel;
  int targetPaper = 0;
  int hasClippedReferences = 0;
  // The options of the settings, unpacked.
  int writePoints = 0;     // Points
  int writeLineTypes = 0;  // OutputLtypes
  int dimensionMode = 1;   // Dimensions: 1 DIMENSION entities, 2 plain geometry
  int release = 6;         // Acadver: the release code
  int suppressTerminators = 0;
  int constructionLines = 0;
  int ignorePenOff = 0;
  int ignoreLayerOff = 0;
  int referenceTransport = 0;  // UseYVRefsTransport
  int curveResolutionOn = 0;   // CurveResolution: flag, chord, second value
  double curveChord = 0.5;
  double curveSecond = 0.005;
  int textOnly = 0;  // DXFTextOnly for this run
  // The scale of the reference symbol being written.
  double scaleFactor = 1.0;
  // Activity flags: set by whoever asks the kernel to draw, cleared after.
  int styled = 0;           // a line or curve is drawn with its line style
  int terminator = 0;       // line-end markers are drawn
  int fill = 0;             // a plane fill or a solid is drawn
  int dimension = 0;        // a dimension is drawn
  int truetypeOutline = 0;  // a TrueType text is drawn as outlines
  int textMeasure = 0;      // the text drawing only measures
  int dimensionText = 0;    // dimension texts go to the dimension-text hook
  int characterBlock = 0;   // an exploded font's characters go into their block
  int curveCollect = 0;     // curve segments are collected as hatch boundary points
  int countOnly = 0;        // with curveCollect: only counted
  int newPolyline = 1;      // the next 3D segment begins a new polyline
  // The last end point of the 3D segment hook (1e20 before each curve).
  double lastEnd[3] = {1e20, 1e20, 1e20};
  // The four points of a character arc and whether each is present.
  double arcPoint[4][3] = {};
  int arcPresent[4] = {};
  // Characters written into blocks: [character code - 31][font number].
  unsigned char characterBlockWritten[96][130] = {};
};
extern Dxf_Output_State_Record Dxf_Output_State;
