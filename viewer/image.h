#pragma once
// Pictures made into OpenGL textures: CImage reads a JPEG or BMP file into
// pixels (rows bottom-up, as OpenGL expects) and makes a texture of them.
// createImageForFile picks the reader by the file's extension.
#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

#include "viewer/bmp_reader.h"

namespace vz {

// The side of a texture for an image side n: 1 for 1, the nearer power of two
// otherwise (n in [2^k, 1.5 x 2^k) gives 2^k, the rest 2^(k+1)); -1 for 0.
int textureSize(int n);

class CImage {
 public:
  CImage() = default;
  CImage(const CImage&) = delete;
  CImage& operator=(const CImage&) = delete;
  // Deletes the texture when this image made it; frees the pixels.
  virtual ~CImage();

  virtual bool loadTexture(const std::string& fileName, bool showErrors) = 0;
  virtual bool loadPixels(const std::string&) { return false; }
  virtual CImage* create() const = 0;
  virtual int textureId() const { return texture_; }
  virtual int width() const { return width_; }
  virtual int height() const { return height_; }
  virtual GLenum format() const { return format_; }
  virtual int components() const { return components_; }
  virtual const std::uint8_t* pixels() const { return pixels_.empty() ? nullptr : pixels_.data(); }
  // Copies sizes, format, components and the texture name, not the pixels.
  // The copy uses the texture but does not own it: only its maker deletes it.
  virtual void assign(const CImage& other);

 protected:
  // Deletes the texture this image made and forgets the name.
  void releaseTexture();
  // A fresh texture name bound as the 2D texture, owned by this image.
  void makeTexture();
  void freePixels() { std::vector<std::uint8_t>().swap(pixels_); }

  int width_ = 0;
  int height_ = 0;
  GLenum format_ = GL_RGB;
  int components_ = 3;
  int texture_ = -1;
  bool ownsTexture_ = false;
  std::vector<std::uint8_t> pixels_;
};

class CJpegImage : public CImage {
 public:
  bool loadTexture(const std::string& fileName, bool showErrors) override;
  bool loadPixels(const std::string& fileName) override;
  CImage* create() const override { return new CJpegImage; }
  // Reads the file into RGBA pixels; the failure text, or empty on success.
  std::string readJpegFile(const std::string& fileName);
};

class CBmpImage : public CImage {
 public:
  bool loadTexture(const std::string& fileName, bool showErrors) override;
  // The pixels alone, where no texture can be made (no GL context).
  bool loadPixels(const std::string& fileName) override { return readBmpFile(fileName); }
  CImage* create() const override { return new CBmpImage; }
  // Reads the file into RGB pixels; false (with a line on the standard
  // error stream) when the file is not a bitmap this reader decodes.
  bool readBmpFile(const std::string& fileName);
};

// A new image for a "jpg"/"jpeg" or "bmp" file (any case), or none. The
// caller owns it.
CImage* createImageForFile(const std::string& fileName);

}  // namespace vz
