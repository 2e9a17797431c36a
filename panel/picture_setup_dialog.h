#pragma once
// The picture set-up dialog (dialog 202) of Save JPG: the quality on a
// slider, the size in megapixels on an up-down control and the file chosen
// with Browse. The caller sets the file name, runs it, and after OK reads
// the name, the picture size and the quality.
#include <string>

#include "platform/window/types.h"
#include "viewer/view_mode.h"

namespace panelos {

// The dialog's result when it was closed by its close box.
inline constexpr int kPictureSetupClosed = 202;

// The 4:3 picture of about that many million pixels.
vz::IntPair pictureSizeFor(int megapixels);
// The name chosen with Browse, with ".jpg" added unless it ends so (any case).
std::string withJpgExtension(const std::string& name);
// The proposal when the viewer keeps no picture file: default.jpg in the
// user's pictures folder, or the home folder when there is none.
std::string defaultJpgFile();

class CPictureSetupDlg {
 public:
  void setFileName(const std::string& name) { fileName_ = name; }
  const std::string& fileName() const { return fileName_; }
  vz::IntPair resolution() const { return {width_, height_}; }
  int quality() const { return static_cast<int>(quality_); }

  // Runs the dialog modally: 1 (OK), 2 (Cancel) or kPictureSetupClosed.
  int run(pl::Window owner);

  // The dialog procedure, public for the tests' answers.
  pl::LResult procedure(pl::Window d, std::uint32_t m, pl::WParam wp, pl::LParam lp);

 private:
  void show(pl::Window d);
  bool readBack(pl::Window d);
  void ok(pl::Window d);
  void browse(pl::Window d);

  std::string fileName_;
  double quality_ = 100.0;
  int megapixels_ = 0;
  int width_ = 0, height_ = 0;
};

}  // namespace panelos
