#pragma once
// Loading a sub-drawing from a drawing store (or a part file) into the
// drawing: asking before adding to a drawing that is not empty, choosing
// the store and entry, reading the chain, and on any failure putting the
// drawing, its names and its view back as they were.
#include "files/drawing_place.h"

namespace yv::load {
// Load modes.
inline constexpr int kChooseStore = 0, kOpenStore = 1, kLocated = 2, kEntryByNumber = 3;
inline constexpr int kBackupFile = 11;  // the backup open on the store unit
inline constexpr int kFirstReference = 12, kLastReference = 15;
inline constexpr int kPartDf2 = 16, kPartDf3 = 17;
// Messages.
inline constexpr int kNotEmptyNotice = 902, kMergeQuestion = 735;
inline constexpr int kPendingNotice = 3664, kUnreadable = 397;
// Status out.
inline constexpr int kLoaded = 0, kNotLoaded = 1;
// The selection of a read on trial: it asks nothing and places nothing
// (the merge's quiet mode), since the user never sees what it reads.
inline constexpr int kTrialSelection = -3;
}  // namespace yv::load

// selection -1 keeps the undo journal out of the load; mode as above (the
// backup and part-file modes read the file the caller opened on the store
// unit, positioned at its start);
// status out 0 when the drawing was read, else 1 (the drawing as it was).
void Load_Drawing(int& selection, int& mode, int& status, double& sx, double& sy, double& sz,
                  double& ox, double& oy, double& oz, double& a1, double& a2, double& a3, int& opt1,
                  int& view, int& opt2);
// flag 0: nothing. direction 1 takes the drawing's view after a load (the
// view is fitted to what was read); any other direction is the save's
// side, which keeps the current view with the drawing.
void Apply_Drawing_View(int direction, int flag);
// Message 3664 when a load left a notice pending, then clears it.
void Show_Pending_Load_Notice();
// 1 once a composed drawing was opened.
int Is_Drawing_Loaded();

namespace yv::load {
// Reads the drawing at source through the merge reader (placement, options
// and selection as for Load_Drawing): a source given by its path is opened
// at the entry of its name and closed again. False when it cannot be read
// (nothing of its chain is kept). The drawing's names are the caller's.
bool readStoreEntry(const yv::drawing::Drawing_Place& source, int selection, double& sx, double& sy,
                    double& sz, double& ox, double& oy, double& oz, double& a1, double& a2,
                    double& a3, int& opt1, int& opt2);
// True when the drawing holds any entity of any class: a drawing of texts
// or circles alone is not empty.
bool drawingHoldsEntities();
// Whether the load may go on: an empty drawing, or the user agreed (once
// in a command: question 735 after notice 902) to add to it.
bool askToAddToDrawing();
// The end of the command: the next load asks again.
void clearAsked();
// 1 while the drawing being read is added to the current one.
int mergeFlagSet();
// Leaves the notice of message 3664 for the end of the command.
void setPendingNotice();
// The drawing-loaded word (set by the composed-drawing open).
void setDrawingLoaded(int loaded);
}  // namespace yv::load
