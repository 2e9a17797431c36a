#pragma once
// What the items of the file command group share: the choices of the File
// menu's presets, the load parameters of one call, the part-file names kept
// for the program run, and the few settings every item reads.
#include <string>

namespace yv::file_group {
// The choice an open or save runs (the preset sub-option, or the item of
// list 1931, less one).
enum Choice : int {
  kModified = 0,
  kSubDrawingChoice = 1,
  kDxf = 2,
  kComposedChoice = 3,
  kNothing = 4,
  kPartDf2 = 5,
  kPartDf3 = 6,
  kDwg = 7,
  kXyz = 8,
  kModelOutput = 9,
};
inline constexpr int kChoiceListFirst = 1931, kChoiceListItems = 10;
inline constexpr int kOpenListTitle = 2174, kSaveListTitle = 2175;
inline constexpr int kCurrentStorePreset = 12;
inline constexpr int kCancelledFrom = 3;  // a list status of 3 or more
// File kinds of the two part files.
inline constexpr int kDf2Kind = 28, kDf3Kind = 29;
inline constexpr const char* kInitialPartName = "PARTF";

// The load parameters handed to Load_Drawing, reset at every call: three
// scales, three offsets, three angles and the two option words.
struct Load_Parameters {
  double scale[3] = {1.0, 1.0, 1.0};
  double offset[3] = {0.0, 0.0, 0.0};
  double angle[3] = {0.0, 0.0, 0.0};
  int option1 = 0, option2 = 1;
};

// The part-file name the part-file items share ("PARTF" at the start) and
// the last part-file name written.
struct Part_File_Names {
  std::string name = kInitialPartName;
  std::string lastWritten;
};
Part_File_Names& partFileNames();

// [Miscellaneous] NOWRITEPROFILE and ZK4F.
bool writingOff();
bool choiceListOn();
// Whether the preset s is replaced by the choice of list 1931: a preset
// above 4 with ZK4F on, while no slide show plays and no recorder is open.
bool offersChoiceList(int preset);
// The list's choice (1 to 10) in s; false when the list was cancelled
// (status then 3 or more).
bool chooseFromList(int title, int& s, int& status);
// A choice whose handler is not part of the program yet: the message line
// says so, naming it, and nothing changes.
void sayNotAvailable(int choice, bool save);
// A choice whose handler is not part of the program yet, reached from the
// menu (its preset): the call is kept as asked and the preset put back.
void keepAsked();
void keepAsked(int preset, int variant);
// Whether the choice of an open (save false) or save is built.
bool choiceBuilt(int choice, bool save);

// Item 1, open and import, and item 2, save and export; entryStatus is the
// caller's status (2: Save Overwrite), status the item's result.
void openItem(int& status, Load_Parameters& load);
void saveItem(int entryStatus, int& status, int& saves);
// The part-file open of kind 28 (.DF2) or 29 (.DF3), asking before adding
// to a drawing that is not empty.
void openPartFile(int kind, Load_Parameters& load, int& status);
// The part-file save of that kind in save mode; false when the file was
// not opened (refused or cancelled), so the caller may ask again.
bool savePartFile(int kind, int mode, int& status);
// The option dialog of the modified open (2153): scales, offsets, the three
// angles (fields 8, 9 and 7 are the reader's first, second and third) and
// the two option words into the parameters; false when it was cancelled.
bool askModifiedLoad(Load_Parameters& load);
// The sub-drawing load of the open item with these parameters.
void loadSubDrawing(Load_Parameters& load, int& status);
}  // namespace yv::file_group
