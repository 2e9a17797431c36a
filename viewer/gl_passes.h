#pragma once
// The GL switches the view modes' drawing passes turn on and off: lighting
// with colour material, blending, and polygon offsets for faces and lines.
#include <GL/gl.h>

#include <initializer_list>

namespace vz::gl_passes {

// The material the colour feeds in the lit passes, as the lights leave it.
constexpr GLenum kLitColourMaterial = GL_SPECULAR;

inline void lit(bool on) {
  for (GLenum cap : {GL_LIGHTING, GL_COLOR_MATERIAL}) on ? glEnable(cap) : glDisable(cap);
}

// Blending by the source's alpha.
inline void blending(bool on) {
  if (on) {
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
  } else {
    glDisable(GL_BLEND);
  }
}

inline void fillOffset(bool on, float factor = 0, float units = 0) {
  if (on) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(factor, units);
  } else {
    glDisable(GL_POLYGON_OFFSET_FILL);
  }
}

// The line offset with the line width of the pass (1 when it ends).
inline void lineOffset(bool on, float factor = 0, float units = 0, float width = 1) {
  if (on) {
    glEnable(GL_POLYGON_OFFSET_LINE);
    glPolygonOffset(factor, units);
  } else {
    glDisable(GL_POLYGON_OFFSET_LINE);
  }
  glLineWidth(width);
}

// A line drawn over the finished frame: unlit, untextured, not hidden by
// the scene's depth; the switches come back as they were.
struct OverlayState {
  GLboolean lighting, depth, texture;
};
inline OverlayState beginOverlay() {
  const OverlayState saved{glIsEnabled(GL_LIGHTING), glIsEnabled(GL_DEPTH_TEST),
                           glIsEnabled(GL_TEXTURE_2D)};
  for (GLenum cap : {GL_LIGHTING, GL_DEPTH_TEST, GL_TEXTURE_2D}) glDisable(cap);
  return saved;
}
inline void endOverlay(const OverlayState& saved) {
  if (saved.lighting) glEnable(GL_LIGHTING);
  if (saved.depth) glEnable(GL_DEPTH_TEST);
  if (saved.texture) glEnable(GL_TEXTURE_2D);
}

}  // namespace vz::gl_passes
