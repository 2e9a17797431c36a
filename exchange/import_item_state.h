#pragma once
// The readers' shared state: the walk over the drawing's entity lists, the
// current item, the per-entity attribute words and their resolution, and
// the output areas the entity readers fill for the engine side.
#include <string>
#include <vector>

#include "bridge/dwg_kit.h"

// The walk over the block definitions, paper space and model space.
struct Rdwg_Traversal_Record {
  long blockCount = 0;  // records of the block header table
  long passIndex = 0;   // block-header steps taken (-1: empty table)
  int nextBlock = 1;    // position on the next block header first
  int readNeeded = 1;   // 0: the BLOCK entity found while positioning is in hand
  adHandle savedHandle = 0;
  adEntList* list = nullptr;
  int paperSpaceList = 0;
  int modelSpaceList = 0;  // the top level: the drawing's own entities are read
  int paperSpaceMarker = 0;
  int modelSpaceReached = 0;
  long blocksDone = 0;
  long itemCount = 0;
  int acisSeen = 0;
  int layoutsInUse = 0;
};
extern Rdwg_Traversal_Record Rdwg_Traversal;

// The current item: its reader code, the base point subtracted from every
// coordinate (x, y, z and the current polyline's default width), and the
// vertex continuation of streamed polylines.
struct Rdwg_Current_Item_Record {
  int readerCode = 0;
  double base[4]{};
  int verticesPending = 0;
  int pendingArc = 0;
  int realWidth = 0;
};
extern Rdwg_Current_Item_Record Rdwg_Current_Item;

// The per-entity attribute words, reset before each entity.
struct Rdwg_Entity_Words_Record {
  int extrusion = 0;
  double direction[3]{0, 0, 1};
  double angles[3]{};
  int colour = 256;  // 0 BYBLOCK, 1..255, 256 BYLAYER
  int ltype = -1;    // -1 BYLAYER, -2 BYBLOCK, 0 CONTINUOUS, > 0 a style
  double ltScale = 1.0;
  int lineweight = -4;  // -4: none given
  int inPaperSpace = 0;
  int pendingRecord = 0;  // the entity carries the program's own data
  adBlob attributeBlob = 0;
};
extern Rdwg_Entity_Words_Record Rdwg_Entity_Words;

// What the resolution made of the entity's attributes, and its switches.
struct Rdwg_Resolved_Record {
  int pen = 1;
  int width = 0;
  int style = 0;
  int layer = 0;        // program layer number
  int layerIndex = -1;  // entry of the import layer table, -1 none
  std::string layerName;
  int keptWidth = 0, keptStyle = 0, keptLayer = 0;
  int insertPen = 0;
  int paperSpaceSeen = 0;
  int importMode = 0;
  int attributeResolution = 0;
};
extern Rdwg_Resolved_Record Rdwg_Resolved;

// The registered applications whose extended data the readers recognise.
struct Rdwg_Regapps_Record {
  adHandle yorvane = 0;
  adHandle acad = 0;
};
extern Rdwg_Regapps_Record Rdwg_Regapps;

// The output areas of the simple readers, coordinates minus the base point.
struct Rdwg_Face_Corner {
  double xyz[3]{};
  int flag = 0;
};
struct Rdwg_Outputs_Record {
  double point[3]{};
  double line[6]{};
  std::vector<double> chain;  // six reals per line
  int chainChanged = 0;
  double centre[3]{};
  double radius = 0;
  double startAngle = 0, endAngle = 0;
  double arcEnds[6]{};  // the arc's chord end points (first, second)
  double arcBulge = 0;  // the bulge of the polyline segment the arc came from
  Rdwg_Face_Corner corners[4]{};
  int cornerCount = 0;
  int faceFlags = 0;  // the face flag word handed to the engine
};
extern Rdwg_Outputs_Record Rdwg_Outputs;

// The drawing open for import and the kit's record buffers (null when none).
adDrawing* rdwg_drawing();
adenhd* rdwg_entity_header();
adEntityRecord* rdwg_entity_record();
