#pragma once
// The viewer's classes as the panel's tests stand them up: a data model of
// no objects whose operations do nothing but give its current view mode
// (and, in the fakes built on it, a profile), and a view mode that clears
// to its background and draws a red square over the middle half of
// whatever it draws into.
#include <GL/gl.h>

#include <string>

#include "viewer/data_model.h"
#include "viewer/view_mode.h"

namespace paneltest {

class StubModel : public vz::CDataModelBase {
 public:
  bool build(const std::string&, const std::string&, const std::string&,
             const std::string&) override {
    return true;
  }
  void readViewOptions() override {}
  vz::CProfile* getProfile() override { return nullptr; }
  vz::CViewMode** currentViewMode() override { return &current; }
  void setViewMode(const std::string&) override {}
  void resetShadowPoints() override {}
  void loadShadowPoints() override {}
  void saveLayout() override {}
  bool loadResources() override { return true; }
  void setModelsFlag(int) override {}
  void updateModels() override {}
  void reshape(int, int) override {}
  vz::Vector3 modelScale() override { return {1, 1, 1}; }
  vz::ObjectList& models() override { return none; }
  vz::ObjectList& cameras() override { return none; }
  vz::ObjectList& lights() override { return none; }
  vz::ObjectList& layoutObjects() override { return none; }
  void setRenderMode(int) override {}
  void setWindow(int) override {}
  int window() override { return 1; }

  vz::CViewMode* current = nullptr;
  vz::ObjectList none;
};

class SquareMode : public vz::CViewMode {
 public:
  SquareMode() : CViewMode("MODEL_VIEW_MODE", nullptr) {}
  CViewMode* clone(vz::CDataModel*) const override { return nullptr; }
  void initGLState() override {}
  void setProjection() override {}
  void setCamera() override {}
  void clearFrame() override {
    glClearColor(static_cast<float>(colour.red), static_cast<float>(colour.green),
                 static_cast<float>(colour.blue), static_cast<float>(colour.alpha));
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  void drawScene() override {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 0, 0);
    glRectf(-0.5f, -0.5f, 0.5f, 0.5f);
    ++frames;
  }
  void readViewOptions() override {}
  int handleEvent(int, double, double, int, int, const int*) override { return 0; }
  vz::Colour4 backgroundColour() override { return colour; }
  void reloadResources() override { ++reloads; }
  void setBackgroundColour(double r, double g, double b, double a) override {
    colour = {r, g, b, a};
  }
  vz::Colour4 colour{0.0, 0.0, 1.0, 1.0};
  int frames = 0, reloads = 0;
};

// The square's view as the data model's current one.
class SquareModel : public StubModel {
 public:
  SquareModel() { current = &mode; }
  SquareMode mode;
};

}  // namespace paneltest
