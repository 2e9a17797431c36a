#pragma once
// Picks from the live symbol palette as the user gives them: a headless
// drawing window large enough for the palette, and a panel hook that
// clicks, at each wait of a panel, the cell of the next symbol of a
// script. (The window's headers live in palette_clicks.cpp: they clash with
// the drawing headers of these tests.)
#include <vector>

namespace yv::test {

class Palette_Clicks {
 public:
  Palette_Clicks();  // opens the drawing window
  ~Palette_Clicks();
  Palette_Clicks(const Palette_Clicks&) = delete;
  Palette_Clicks& operator=(const Palette_Clicks&) = delete;
  bool open() const { return window_ != 0; }
  struct Click {
    int symbol;           // symbol index (character code - 31)
    bool middle = false;  // the middle button: type the text instead
  };
  // The clicks the panels take, one a wait; once they are used up a panel
  // waits with no one to answer (nothing chosen).
  void script(const std::vector<Click>& clicks) const;
  // Clicks of the script not taken.
  static int left();

 private:
  unsigned window_ = 0;
};

}  // namespace yv::test
