/*
 * Chooses texture sides, tracks which image may delete a GL texture, and picks an image class by
 * file extension. An image filled by assign() borrows the name, which stops being valid once its
 * maker releases it.
 */
#include "viewer/image.h"

#include <GL/glu.h>

#include "platform/window/message_box.h"
#include "viewer/file_path.h"

namespace vz {

int textureSize(int n) {
  if (n <= 0) return -1;
  if (n == 1) return 1;
  // For n = 100 the loop stops at 64, and 200 is not below 192, so the result is 128; n = 95 gives
  // 64.
  int power = 1;
  while (power * 2 <= n) power *= 2;
  // n lies in [power, 2 x power): the lower power up to 1.5 x power.
  return 2 * n < 3 * power ? power : power * 2;
}

CImage::~CImage() { releaseTexture(); }

void CImage::assign(const CImage& other) {
  // Without this check, self-assignment would release the texture and then copy the -1 left
  // behind.
  if (&other == this) return;
  releaseTexture();
  width_ = other.width_;
  height_ = other.height_;
  format_ = other.format_;
  components_ = other.components_;
  texture_ = other.texture_;
  ownsTexture_ = false;
}

void CImage::releaseTexture() {
  if (texture_ != -1 && ownsTexture_) {
    const GLuint name = static_cast<GLuint>(texture_);
    glDeleteTextures(1, &name);
  }
  texture_ = -1;
  ownsTexture_ = false;
}

void CImage::makeTexture() {
  releaseTexture();
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  texture_ = static_cast<int>(name);
  ownsTexture_ = true;
}

CImage* createImageForFile(const std::string& fileName) {
  CFilePath& path = CFilePath::instance();
  path.setPath(fileName);
  const std::string extension = toLower(path.extension());
  CFilePath::release();
  if (extension == "jpg" || extension == "jpeg") return new CJpegImage;
  if (extension == "bmp") return new CBmpImage;
  return nullptr;
}

}  // namespace vz
