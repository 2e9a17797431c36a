// The built-in box that stands in for a model file that is missing.
#include "viewer/model_loader.h"

namespace vz {
namespace {

// Corners 0 to 3 go round the bottom at z = 0, and corner i + 4 lies right above corner i at z =
// 30.
constexpr double kBoxVertices[8][3] = {{0, 0, 0},  {10, 0, 0},  {10, 20, 0},  {0, 20, 0},
                                       {0, 0, 30}, {10, 0, 30}, {10, 20, 30}, {0, 20, 30}};

struct BoxFace {
  int32_t loop[4];
  Vector3 normal;
};
// Each loop runs counter-clockwise seen from outside, in agreement with its normal: 0, 3, 2 goes
// along +y and then +x, whose cross product points to -z.
constexpr BoxFace kBoxFaces[6] = {{{0, 3, 2, 1}, {0, 0, -1}}, {{4, 5, 6, 7}, {0, 0, 1}},
                                  {{1, 2, 6, 5}, {1, 0, 0}},  {{0, 4, 7, 3}, {-1, 0, 0}},
                                  {{3, 7, 6, 2}, {0, 1, 0}},  {{0, 1, 5, 4}, {0, -1, 0}}};

constexpr double kBoxColours[6][4] = {{1, 0, 0, 1}, {1, 0, 0, 1},   {0, 1, 0, 0.6},
                                      {0, 1, 0, 1}, {0, 0, 1, 0.5}, {0, 0, 1, 1}};

}  // namespace

void CModelLoader::loadDefaultModel(ModelData& model) {
  ModelFace faces[6];
  for (int i = 0; i < 6; ++i) {
    IndexLoop loop;
    loop.set(4, kBoxFaces[i].loop);
    // Face i uses material i and so colour row i: face 2 (+x) gets alpha 0.6, face 4 (+y) 0.5.
    faces[i].materialId = i;
    faces[i].normal = kBoxFaces[i].normal;
    faces[i].setVertIndexLoops(1, &loop);
  }
  ModelObject object;
  object.setName("Yorvane Model");
  object.setFaces(6, faces);
  object.setVertices(8, &kBoxVertices[0][0]);
  model.addObject(std::move(object));

  ModelMaterial materials[6];
  for (int i = 0; i < 6; ++i)
    materials[i].setColor(kBoxColours[i][0], kBoxColours[i][1], kBoxColours[i][2],
                          kBoxColours[i][3]);
  model.setMaterials(6, materials);
  model.computeGroupFlags();
  model.orderFacesByMaterial();
}

}  // namespace vz
