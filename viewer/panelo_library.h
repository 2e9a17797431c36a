#pragma once
// The binding of the control-panel library Panelos (libPanelos.so in the
// viewer's program folder): each command makes one CPaneloLibrary, which
// loads the library, looks up the one entry point the command needs, calls
// it and releases the library when it is deleted. A library that cannot be
// loaded leaves one line in the log and every call without effect.
#include <string>

#include "viewer/profile.h"

namespace vz {

class CDataModelBase;

// The entry points: one-byte boolean results, C names. The owner window
// the library's dialogs come up over is the viewer's window on the display
// (its X window id, as the data model's window gives it).
using PaneloModelEntry = bool (*)(CDataModelBase* dataModel);
using PaneloCentringEntry = bool (*)(int ownerWindow, int* settings);

class CPaneloLibrary : public CDllHandle {
 public:
  // Loads "libPanelos.so" from the program folder of the profile (its
  // application directory), never through the system's search.
  explicit CPaneloLibrary(const std::string& programDirectory);

  // Each: true and nothing done without a library; false when the entry
  // point is missing; else the entry point's result.
  bool scaleBackground(CDataModelBase* dataModel);
  bool output(CDataModelBase* dataModel);
  bool setBackGroundColor(CDataModelBase* dataModel);
  bool centCtrl(int ownerWindow, int* settings);

  // The file the library is loaded from.
  static std::string libraryPath(const std::string& programDirectory);

 private:
  template <class Entry>
  Entry lookUp(const char* name, Entry& cache);

  PaneloModelEntry scaleBackground_ = nullptr;
  PaneloModelEntry output_ = nullptr;
  PaneloModelEntry setBackGroundColor_ = nullptr;
  PaneloCentringEntry centCtrl_ = nullptr;
};

// The entry point of a control-panel command on the data model, on a
// library loaded for this call alone.
enum class PaneloCommand { kScaleBackground, kOutput, kBackgroundColour };
void runPaneloCommand(CDataModelBase& dataModel, PaneloCommand command,
                      CDataModelBase* argument = nullptr);
// The centring dialog on the three ints (x on, y on, z mode), owned by the
// data model's window; the ints stay as they were without the library.
void runCentringDialog(CDataModelBase& dataModel, int* settings);

}  // namespace vz
