#pragma once
// Helpers of the tests of the viewer's window, input and data model: a
// configuration written into the test's folder, the viewer's process-wide
// state put back, and a view mode and application that record the events
// they are handed.
#include <string>
#include <vector>

#include "platform/profile.h"
#include "viewer/data_model.h"
#include "viewer/display_groups.h"
#include "viewer/event_handler.h"
#include "viewer/glut_app.h"
#include "viewer/glut_seam.h"
#include "viewer/tests/viewer_test_support.h"
#include "viewer/view_modes.h"
#include "viewer/viewer_app.h"

namespace vz::test {

struct Event {
  int code;
  double x, y;
  int key;
  int modifiers;
  bool operator==(const Event&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << "{" << e.code << ", " << e.x << ", " << e.y << ", " << e.key << ", " << e.modifiers
             << "}";
}

// A model view mode that keeps every event and projection-angle change.
class RecordingMode : public CModelViewMode {
 public:
  using CModelViewMode::CModelViewMode;
  int handleEvent(int code, double x, double y, int key, int modifiers, const int*) override {
    events.push_back({code, x, y, key, modifiers});
    return 0;
  }
  void changeProjectionAngle(double delta) override { angleChanges.push_back(delta); }
  std::vector<Event> events;
  std::vector<double> angleChanges;
};

// An application that keeps what it is dispatched and reports a clicked icon
// button when one is set.
class RecordingApp : public CGlutApp {
 public:
  using CGlutApp::CGlutApp;
  void dispatchEvent(int code, double x, double y, int key, int modifiers, const int*) override {
    events.push_back({code, x, y, key, modifiers});
  }
  void drawOverlay() override {}
  int takeClickedButton() override { return std::exchange(clicked, 0); }
  void reshape(int, int) override {}
  void setStatusText(const std::string& text) override { status = text; }
  void hook() override {}
  std::vector<Event> events;
  int clicked = 0;
  std::string status = "unset";
};

// The viewer's state of a fresh process.
inline void resetViewerState() {
  displayGroupTable() = DisplayGroupTable();
  viewerWindowState() = ViewerWindowState();
  configurationPaths() = ConfigurationPaths();
  glutSeam() = nullptr;
  glutApplication() = nullptr;
}

// A folder with the shipped configuration as "vuzo3d.ini", the viewer's
// state reset.
class ViewerConfigTest : public ViewerFolder {
 protected:
  void SetUp() override {
    ViewerFolder::SetUp();
    resetViewerState();
    config_ = path("vuzo3d.ini");
    std::filesystem::copy_file(std::string(YV_INSTALL_DIR) + "/INIFILES/VUZO3D.INI", config_);
  }
  void TearDown() override {
    resetViewerState();
    ViewerFolder::TearDown();
  }
  void set(const std::string& section, const std::string& key, const std::string& value) {
    pl::profileWrite(config_, section, key, value);
  }
  std::string get(const std::string& section, const std::string& key) const {
    return pl::profileGetString(config_, section, key, "");
  }
  // Builds the data model on the configuration, the model from it.
  bool build(CDataModel& model, const std::string& modelFile = "") {
    model.setModelSection("MODEL0", modelFile);
    return model.build(folder_ + "/", config_, folder_ + "/", "");
  }

  std::string config_;
};

}  // namespace vz::test
