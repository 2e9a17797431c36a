#pragma once
// A cleared drawing with a fresh view, and helpers that put points, circles
// and plane outlines into it.
#include <initializer_list>
#include <vector>

#include "database/chains.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/tests/fresh_drawing.h"
#include "geometry/tests/view_fixture.h"

namespace yv::test {

class DrawingTest : public ViewTest {
 protected:
  void SetUp() override {
    clearDrawingState();
    ViewTest::SetUp();
  }
  // A new point, numbered after the last one.
  static int point(double x, double y, double z) {
    const int n = ++Drawing_Counts.highest(kPointClass);
    Put_Point_Xyz(n, x, y, z);
    return n;
  }
  // Circle record n: centre, start, end (0 full), ratio in ten-thousandths
  // (0 a circle) and axis point (0 none).
  static void circle(int n, int centre, int start, int end, int ratio, int axisPoint) {
    auto& c = Current.circle.rec;
    c.zero(0, circle::kWords);
    c.w[circle::kCentre] = centre;
    c.w[circle::kStart] = start;
    c.w[circle::kEnd] = end;
    c.w[circle::kRatio] = ratio;
    c.w[circle::kAxisPoint] = axisPoint;
    Put_Circle(n);
  }
  // The chain of plane n: the words, then the end mark.
  static void outline(int n, std::initializer_list<int> words) {
    int node = n + Chains.planeOffset;
    for (int w : words) Append_Chain_Word(w, node);
    int old = 0, next = 0;
    Get_Chain_Node(node, old, next);
    Put_Chain_Node(node, 0, next);
  }
  static std::vector<int> chainWords(int head) {
    std::vector<int> words;
    int node = head, word = 0, next = 0;
    while (node != 0) {
      Get_Chain_Node(node, word, next);
      if (word == 0) break;
      words.push_back(word);
      node = next;
    }
    return words;
  }
};

}  // namespace yv::test
