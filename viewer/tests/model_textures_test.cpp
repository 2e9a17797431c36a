// A model's textures: each picture its materials name loaded once from the
// model's texture folder, missing and unreadable files reported, the faces
// drawn with their texture in the running viewer.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "viewer/tests/image_files.h"
#include "viewer/tests/offscreen_glut.h"
#include "viewer/tests/picture_run_fixture.h"
#include "viewer/tests/scene_test_support.h"

namespace vz {
namespace {

// An upright textured square in the plane x = 0, facing +x, in white so that
// the texture shows as it is; texture k of the table (1 first).
void texturedSquare(test::Y3bWriter& w, int texture, double y0) {
  w.ints({-texture});
  w.ints({-1});
  w.ints({255, 255, 255});
  w.ints({0, 0});
  w.ints({1, 4, 0, 0, 0, 0});
  w.reals({1, 0, 0});
  w.reals({0, y0, 0, 0, 0});
  w.reals({0, y0 + 2, 0, 1, 0});
  w.reals({0, y0 + 2, 2, 1, 1});
  w.reals({0, y0, 2, 0, 1});
}

// The model's squares name the textures of the table in order.
void writeTexturedModel(const std::string& path, const std::vector<std::string>& textures) {
  test::Y3bWriter w;
  w.colourTable(3);
  for (std::size_t k = 0; k < textures.size(); ++k)
    texturedSquare(w, static_cast<int>(k) + 1,
                   4.0 * static_cast<double>(k) - 2.0 * static_cast<double>(textures.size()) + 1);
  w.ints({-9999});
  w.ints({static_cast<int32_t>(textures.size())});
  for (const std::string& name : textures) w.textureName(name);
  w.save(path);
}

// A picture of four red and white squares.
void writeChecks(const std::string& path) {
  test::Bytes data;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool red = (x / 4 + y / 4) % 2 == 0;
      data.insert(data.end(), {static_cast<std::uint8_t>(red ? 30 : 240), 240,
                               static_cast<std::uint8_t>(red ? 200 : 240)});
    }
  test::writeBytes(path, test::bmpBytes({8, 8, 24, 0, false, {}, data}));
}

class ModelTexturesTest : public test::SceneTest {
 protected:
  void SetUp() override {
    test::SceneTest::SetUp();
    glutSeam() = &seam_;
    ASSERT_EQ(seam_.createWindow("t", 0, 0, 16, 16, glut::kDisplayMode), 1);
  }
  test::COffscreenGlut seam_;
};

TEST_F(ModelTexturesTest, EachFileLoadsOnceFromTheTextureFolder) {
  std::filesystem::create_directories(path("models/tex"));
  writeChecks(path("models/tex/checks.bmp"));
  test::writeText(path("models/tex/broken.jpg"), "not a picture");
  test::writeText(path("models/tex/photo.png"), "a kind no reader takes");
  writeTexturedModel(path("models/m.y3b"),
                     {"checks.bmp", "checks.bmp", "missing.jpg", "broken.jpg", "photo.png"});
  set("M", "model", "models/m.y3b");
  set("M", "texture_path", "tex");
  auto m = loaded("M");
  ASSERT_EQ(m->data().numMaterials, 5) << log();
  m->buildDisplayLists(true);
  // The checks (named twice) and the broken picture were read.
  EXPECT_EQ(m->textureCount(), 2u);
  const auto& materials = m->frame(0).data.materials;
  EXPECT_GT(materials[0].texId, 0);
  EXPECT_EQ(materials[1].texId, materials[0].texId);
  EXPECT_EQ(materials[2].texId, -1);
  EXPECT_EQ(materials[3].texId, -1);
  EXPECT_EQ(materials[4].texId, -1);
  const std::string text = log();
  EXPECT_NE(text.find("[M] load model texture \""), std::string::npos) << text;
  EXPECT_NE(text.find("missing.jpg\" fail! this file is not exist!"), std::string::npos) << text;
  EXPECT_NE(text.find("broken.jpg\" fail!"), std::string::npos) << text;
  EXPECT_EQ(text.find("photo.png"), std::string::npos) << text;
  // Built again, the model loads its textures afresh instead of adding to
  // them; released, it holds none.
  m->buildDisplayLists(true);
  EXPECT_EQ(m->textureCount(), 2u);
  m->releaseGL();
  EXPECT_EQ(m->textureCount(), 0u);
}

class TexturedModelPictureTest : public test::PictureRunTest {};

TEST_F(TexturedModelPictureTest, TheTextureShowsOnTheFaceInTheRunningViewer) {
  std::filesystem::create_directories(path("out"));
  writeChecks(path("out/checks.bmp"));
  writeTexturedModel(path("out/textured.y3b"), {"checks.bmp"});
  test::COffscreenGlut seam;
  seam.special(glut::kKeyRight, glut::kShift).key(27);
  run(seam, path("out/textured.y3b"));
  ASSERT_GE(seam.frames().size(), 2u);
  EXPECT_EQ(pl::test::differenceFromReference(seam.frames()[1], reference("textured_square")), "");
}

}  // namespace
}  // namespace vz
