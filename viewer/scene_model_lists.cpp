// A model's display lists: compiled per frame, display group (g and -g),
// render mode and transparency class, drawn by the groups' states.
#include <GL/gl.h>

#include "viewer/data_model.h"
#include "viewer/display_groups.h"
#include "viewer/face_compiler.h"
#include "viewer/scene_object.h"
#include "viewer/view_mode.h"

namespace vz {
namespace {

// The first twelve tables; tables 12..23 hold the same for the group -g.
struct ListKind {
  int renderMode;
  int transparency;
  bool belowGroundRule;  // skips faces below ground when "not_under_zero" is set
};
constexpr ListKind kListKinds[12] = {
    {0, kOpaqueFaces, false},      {2, kOpaqueFaces, true},       {3, kOpaqueFaces, false},
    {4, kAllFaces, false},         {5, kOpaqueFaces, false},      {6, kAllFaces, false},
    {7, kOpaqueFaces, false},      {0, kTranslucentFaces, false}, {2, kTranslucentFaces, true},
    {3, kTranslucentFaces, false}, {5, kTranslucentFaces, false}, {7, kTranslucentFaces, false}};
constexpr int kNegativeTables = 12;
// The group number a group -0 stands for: one that has no faces.
constexpr int kNoGroup = -100;
// How far a shadow volume reaches from its faces unless told.
constexpr double kDefaultExtrusion = 100.0;

// The table of the lit faces whose material is opaque.
constexpr int kLitOpaqueTable = 0;

// The tables a render mode draws: opaque, translucent (-1 none).
struct DrawnTables {
  int opaque, translucent;
};
DrawnTables tablesOf(int renderMode) {
  switch (renderMode) {
    case 2: return {1, 8};
    case 3: return {2, 9};
    case 4: return {3, -1};
    case 5: return {4, 10};
    case 6: return {5, -1};
    case 7: return {6, 11};
    default: return {0, 7};
  }
}

bool selected(int state, int groupState) {
  return groupState == -1 ? state == kGroupShown || state == kGroupMesh : state == groupState;
}

// The frame's shadow volumes: groups g, then -g (-100 for g = 0), each with
// transparency class 0 and 1.
int shadowGroup(int table, int g) {
  if (table < 2) return g;
  return g == 0 ? kNoGroup : -g;
}

}  // namespace

ShadowTables& CModel::shadowTables(int index) {
  ModelFrame& frame = *frames_[static_cast<std::size_t>(index)];
  if (frame.shadows == nullptr) {
    frame.shadows = std::make_unique<ShadowTables>();
    const FaceGroups groups(frame.data);
    for (int table = 0; table < 4; ++table)
      for (int g = 0; g < kDisplayGroups; ++g)
        collectGroupShadow(frame.shadows->volumes[table][g], frame.data, groups,
                           shadowGroup(table, g), table % 2);
  }
  return *frame.shadows;
}

void CModel::buildDisplayLists(bool makeTextures) {
  int notUnderZero = 0;
  CProfile* profile = owner_ != nullptr ? owner_->getProfile() : &profile_;
  profile->getInt(name_, "not_under_zero", &notUnderZero);
  // Built again, the model first gives up the lists and textures it made.
  releaseGL();
  loadTextures(makeTextures);
  CViewMode** mode = owner_ != nullptr ? owner_->currentViewMode() : nullptr;
  CViewMode* view = mode != nullptr ? *mode : nullptr;
  DisplayGroupTable& groups = displayGroupTable();
  for (auto& frame : frames_) {
    // Every list of the frame takes its faces from one sorting by group;
    // the shadow volumes are collected again when next needed.
    const FaceGroups faces(frame->data);
    frame->shadows.reset();
    for (int pass = 0; pass < 2; ++pass) {
      // The monochrome lists are compiled against a white background.
      const bool monochromePass = pass == 1;
      Colour4 saved;
      if (monochromePass && view != nullptr) {
        saved = view->backgroundColour();
        view->setBackgroundColour(1, 1, 1, saved.alpha);
      }
      for (int g = 0; g < kDisplayGroups; ++g) {
        if (!monochromePass)
          groups.groups[g].negativePresent = g != 0 && frame->data.negativeGroups[g];
        for (int k = 0; k < kNegativeTables; ++k) {
          const ListKind& kind = kListKinds[k];
          if ((kind.renderMode == 6 || kind.renderMode == 7) != monochromePass) continue;
          const bool skip = kind.belowGroundRule && notUnderZero != 0;
          frame->lists[k][g] = static_cast<int>(
              compileGroupFaces(frame->data, faces, g, skip, kind.transparency, kind.renderMode));
          frame->lists[k + kNegativeTables][g] =
              static_cast<int>(compileGroupFaces(frame->data, faces, g == 0 ? kNoGroup : -g, skip,
                                                 kind.transparency, kind.renderMode));
        }
      }
      if (monochromePass && view != nullptr)
        view->setBackgroundColour(saved.red, saved.green, saved.blue, saved.alpha);
    }
  }
  for (auto& sub : subModels_) sub->buildDisplayLists(makeTextures);
}

void CModel::releaseGL() {
  for (auto& frame : frames_)
    for (auto& table : frame->lists)
      for (int& id : table) {
        if (id != -1) glDeleteLists(static_cast<GLuint>(id), 1);
        id = -1;
      }
  for (auto& sub : subModels_) sub->releaseGL();
  releaseTextures();
}

void CModel::draw(int renderMode, int groupState, int pass) {
  if (!frames_.empty() && currentFrame_ >= 0 && currentFrame_ < frameCount()) {
    const ModelFrame& frame = *frames_[static_cast<std::size_t>(currentFrame_)];
    const DrawnTables tables = tablesOf(renderMode);
    const DisplayGroupTable& groups = displayGroupTable();
    auto drawTable = [&](int table) {
      if (table < 0) return;
      for (int g = 0; g < kDisplayGroups; ++g) {
        const DisplayGroupEntry& entry = groups.groups[g];
        const int positive = frame.lists[table][g];
        const int negative = frame.lists[table + kNegativeTables][g];
        if (selected(entry.state, groupState) && positive != -1)
          glCallList(static_cast<GLuint>(positive));
        if (selected(entry.negativeState, groupState) && negative != -1)
          glCallList(static_cast<GLuint>(negative));
      }
    };
    if (pass == 1 || pass == -1) {
      // The lit opaque faces come out with alpha 1.0, which blending would
      // leave as they are: they are drawn without it, and the pass's
      // blending is back for what follows.
      const bool unblended = tables.opaque == kLitOpaqueTable && glIsEnabled(GL_BLEND);
      if (unblended) glDisable(GL_BLEND);
      drawTable(tables.opaque);
      if (unblended) glEnable(GL_BLEND);
    }
    if (pass == 2 || pass == -1) drawTable(tables.translucent);
  }
  for (auto& sub : subModels_) {
    glPushMatrix();
    sub->applyTranslation();
    sub->applyRotation(true, false, true);
    sub->draw(renderMode, groupState, pass);
    glPopMatrix();
  }
}

void CModel::drawShadowVolumes(const Vector3& light, int groupState, int pass, double extrusion) {
  if (!frames_.empty() && currentFrame_ >= 0 && currentFrame_ < frameCount()) {
    ShadowTables& shadows = shadowTables(currentFrame_);
    const DisplayGroupTable& groups = displayGroupTable();
    const auto length = static_cast<float>(extrusion == -1 ? kDefaultExtrusion : extrusion);
    auto drawVolume = [&](ShadowVolume& volume) {
      volume.updateShadowVolume(static_cast<float>(light.x), static_cast<float>(light.y),
                                static_cast<float>(light.z), length);
      glVertexPointer(3, GL_FLOAT, 0, volume.vertexArray().data());
      volume.drawShadowVolume();
    };
    for (int transparency = 0; transparency < 2; ++transparency) {
      if (pass != -1 && pass != transparency + 1) continue;
      for (int g = 0; g < kDisplayGroups; ++g) {
        const DisplayGroupEntry& entry = groups.groups[g];
        if (selected(entry.state, groupState)) drawVolume(shadows.volumes[transparency][g]);
        if (selected(entry.negativeState, groupState))
          drawVolume(shadows.volumes[2 + transparency][g]);
      }
    }
  }
  for (auto& sub : subModels_) {
    glPushMatrix();
    sub->applyTranslation();
    sub->applyRotation(true, false, true);
    sub->drawShadowVolumes(light, groupState, pass, extrusion);
    glPopMatrix();
  }
}

}  // namespace vz
