#pragma once
// The text readers' tests: a drawing opened for the readers, and for each
// text item read the text state and the placement the engine would take.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "database/point_store.h"
#include "exchange/import_item_state.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/tests/reader_fixture.h"

namespace yv::test {

// What rdwg_text_out gave for a text.
struct Text_Placement {
  double point[3]{};
  double rotation = 0, angle2 = 0, angle3 = 0, obliqueTangent = 0, height = 0, widthFactor = 0;
  int layer = 0, pen = 0, style = 0, width = 0, flags = 0, justification = 0;
  int points[2]{};
};

struct Read_Text {
  int code = 0;
  Rdwg_Text_State_Record state;  // as the reader left it
  Text_Placement out;
  std::string piece;  // the first piece handed over
  int pieceLength = 0, secondLength = 0;
};

inline std::string textFixture(const std::string& name) {
  std::ifstream in(std::string(YV_TEST_DATA) + "/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TextReaderTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    keptSettings_ = Dxf_Import_Settings;
    keptStyles_ = Rdwg_Text_Styles;
  }
  void TearDown() override {
    Dxf_Import_Settings = keptSettings_;
    Rdwg_Text_Styles = keptStyles_;
    ReaderTest::TearDown();
  }
  static std::array<double, 3> point(int n) {
    std::array<double, 3> p{};
    Get_Point_Xyz(n, p[0], p[1], p[2]);
    return p;
  }
  static Text_Placement placement() {
    Text_Placement p;
    rdwg_text_out(p.point, p.rotation, p.angle2, p.angle3, p.obliqueTangent, p.height,
                  p.widthFactor, p.layer, p.pen, p.style, p.width, p.flags, p.justification,
                  p.points);
    return p;
  }
  // Every item handed over up to the end of the drawing, by the entity's
  // own text (group 1); each taken by the engine's order: pieces first,
  // then the placement.
  std::map<std::string, Read_Text> readAll() {
    std::map<std::string, Read_Text> out;
    for (int i = 0; i < 200; ++i) {
      const int code = next();
      if (code == ITYPE_ENDSEC || code == ITYPE_EOF) break;
      Read_Text r;
      r.code = code;
      r.state = Rdwg_Text_State;
      r.pieceLength = -1;
      rdwg_text_piece(r.piece, r.pieceLength);
      std::string more;
      r.secondLength = r.pieceLength;
      rdwg_text_piece(more, r.secondLength);
      r.out = placement();
      out[rdwg_entity_record()->text[1]] = r;
    }
    return out;
  }
  Dxf_Import_Settings_Record keptSettings_;
  Rdwg_Text_Styles_Record keptStyles_;
};

}  // namespace yv::test
