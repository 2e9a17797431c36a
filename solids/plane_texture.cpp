// Surface > Options > Texture: a picture chosen, its tile size typed, and
// each picked plain plane given the picture by four corner points.
#include <string>
#include <vector>

#include "console/point_input.h"
#include "console/prompt_line.h"
#include "console/typed_input.h"
#include "database/edit_permission.h"
#include "database/entity_picking.h"
#include "database/journal.h"
#include "database/plane_texture_attributes.h"
#include "display/view_transforms.h"
#include "gui/application_dialogs_pictures.h"
#include "solids/plane_texture.h"
#include "solids/surface_attributes.h"

using namespace yv::plane_texture;

namespace {

constexpr int kTileQuestion = 3034, kNotTwoNumbers = 92;
constexpr int kFirstCornerMessage = 3764, kCorners = 4;
constexpr int kNotPlainMessage = 1208;
constexpr int kPlanePrompt = 9;
constexpr int kPlainKind = 1;
constexpr int kCancelledAbove = 2;
constexpr int kAnswerRoom = 80;

// The tile size typed until it holds two numbers; false when cancelled.
bool askTileSize(std::vector<double>& tile) {
  for (;;) {
    std::string answer;
    int status = 0;
    Ask_Text(kTileQuestion, Texture_Tile.lastTileSize, answer, kAnswerRoom, status);
    if (status != 0) return false;
    const std::string used = answer.substr(0, answer.find_last_not_of(' ') + 1);
    tile = leadingNumbers(used);
    if (tile.size() >= 2) {
      tile.resize(2);
      Texture_Tile.lastTileSize = used;
      return true;
    }
    Window_Message(kNotTwoNumbers);
  }
}

// The four corners, one after another; false when one is cancelled.
bool askCorners(double corners[kCorners][3]) {
  for (int k = 0; k < kCorners; ++k) {
    Prompt_Message(kFirstCornerMessage + k);
    int number = 0, status = 0;
    Get_Point(number, corners[k][0], corners[k][1], corners[k][2], status);
    if (status > kCancelledAbove) return false;
  }
  return true;
}

void giveTexture(int n, const std::string& name, const std::vector<double>& tile,
                 const double corners[kCorners][3]) {
  std::vector<double> orientation;
  for (int k = 1; k < kCorners; ++k)
    orientation.insert(orientation.end(), corners[k], corners[k] + 3);
  Journal_Step(0);
  Put_Plane_Texture(
      n, {name, joinedNumbers(tile), joinedNumbers({corners[0][0], corners[0][1], corners[0][2]}),
          joinedNumbers(orientation)});
}

// Planes picked until the user ends the pick.
void texturePlanes(const std::string& name, const std::vector<double>& tile) {
  for (;;) {
    int found = 0, mode = kPlanePrompt;
    double x = 0, y = 0, z = 0;
    Pick_Plane(found, x, y, z, mode);
    if (mode > kCancelledAbove || found <= 0) return;
    if (Plane_Kind(found) != kPlainKind) {
      Window_Message(kNotPlainMessage);
      continue;
    }
    double corners[kCorners][3] = {};
    if (askCorners(corners)) giveTexture(found, name, tile, corners);
  }
}

}  // namespace

void Texture_Plane_Command() {
  // Each cancel comes back to the choice of the picture; a cancelled
  // choice ends the command.
  for (;;) {
    int status = 0;
    std::string chosen;
    yvImportPictureDialog(status, chosen);
    if (status != 0 || chosen.empty()) return;
    const std::string name = textureName(chosen);
    std::vector<double> tile;
    if (!askTileSize(tile)) continue;
    texturePlanes(name, tile);
  }
}
