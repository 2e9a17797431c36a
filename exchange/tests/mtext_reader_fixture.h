#pragma once
// The MTEXT reader's drawings: the items of a fixture walked to the text
// of a layer, and the pieces the layout hands over one by one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_layers_table.h"
#include "exchange/import_settings.h"
#include "exchange/import_text_state.h"
#include "exchange/import_text_styles.h"
#include "exchange/mtext_layout.h"
#include "exchange/tests/reader_fixture.h"
#include "exchange/tests/spline_reader_fixture.h"

namespace yv::test {

// A piece as the engine's converter receives it.
struct Handed_Piece {
  std::string text;
  double point[3]{};
  double height = 0;
  int hjust = 0, vjust = 0, fit = 0;
};

class MtextReaderTest : public ReaderTest {
 protected:
  void SetUp() override {
    ReaderTest::SetUp();
    keptSettings = Dxf_Import_Settings;
  }
  void TearDown() override {
    rdwg_reset_text_styles();
    Dxf_Import_Settings = keptSettings;
    ReaderTest::TearDown();
  }
  // Walks to the item of that code on that layer; false when none.
  bool seek(const std::string& layer, int code = ITYPE_MTEXT) {
    for (int i = 0; i < 400; ++i) {
      const int item = next();
      if (item == ITYPE_ENDSEC || item == ITYPE_EOF) return false;
      if (item == code && Rdwg_Resolved.layerName == layer) return true;
    }
    return false;
  }
  // Opens the fixture file with its text styles, as the table pass reads
  // them, and walks to the MTEXT of the layer.
  void openAt(const std::string& file, const std::string& layer) {
    open(fixtureText(file));
    rdwg_reset_text_styles();
    rdwg_read_text_styles();
    ASSERT_TRUE(seek(layer)) << layer;
  }
  // Every piece the layout hands over, in order.
  static std::vector<Handed_Piece> handOver() {
    std::vector<Handed_Piece> out;
    int more = 1;
    for (int guard = 0; more != 0 && guard < 100000; ++guard) {
      int spare = 0, length = 0;
      rdwg_mtext_next(more, spare, length, 0);
      if (length <= 0) break;
      const Rdwg_Text_State_Record& t = Rdwg_Text_State;
      Handed_Piece p;
      p.text = t.text;
      for (int i = 0; i < 3; ++i) p.point[i] = t.insertion[i];
      p.height = t.height;
      p.hjust = t.hjust;
      p.vjust = t.vjust;
      p.fit = t.fit;
      out.push_back(p);
    }
    return out;
  }
  // The texts of the layout's lines, each its pieces joined.
  static std::vector<std::string> lineTexts() {
    std::vector<std::string> out;
    const std::vector<Handed_Piece> pieces = handOver();
    std::size_t next = 0;
    for (const Rdwg_Line& line : Rdwg_Layout.lines) {
      std::string text;
      for (std::size_t i = 0; i < line.pieces.size() && next < pieces.size(); ++i)
        text += pieces[next++].text;
      out.push_back(text);
    }
    return out;
  }
  Dxf_Import_Settings_Record keptSettings;
};

}  // namespace yv::test
