#include <GL/glu.h>

#include <cstdio>

#include "platform/window/message_box.h"
#include "viewer/bmp_reader.h"
#include "viewer/image.h"

namespace vz {

bool CBmpImage::readBmpFile(const std::string& fileName) {
  format_ = GL_RGB;
  components_ = 3;
  RgbPicture picture;
  if (!readBmpPicture(fileName, picture)) return false;
  width_ = picture.width;
  height_ = picture.height;
  pixels_ = std::move(picture.pixels);
  return true;
}

bool CBmpImage::loadTexture(const std::string& fileName, bool showErrors) {
  if (!readBmpFile(fileName)) {
    if (showErrors) {
      char text[600];
      std::snprintf(text, sizeof text, "can't open %s\n", fileName.c_str());
      pl::messageBox(pl::kNoWindow, text, "Error", pl::mb::ok);
    }
    return false;
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  makeTexture();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, components_, width_, height_, 0, format_, GL_UNSIGNED_BYTE,
               pixels_.data());
  gluBuild2DMipmaps(GL_TEXTURE_2D, components_, width_, height_, format_, GL_UNSIGNED_BYTE,
                    pixels_.data());
  freePixels();
  return true;
}

}  // namespace vz
