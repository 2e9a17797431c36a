#pragma once
// Scene objects on a configuration of the test's own: a model file of one
// triangle (0,0,0) (1,0,0) (0,1,0) and models that read their keys from
// "scene.ini" in the test's folder.
#include <cmath>
#include <memory>
#include <string>

#include "viewer/scene_object.h"
#include "viewer/tests/viewer_app_support.h"

namespace vz::test {

constexpr double kPiForTests = 3.14159265358979323846;

// A path the viewer wrote with "\\" separators, in the form the tests use.
inline std::string forwardSlashes(std::string path) {
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

class SceneTest : public ViewerFolder {
 protected:
  void SetUp() override {
    ViewerFolder::SetUp();
    resetViewerState();
    lastAnimatedExtent() = Extent();
    ini_ = path("scene.ini");
    writeText(ini_, "");
    writeTriangleY3b(path("tri.y3b"));
  }
  void TearDown() override {
    lastAnimatedExtent() = Extent();
    resetViewerState();
    ViewerFolder::TearDown();
  }
  void set(const std::string& section, const std::string& key, const std::string& value,
           const std::string& file = "") {
    pl::profileWrite(file.empty() ? ini_ : file, section, key, value);
  }
  // A model of the section reading the scene configuration, not loaded.
  std::unique_ptr<CModel> model(const std::string& section) {
    auto made = std::make_unique<CModel>(section, nullptr);
    made->profile().setup("", ini_, "", "");
    return made;
  }
  // The same, loaded from its section.
  std::unique_ptr<CModel> loaded(const std::string& section) {
    auto made = model(section);
    made->load("");
    return made;
  }

  static constexpr double kTriangleRadius = 0.70710678118654752;
  std::string ini_;
};

}  // namespace vz::test
