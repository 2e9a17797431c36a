/*
 * Compiles the environment's axes, mesh, ground and sky into OpenGL display lists. Each builder
 * opens a list with beginList(), emits its state changes and vertices, and closes the list itself
 * with glEndList(), so a GL context must be current. The textured builders bracket their geometry
 * with textured() and untextured(); those switches are compiled in and take effect whenever the
 * list is called.
 */
#include "viewer/environment_lists.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <initializer_list>

#include "viewer/scene_math.h"

namespace vz::environment_lists {
namespace {

struct Point {
  double x, y, z;
};
using Segment = std::pair<Point, Point>;

// Leaves the new list open for compiling: the caller must end it with glEndList() before another
// list is begun.
int beginList() {
  const GLuint id = glGenLists(1);
  glNewList(id, GL_COMPILE);
  return static_cast<int>(id);
}

// Emits bare vertex pairs, so it has to be called between glBegin(GL_LINES) and glEnd().
void lines(std::initializer_list<Segment> segments) {
  for (const auto& [a, b] : segments) {
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
  }
}

void textured(int texture) {
  glColor3d(1, 1, 1);
  glEnable(GL_TEXTURE_2D);
  // -1 selects texture name 0, OpenGL's default texture object.
  glBindTexture(GL_TEXTURE_2D, texture == -1 ? 0 : static_cast<GLuint>(texture));
  glEnable(GL_CULL_FACE);
}

// Switches both states off without restoring what was set before the list was called.
void untextured() {
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_CULL_FACE);
}

// The sky wall's strip of one-degree steps around the z axis.
void wallStrip(double radius, double height, double repeats) {
  glBegin(GL_QUAD_STRIP);
  // Step 360 repeats the position of step 0 but with s = repeats, which closes the ring without
  // the texture running backwards. With 8 repeats, step 90 has s = 2. Bottom before top at each
  // step makes the front faces look inwards under the default winding.
  for (int k = 0; k <= 360; ++k) {
    const double a = k * kPi / 180.0, s = k * repeats / 360.0;
    glTexCoord2d(s, 0);
    glVertex3d(radius * std::cos(a), radius * std::sin(a), -20);
    glTexCoord2d(s, 1);
    glVertex3d(radius * std::cos(a), radius * std::sin(a), height);
  }
  glEnd();
}

// One textured quad: (s, t) and the corner for each of its four corners.
void texturedQuad(const std::array<std::array<double, 2>, 4>& st, const std::array<Point, 4>& at) {
  glBegin(GL_QUADS);
  for (int k = 0; k < 4; ++k) {
    glTexCoord2d(st[k][0], st[k][1]);
    glVertex3d(at[k].x, at[k].y, at[k].z);
  }
  glEnd();
}

void colour(const int (&c)[3]) {
  // The cast keeps the low 8 bits, so components belong in 0..255; 256 would become 0.
  glColor3ub(static_cast<GLubyte>(c[0]), static_cast<GLubyte>(c[1]), static_cast<GLubyte>(c[2]));
}

}  // namespace

int axes() {
  const int id = beginList();
  glBegin(GL_LINES);
  glColor3d(1, 0, 0);
  lines({{{0, 0, 0}, {60, 0, 0}},
         {{59, -1, 0}, {60, 0, 0}},
         {{59, 1, 0}, {60, 0, 0}},
         {{62, -2, 0}, {68, 2, 0}},
         {{62, 2, 0}, {68, -2, 0}}});
  glColor3d(0, 1, 0);
  lines({{{0, 0, 0}, {0, 60, 0}},
         {{-1, 59, 0}, {0, 60, 0}},
         {{1, 59, 0}, {0, 60, 0}},
         {{-3, 63, 0}, {0, 65, 0}},
         {{-3, 67, 0}, {0, 65, 0}},
         {{3, 65, 0}, {0, 65, 0}}});
  glColor3d(0, 0, 1);
  lines({{{0, 0, 0}, {0, 0, 50}}});
  // A small cross every 5 units from 5 to 45; the arrow head takes the place of one at 50.
  for (int z = 5; z <= 45; z += 5)
    lines({{{-1, 0, 1.0 * z}, {1, 0, 1.0 * z}}, {{0, -1, 1.0 * z}, {0, 1, 1.0 * z}}});
  lines({{{0, -1, 49}, {0, 0, 50}},
         {{0, 1, 49}, {0, 0, 50}},
         {{0, -2, 58}, {0, 2, 58}},
         {{0, 2, 58}, {0, -2, 52}},
         {{0, -2, 52}, {0, 2, 52}}});
  glEnd();
  glEndList();
  return id;
}

int mesh() {
  const int id = beginList();
  glBegin(GL_LINES);
  glColor3d(0.5, 0.5, 0.2);
  for (int v = -50; v <= 50; v += 5) {
    // Only the two lines through the origin stop at 0; the others run the full length to 50.
    const double end = v == 0 ? 0 : 50;
    lines({{{-50, 1.0 * v, 0}, {end, 1.0 * v, 0}}});
    lines({{{1.0 * v, -50, 0}, {1.0 * v, end, 0}}});
  }
  glEnd();
  glEndList();
  return id;
}

int halfAxes() {
  const int id = beginList();
  glBegin(GL_LINES);
  glColor3d(0.5, 0.5, 0.2);
  lines({{{0, 0, 0}, {50, 0, 0}}, {{0, 0, 0}, {0, 50, 0}}});
  glEnd();
  glEndList();
  return id;
}

int ground(const EnvironmentKeys& keys, int texture) {
  const int id = beginList();
  textured(texture);
  // Texture coordinates run from 0 to n, so the image repeats n times each way over the 600 unit
  // square. The square lies at z = -0.1, just under the lines drawn at z = 0.
  const double n = keys.groundRepeats;
  texturedQuad({{{0, 0}, {n, 0}, {n, n}, {0, n}}},
               {{{-300, -300, -0.1}, {300, -300, -0.1}, {300, 300, -0.1}, {-300, 300, -0.1}}});
  untextured();
  glEndList();
  return id;
}

int skyWall(const EnvironmentKeys& keys, int texture) {
  const int id = beginList();
  textured(texture);
  wallStrip(keys.skyWallRadius, keys.skyWallHeight, keys.skyWallRepeats);
  untextured();
  glEndList();
  return id;
}

int skyCover(const EnvironmentKeys& keys, int texture) {
  const int id = beginList();
  textured(texture);
  // The cover's wall stands 1 unit outside the sky wall, and its flat quad lies 0.1 below the
  // wall's top. The quad reaches 2r each way and is wound to face down.
  const double r = keys.skyWallRadius + 1, h = keys.skyWallHeight - 0.1, c = keys.skyCoverRepeats;
  wallStrip(r, keys.skyWallHeight, keys.skyWallRepeats);
  texturedQuad({{{0, 0}, {0, c}, {c, c}, {c, 0}}},
               {{{-2 * r, -2 * r, h}, {-2 * r, 2 * r, h}, {2 * r, 2 * r, h}, {2 * r, -2 * r, h}}});
  untextured();
  glEndList();
  return id;
}

int skyGradient(const EnvironmentKeys& keys) {
  const int id = beginList();
  glEnable(GL_CULL_FACE);
  auto angles = [](int i) {
    // Sixteen steps of 22.5 degrees. The last end angle is exactly 0, so the closing edge meets
    // the first one without a rounding gap.
    return std::pair<double, double>{i * kPi / 8, i == 15 ? 0.0 : (i + 1) * kPi / 8};
  };
  glBegin(GL_QUADS);
  for (int i = 0; i < 16; ++i) {
    const auto [a, b] = angles(i);
    colour(keys.skyB);
    glVertex3d(100 * std::cos(b), 100 * std::sin(b), 0);
    glVertex3d(100 * std::cos(a), 100 * std::sin(a), 0);
    colour(keys.skyA);
    glVertex3d(10 * std::cos(a), 10 * std::sin(a), 100);
    glVertex3d(10 * std::cos(b), 10 * std::sin(b), 100);
  }
  // The lid is a square from -10 to 10, which covers the ring of radius 10 at the top of the
  // sides.
  colour(keys.skyA);
  glVertex3d(10, 10, 100);
  glVertex3d(10, -10, 100);
  glVertex3d(-10, -10, 100);
  glVertex3d(-10, 10, 100);
  colour(keys.floor);
  for (int i = 0; i < 16; ++i) {
    const auto [a, b] = angles(i);
    glVertex3d(100 * std::cos(a), 100 * std::sin(a), 0);
    glVertex3d(100 * std::cos(b), 100 * std::sin(b), 0);
    // The apex is given twice because GL_QUADS takes four vertices; each piece is really a
    // triangle of a shallow cone, 10 deep.
    glVertex3d(0, 0, -10);
    glVertex3d(0, 0, -10);
  }
  glEnd();
  glDisable(GL_CULL_FACE);
  glEndList();
  return id;
}

}  // namespace vz::environment_lists
