#pragma once
// A drawing saved as one record chain of a drawing store, a part file or a
// backup: the full layout (ordinary saves and backups) and the compact
// layout (saves of modes 21 to 99), their writers and their readers.
#include <functional>
#include <string>

#include "files/drawing_place.h"

namespace yv::drawing {
inline constexpr int kVersion = 970;
inline constexpr int kCompactBase = 1000000;
inline constexpr int kSectionEnd = -999;
inline constexpr int kRecordEnd = 0;
inline constexpr int kSymbolSettingsMarker = -1234;
inline constexpr int kViewTrailerMarker = -1235;
inline constexpr int kAttributeFileHead = 9999;
inline constexpr int kAttributeClassFactor = 10000000;
inline constexpr int kStoredViewsBase = 10000, kViewportsBase = 20000;
inline constexpr int kPlaneScaleFollows = 2;
inline constexpr int kRealSaveMark = 60;
inline constexpr double kSaveMarkValue = 9876.0;
inline constexpr int kCountsWords = 80, kReals = 100, kPens = 64;
inline constexpr int kOwnPensWord = 80;
inline constexpr int kAttributeClassWord = 38,
                     kAttributeNumberWord = 39;    // the drawing's attribute entity
inline constexpr int kAttributeEntityLost = 3380;  // the attribute entity is not written
inline constexpr int kAttributeHeadsFrom = 840;    // older heads are halves (class, number)
inline constexpr int kGroupNameCode = 999;
inline constexpr int kLayerRecordWords = 16, kLineTypeWords = 256;
inline constexpr int kCompactTailEnds = 11, kFullTailEnds = 3;
inline constexpr int kFarWord = 350000000;  // chain words from here on are markers
inline constexpr int kOffsetPointBase = 50000000;
inline constexpr int kCurveBandNew = 40000000, kCircleBandNew = 50000000;
inline constexpr int kCurveBandOld = 2000000, kCircleBandOld = 3000000;
inline constexpr int kNewBandsFrom = 831;
inline constexpr int kTieFlag = 1600000;
inline constexpr int kPointCodeLimit = 3200000;
inline constexpr int kLineBand = 1500000, kLineRefLimit = 3000000;
inline constexpr int kSymbolCurveBand = 500000;
inline constexpr int kEdgeStop = -32000, kEdgeStop2 = -32300, kEdgeLost = -32101;
inline constexpr int kPlaneSymbolBase = 1000;
inline constexpr int kSurfaceKind63 = 63, kSurfaceKind64 = 64, kPointListKind = 91;
inline constexpr int kStoreFull = 999;
inline constexpr int kMaxTextChars = 256;
inline constexpr int kNewerVersionMessage = 1384, kNewerVersionShownMax = 5;
// Progress messages after each class.
inline constexpr int kDonePoints = 2756, kDoneLines = 2757, kDoneCurves = 2758, kDoneCircles = 2759,
                     kDoneSymbols = 2760, kDonePlanes = 2761, kDoneDimensions = 2762, kSaved = 680,
                     kReadDone = 543, kNumbering = 610, kProgressTail = 2796;
}  // namespace yv::drawing

namespace yv::drawing {
// Writes the drawing into target: status 0 when every record was written,
// else the word buffer's I/O status, or 1 when a target given by its path
// cannot be opened at its entry. A target opened by the caller has its word
// position set (0). names: the store and entry of the drawing itself, which
// the name block of a backup carries. The current drawing's names are left
// to the caller.
void writeDrawing(int& status, const Drawing_Place& target, const Write_Options& options,
                  const Drawing_Place& names = {});
// After a full save into a store: the parts the drawing uses are filed in
// the store's parts library under its entry.
void saveDrawingParts(int mode);
}  // namespace yv::drawing

// The same for an integer save mode (writeOptionsForMode), into the store
// entry open on the store unit, or for a backup mode the file open there;
// the layout is the routine's.
void Write_Drawing_U(int& status, int mode);
void Write_Drawing_V(int& status, int mode);
// Copies the seven classes' counts and highest numbers aside (1) or back.
void Save_Restore_Counts(int direction);
// Numbers the whole drawing for a save (whole-drawing defaults).
void Prepare_Save_Numbering(int& cancelled, int& limitsWanted, int whole, int selection);
int New_Number_Of(int cls, int oldNumber);
void Number_Symbol_Files(int& count, int* newIndex);
// The symbol half of a plane's word 2: a low half above 1000 is 1000 + a
// symbol, which becomes 1000 + its new number, or 0 when it is not written.
void Remap_Plane_Symbol_Word(int in, int& out);
// The full layout's attribute list of the drawing's attribute entity (the
// counts block's words 38 and 39, old numbers): nothing when it is not
// written or has none; ended by -999 in every case.
void Write_Drawing_NGA_List();
void Put_Halves_U(int first, int second);
void Put_Halves_V(int first, int second);
void Drop_Unwritten_Entry();

// Reads a compact chain positioned by the caller (word position 999). status
// in: the load flow's mode word; out: 0 read, 999 a store was full, 1 the
// chain could not be read (nothing of it is kept).
void Read_Drawing(int& extentsMode, int& status, double& sx, double& sy, double& sz, double& ox,
                  double& oy, double& oz, double& a1, double& a2, double& a3, int& loadMode,
                  int& attributesWanted);

namespace yv::drawing {
// Reads a full-layout chain into the drawing (the reader behind the merge
// of drawings); withNameBlock for chains of save modes 101 and above.
// status 0 read, 999 a store full, 1 refused (nothing of it kept).
void readFullChain(int& status, bool withNameBlock);
struct Full_Read_Options {
  bool nameBlock = false;       // the chain starts with the file and entry names
  bool settingsOnly = false;    // take the settings block over and stop
  bool skipDimensions = false;  // read the dimensions over
  bool keepColours = false;     // leave the pen colours as they are
  bool pastSettings = false;    // a settings-only read of this chain came first
  bool mapPens = false;         // every style word read takes its pen from the merge's pen map
  bool askQuestions = false;    // the read may ask the user (how to show code-999 symbols)
  // The 64 pen colours the chain carries: given, the caller takes them (and
  // keepColours is not asked); else they become the table's in an empty drawing.
  std::function<void(const int* colours)> penColours;
  // The file and entry names of the name block, as soon as they are read.
  std::function<void(const std::string& file, const std::string& entry)> names;
  // Called once the settings block and the stored origin are read (they are
  // in Drawing_Settings); empty: the drawing had no points and no lines.
  // false abandons the read: nothing of the chain is kept.
  std::function<bool(bool empty)> afterSettings;
};
// status 3: the afterSettings hook gave up (nothing of the chain kept).
inline constexpr int kReadCancelled = 3;
void readFullChain(int& status, const Full_Read_Options& options);
// The program run's count of newer-version warnings.
int newerVersionWarnings();
}  // namespace yv::drawing
