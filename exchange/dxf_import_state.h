#pragma once
// The engine side's state of one DXF/DWG import: the last entity made, the
// flags and counters of the passes, the times, and the kinds that reached a
// converter that is not built yet.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Entity classes of Last_Entity.
namespace yv::dxf_entity {
inline constexpr int kNone = 0, kPoint = 1, kLine = 2, kCurve = 3, kCircle = 4, kSymbol = 5,
                     kPlane = 6, kDimension = 7;
}  // namespace yv::dxf_entity

// Number and class of the last record a converter made (0, 0 none).
struct Dxf_Last_Entity_Record {
  int number = 0;
  int kind = 0;
};
extern Dxf_Last_Entity_Record Last_Entity;

// Status words of the import's engine routines.
namespace yv::dxf_status {
inline constexpr int kDone = 0, kFailed = 1, kEnd = -1, kNothingMore = -2, kCancelled = -7,
                     kRestart = 210;
}  // namespace yv::dxf_status

// Bits of the caller's option word.
namespace yv::dxf_option {
inline constexpr int kNameGiven = 1, kQuietStart = 4, kKeepBit = 128, kForceConversion = 256;
}  // namespace yv::dxf_option

struct Dxf_Import_State_Record {
  int translating = 0;  // Dxf_Translating: 1 for the whole import
  int finished = 0;     // the import's finished flag
  int cancelled = 0;    // the user stopped the import
  int interactionMode = 128;
  int restarted = 0;   // the restart of item 210 has run (at most once)
  int acisSeen = 0;    // the reader asked for the restart
  int keptOpen = 0;    // the pre-scan's file stays open for the pass
  int drawingOff = 0;  // the import's copy of the drawing-suppressed flag
  int drawingNameFlag = 1;
  int storeRefused = 0;  // the user kept an existing store of the drawing's name
  // Unpacked import option word.
  int attributeMode = 0;
  int finalViewMode = 0;
  int moveFarDrawing = 0;
  int composeLayouts = 0;
  int saveModel = 0;
  int oneSubdrawing = 0;
  // Values handed by the start of the read.
  int wholeDrawingSearch = 0;  // the double-point check: search from the first line
  int attributeRecords = 0;
  int fillMode = 1;       // the header's fill option
  int xdataFillCode = 0;  // the "FILL" value of a hatch plane's own extended data
  double tolerance = 0.004999999888241291;
  // Counters and flags reset by Dxf_Reset_State.
  int xrefCount = 0;
  std::vector<std::string> xrefNames;  // the references translated, for the end report
  int xrefUnlisted = 0;                // translated beyond the listed ones
  int xrefPending = 0;                 // translated references still wait for their passes
  int xrefPendingCount = 0;            // how many
  int xrefTranslating = 0;
  int xrefPasses = 0;
  int xrefIndex = -1;  // the list entry of the reference whose pass runs
  int layoutCount = 0;
  int currentLayout = 0;
  int viewportCount = 0;
  int layoutMode = 0;
  int layerSets = 0;
  // While set, a drawing the import writes leaves out its hidden entities
  // and the points only they use (the layer-set drawings of viewports).
  int renumberHidden = 0;
  int paperSpaceFound = 0;
  int cancelCounter = 0;
  int inBlock = 0;
  int lastItem = 0;    // the item code of the last item read
  int blockIndex = 0;  // the reader's block index of the item
  double scaleWord = 1.0;
  std::string workName;
  // Times in hundredths of a second.
  std::int64_t startTime = 0, endTime = 0, passStart = 0, passEnd = 0, readStart = 0, readEnd = 0;
  // Item kinds that reached a converter that is not built yet.
  std::map<std::string, int> notTranslated;
};
extern Dxf_Import_State_Record Dxf_Import_State;

// The coincidence tolerance of a read: 0.005 in single precision.
inline constexpr double kDxfPointTolerance = static_cast<double>(0.005f);
