#pragma once
// A small drawing whose entities carry attributes of every sort the
// attribute report meets: names from the control file and undefined ones,
// a number, two records of one number, an emptied text, values that end
// at and just after each record's last column, bitmap and reference
// symbols, an entity on a hidden layer and a deleted one.
#include <string>

#include "attributes/nga.h"
#include "attributes/tests/attach_fixture.h"
#include "database/entities.h"
#include "database/layers.h"
#include "database/style_words.h"
#include "database/tests/entity_makers.h"
#include "graphics/attribute_words.h"

namespace yv::test {

inline std::string letters(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += static_cast<char>('A' + i % 26);
  return s;
}

class NgaReportTest : public AttachTest {
 protected:
  static constexpr int kHiddenLayer = 7;
  static constexpr int kBitmapCode = 994, kReferenceCode = 999;
  struct Drawing {
    int named = 0, bare = 0, line = 0, hiddenLine = 0, deletedLine = 0, circle = 0, symbol = 0;
    int bitmap = 0, reference = 0;
  };
  void SetUp() override {
    AttachTest::SetUp();
    loadControlFile();
  }
  static void put(int kind, int n, int attr, const std::string& text) {
    Put_NGA(kind, n, attr, text, static_cast<int>(text.size()));
  }
  static Drawing build() {
    Drawing d;
    d.named = makePoint(10, 10);
    d.bare = makePoint(60, 10);
    put(1, d.named, 5, letters(59));
    put(1, d.named, 1, "P-101");
    d.line = makeLine(d.named, d.bare);
    put(2, d.line, 12, "TWELVE");  // no definition: NGA12
    put(2, d.line, 4, "PUMP");
    Put_NGA_Number(2, d.line, 4, 77);  // a second record of number 4
    put(2, d.line, 2, "SOON EMPTIED");
    put(2, d.line, 2, "");
    put(2, d.line, 999, "5");  // Obj_Name, stored as a number
    d.hiddenLine = makeLine(makePoint(10, 40), makePoint(60, 40));
    put(2, d.hiddenLine, 1, "HIDDEN");
    onHiddenLayer(d.hiddenLine);
    d.deletedLine = makeLine(makePoint(10, 70), makePoint(60, 70));
    put(2, d.deletedLine, 1, "GONE");
    Put_Line_Points(d.deletedLine, 0, 0);
    d.circle = makeCircle(makePoint(100, 50), makePoint(110, 50));
    put(4, d.circle, 3, letters(58));
    put(4, d.circle, 6, letters(130));
    d.symbol = makeSymbol(d.bare);
    put(5, d.symbol, 6, letters(202));
    // A bitmap and a reference symbol are shown entities as any other.
    d.bitmap = makeSymbol(d.bare, 0, kBitmapCode);
    put(5, d.bitmap, 1, "PICTURE");
    d.reference = makeSymbol(d.bare, 0, kReferenceCode);
    put(5, d.reference, 4, "HELD");
    return d;
  }
  static void onHiddenLayer(int line) {
    const int style = Get_Line_Attr(line);
    Set_Layer_Field(Current.attrLayerWord, kHiddenLayer);
    Set_Line_Attr(line, style);
    Layer_Table.state[kHiddenLayer] = 0;
  }
};

}  // namespace yv::test
