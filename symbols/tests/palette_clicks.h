#pragma once
// Picks from the live symbol palette as the user gives them: the panel
// clicks of the graphics tests on a drawing window large enough for the
// palette (with the dialog layer beside it), one symbol's cell at each wait
// of a panel. (The window's headers live in palette_clicks.cpp: they clash
// with the drawing headers of these tests.)
#include <memory>
#include <vector>

namespace yv::test {

class Panel_Clicks;

class Palette_Clicks {
 public:
  Palette_Clicks();  // opens the drawing window
  ~Palette_Clicks();
  Palette_Clicks(const Palette_Clicks&) = delete;
  Palette_Clicks& operator=(const Palette_Clicks&) = delete;
  bool open() const;
  struct Click {
    int symbol;           // symbol index (character code - 31); 0: Escape, nothing chosen
    bool middle = false;  // the middle button: type the text instead
  };
  // The clicks the panels take, one a wait; once they are used up a panel
  // waits with no one to answer (nothing chosen, and reported).
  void script(const std::vector<Click>& clicks) const;
  // Clicks of the script not taken.
  static int left();

 private:
  std::unique_ptr<Panel_Clicks> clicks_;
};

}  // namespace yv::test
