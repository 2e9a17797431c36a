#pragma once
// Points typed as the user types them on a headless drawing window: Space
// asks for the coordinates, answered at the prompt, and "!" cancels the
// point. (The window's headers live in typed_targets.cpp: they clash with
// the drawing headers of these tests.)
#include <vector>

namespace yv::test {

class Typed_Targets {
 public:
  Typed_Targets();  // opens the drawing window
  ~Typed_Targets();
  Typed_Targets(const Typed_Targets&) = delete;
  Typed_Targets& operator=(const Typed_Targets&) = delete;
  bool open() const { return window_ != 0; }
  struct Target {
    double x, y;
    bool cancelled;
  };
  // The keys go to the drawing window now, the coordinates to the prompt.
  void give(const std::vector<Target>& targets) const;
  // Keys typed at the drawing window as they are (the snap menu's "+").
  void press(const char* keys) const;
  // A key the program did not read.
  static bool keysLeft();

 private:
  unsigned window_ = 0;
};

// The point the user cancels ("!").
inline constexpr Typed_Targets::Target kCancelPoint{0, 0, true};

}  // namespace yv::test
