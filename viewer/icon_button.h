#pragma once
// One of the five 48 x 48 icon buttons along the top of the viewer's window:
// its picture in a normal and a selected state (RGBA, the key colour of the
// top-left pixel transparent), its place and its hit test.
#include <cstdint>
#include <vector>

namespace vz {

class CIconButton {
 public:
  CIconButton() = default;
  virtual ~CIconButton() = default;
  CIconButton(const CIconButton&) = delete;
  CIconButton& operator=(const CIconButton&) = delete;

  // Takes the id and the carried bitmaps `resource` (normal) and, when the
  // program has it, `resource` + 1 (selected); the normal one is shown.
  void load(int id, int resource);
  void setPosition(int x, int y) {
    x_ = x;
    y_ = y;
  }
  void select(bool on);
  // x and y from the window's lower left; `fixup` (TempInternalWindowFixup
  // not 0) extends the area one button height downwards.
  bool hitTest(int x, int y, bool fixup) const;
  void draw() const;

  int id() const { return id_; }
  bool selected() const { return selected_; }
  int x() const { return x_; }
  int y() const { return y_; }
  const std::vector<std::uint8_t>& shown() const { return *shown_; }

 private:
  int id_ = 100;
  bool selected_ = false;
  int x_ = 0, y_ = 0;
  std::vector<std::uint8_t> normal_;
  std::vector<std::uint8_t> selectedImage_;
  const std::vector<std::uint8_t>* shown_ = &normal_;
};

}  // namespace vz
