/*
 * Checks how pen, line style, line type and layer are packed into an entity's style word and layer
 * word, and how a change code swaps chosen fields of them. The first tests work on bare integers
 * and the global pen state. The later ones store entities, change them and read the journal file
 * back to compare the undo records, then undo and redo. Pen_State, Current, Journal and
 * Layer_Table are shared by all of this, so a test sets the pens before it acts and puts them back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "database/entities.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/style_words.h"
#include "database/tests/journal_fixture.h"
#include "database/tests/journal_records.h"
#include "graphics/attribute_words.h"
#include "graphics/pen_attributes.h"
#include "graphics/pen_state.h"

namespace {

using yv::kCircleClass, yv::kLineClass, yv::kSymbolClass, yv::kPlaneClass, yv::kCurveClass;

// Only the pen can differ between current and chosen here; style code and line type are set alike
// in both, and both symbol and aux codes are cleared. Tests that need them apart overwrite a field
// after this call.
void setPens(int current, int chosen, int code, int lineType) {
  Pen_State.currentPen = current;
  Pen_State.chosenPen = chosen;
  Pen_State.lineStyleCode = Pen_State.chosenStyleCode = code;
  Pen_State.colourCode = lineType;
  Pen_State.chosenLineType = lineType;
  Pen_State.auxCode = Pen_State.chosenAuxCode = 0;
  Pen_State.altAuxCode = Pen_State.chosenAltAuxCode = 0;
}

TEST(AttributeWords, CurrentStyleWordLayout) {
  setPens(-5, 5, 7, 3);
  Pen_State.auxCode = 0x1234;
  int style = 0, lineType = 0;
  Current_Style_Word(style, lineType);
  // The pen fills the low ten bits, the style code starts at bit 11 and the aux code takes the
  // high half: 0x1234, 7 and 5 give 0x12343805.
  EXPECT_EQ(style, 0x1234 << 16 | 7 << 11 | 5);  // the pen's magnitude
  EXPECT_EQ(lineType, 3);
  // A symbol line type carries its symbol reference in the high half.
  Pen_State.colourCode = 12;
  // With line type 12 the high half comes from altAuxCode, so 77 replaces the 0x1234 still held in
  // auxCode.
  Pen_State.altAuxCode = 77;
  Current_Style_Word(style, lineType);
  EXPECT_EQ(static_cast<std::uint32_t>(style) >> 16, 77u);
  int layer = 0x12345;  // layer field and flags stay
  Current_Attribute_Word(style, layer);
  // The line type goes in from bit 20 and bits 16 to 19 are cleared, so 0x12345 becomes
  // 0x00C02345.
  EXPECT_EQ(layer, 12 << 20 | 0x02345);
  // The plain form puts the line type itself in the high half, except that a symbol type such as
  // 12 gives 0; type 4 below gives 4.
  Current_Plain_Style_Word(style);
  EXPECT_EQ(static_cast<std::uint32_t>(style) >> 16, 0u);
  Pen_State.colourCode = 4;
  Current_Plain_Style_Word(style);
  EXPECT_EQ(static_cast<std::uint32_t>(style) >> 16, 4u);
}

TEST(AttributeWords, HeavyWeightsAreStoredModulo16AndWidePensAreRefused) {
  // A word holds codes 0 to 15: code 20 is stored as 4, and the pen state
  // that held it is reduced with it.
  setPens(1, 1, 20, 0);
  int style = 0, lineType = 0;
  Current_Style_Word(style, lineType);
  int pen = 0, code = 0;
  Split_Style_Word(style, pen, code);
  EXPECT_EQ(code, 4);
  // Unreduced, 20 << 11 would set bit 15, which lies outside the four bits of the code.
  EXPECT_EQ(style & (1 << 15), 0);
  EXPECT_EQ(Pen_State.lineStyleCode, 4);
  EXPECT_EQ(pen, 1);
  // A pen that does not fit ten bits leaves the style field alone.
  setPens(1024 + 3, 1, 2, 0);
  Current_Style_Word(style, lineType);
  Split_Style_Word(style, pen, code);
  // Masking 1027 to ten bits would give pen 3; the 0 shows that it is refused, not wrapped. The
  // style code is still written.
  EXPECT_EQ(pen, 0);
  EXPECT_EQ(code, 2);
  // A line type above 1023 does not reach the direction and entity flags.
  int layer = 7;
  // 1024 << 20 is bit 30, so an unchecked line type would turn on a flag.
  Set_Attribute_Line_Type(layer, 1024);
  EXPECT_EQ(layer, 7);
  Pack_Layer_Word(layer, 9, 5000, 0);
  EXPECT_EQ(layer, 9);
  // There is no fixture here, so the test itself puts the global pen state back.
  setPens(1, 1, 0, 0);
}

TEST(AttributeWords, LayerWordFields) {
  int w = 0;
  Pack_Layer_Word(w, 4095, 1023, 1);
  // The fields meet without overlap: layer in bits 0 to 11, line type in bits 20 to 29, flag in
  // bit 31, together 0xBFF00FFF.
  EXPECT_EQ(static_cast<std::uint32_t>(w), 0x80000000u | 1023u << 20 | 4095u);
  int layer = 0, lineType = 0, top = 0, bit30 = 0, flag = 0;
  Unpack_Layer_Word(w, layer, lineType, top);
  EXPECT_EQ(layer, 4095);
  EXPECT_EQ(lineType, 1023);
  // Bits 30 and 31 are read together as a signed pair, so binary 10 comes out as -2. The flags
  // variant below returns them separately as 0 or 1.
  EXPECT_EQ(top, -2);  // arithmetic shift of bit 31
  Set_Attribute_Bit30(w, 1);
  Unpack_Layer_Word_Flags(w, layer, lineType, bit30, flag);
  EXPECT_EQ(bit30, 1);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(Attribute_Bit31(w), 1);
  // The kind setter clears bit 30 and bits 12-19.
  w |= 1 << 19 | 1 << 13;
  Set_Attribute_Kind(w, 0);
  // Kind 0 leaves bit 31 clear as well, so only the line type and the layer remain.
  EXPECT_EQ(w, 1023 << 20 | 4095);
  // The line-type setter keeps bits 30, 31 and the low half, clears 16-19.
  w = static_cast<int>(0xC00FABCDu);
  Set_Attribute_Line_Type(w, 12);
  EXPECT_EQ(static_cast<std::uint32_t>(w), 0xC0C0ABCDu);
  EXPECT_EQ(Attribute_Line_Type(w), 12);
  // Bit 30 is set at this point, and the value 2 clears it rather than spilling into bit 31.
  Set_Attribute_Bit30(w, 2);
  EXPECT_EQ(Attribute_Bit30(w), 0);
  w = 1 << 19 | 55;
  Set_Layer_Field(w, 7);
  EXPECT_EQ(w, 1 << 19 | 7);
  w = 1 << 19 | 1 << 20 | 55;
  Set_Layer_Field_Keep_Flag(w, 8);
  EXPECT_EQ(w, 1 << 19 | 1 << 20 | 8);
  EXPECT_EQ(Layer_Of_Word(w), 8);
}

// One row of the table. The name becomes the suffix of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct ChangeCase {
  const char* name;
  int code;
  int style, layer;          // before
  int wantStyle, wantLayer;  // after
};

class ChangeCode : public ::testing::TestWithParam<ChangeCase> {};

// Current: pen 9 (chosen 6), code 3, line type 4, chosen line type 5, aux 0x0102.
TEST_P(ChangeCode, ReplacesTheNamedAttributes) {
  const ChangeCase& c = GetParam();
  // Current and chosen values differ on purpose, so the result shows which was taken: code 1 gives
  // the chosen pen 6 but -1 the current 9, and code 10 gives line type 5 but 110 gives 4.
  setPens(9, 6, 3, 4);
  Pen_State.chosenLineType = 5;
  Pen_State.auxCode = 0x0102;
  int style = c.style, layer = c.layer;
  Apply_Change_Code(style, layer, c.code);
  EXPECT_EQ(style, c.wantStyle);
  EXPECT_EQ(layer, c.wantLayer);
}

constexpr int kOld = 0x7777 << 16 | 1 << 11 | 2;  // aux 0x7777, code 1, pen 2
// Bit 30 and layer 17 must survive every row that starts from this word.
constexpr int kOldLayer = 3 << 20 | 1 << 30 | 17;

INSTANTIATE_TEST_SUITE_P(
    Codes, ChangeCode,
    ::testing::Values(
        ChangeCase{"nothing", 0, kOld, kOldLayer, kOld, kOldLayer},
        ChangeCase{"pen", 1, kOld, kOldLayer, 0x7777 << 16 | 1 << 11 | 6, kOldLayer},
        ChangeCase{"style", 20, kOld, kOldLayer, 0x7777 << 16 | 3 << 11 | 2, kOldLayer},
        ChangeCase{"line_type_takes_the_chosen", 10, kOld, kOldLayer, kOld, 5 << 20 | 1 << 30 | 17},
        ChangeCase{"aux_then_style", 1230, kOld, kOldLayer, 0x0102 << 16 | 3 << 11 | 2, kOldLayer},
        ChangeCase{"style_and_line_type_take_the_current", 110, kOld, kOldLayer,
                   0x7777 << 16 | 3 << 11 | 2, 4 << 20 | 1 << 30 | 17},
        // From line type 12 to a dash type: the symbol reference goes.
        ChangeCase{"leaving_a_symbol_type", 10, kOld, 12 << 20, 1 << 11 | 2, 5 << 20},
        ChangeCase{"all", -1, kOld, kOldLayer, 0x0102 << 16 | 3 << 11 | 9, 4 << 20 | 1 << 30 | 17}),
    [](const auto& info) { return info.param.name; });

TEST(AttributeWords, ChangingToASymbolLineTypeStoresItsReference) {
  setPens(1, 1, 0, 0);
  Pen_State.chosenLineType = 12;
  Pen_State.altAuxCode = 0x55;
  int style = 2, layer = 3 << 20;
  // Code 10 takes the chosen type 12, fills the high half from altAuxCode and also makes 12 the
  // current line type, while pen 2 stays.
  Apply_Change_Code(style, layer, 10);
  EXPECT_EQ(style, 0x55 << 16 | 2);
  EXPECT_EQ(Attribute_Line_Type(layer), 12);
  EXPECT_EQ(Pen_State.colourCode, 12);
  // A chosen pen above 63 gives pen 0.
  Pen_State.chosenPen = 70;
  // The old pen 2 is cleared, not kept.
  Apply_Change_Code(style, layer, 1);
  EXPECT_EQ(style & 0x3FF, 0);
  setPens(1, 1, 0, 0);
}

// Stored entities, with the undo records the changes write.
class EntityChanges : public yv::test::FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    yv::resetLayerTable();
    // Pen 4 and style code 2 are the new values in the expected words below, as in 2 << 11 | 2
    // when only the style changes.
    setPens(4, 4, 2, 0);
    yv::pendingEntityFlag() = -1;
  }
  void TearDown() override {
    setPens(1, 1, 0, 0);
    FreshJournal::TearDown();
  }
  struct Record {
    int code, entity;
    std::vector<int> data;
  };
  // Reads the journal file as length-framed records: a 4-byte length, the words, then 4 more
  // bytes, hence the step of 8 + len. Word 1 is the code, word 2 the entity, and the data runs
  // from word 3 up to but not including the last word. Four data words thus make 8 words, 32
  // bytes, and 40 bytes in the file. Records ending in -999 are left out.
  std::vector<Record> records() const {
    const std::vector<unsigned char> b = yv::test::journalFileBytes(path_);
    std::vector<Record> out;
    std::size_t at = 0;
    while (at + 8 <= b.size()) {
      std::uint32_t len = 0;
      std::memcpy(&len, &b[at], 4);
      std::vector<std::int32_t> w(len / 4);
      std::memcpy(w.data(), &b[at + 4], len);
      if (w.size() >= 4 && w.back() != -999)
        out.push_back({w[1], w[2], std::vector<int>(w.begin() + 3, w.end() - 1)});
      at += 8 + len;
    }
    return out;
  }
  static void storeCircle(int n, int style, int layer) {
    // Loading first fills the rest of the record, so that only the two attribute words differ when
    // it is put back.
    Load_Circle(n);
    Current.circle.rec.w[yv::circle::kStyle] = style;
    Current.circle.rec.w[yv::circle::kLayer] = layer;
    Put_Circle(n);
  }
  static std::pair<int, int> circleWords(int n) {
    // Loading the neighbour first replaces the record in Current, so the words returned are the
    // stored ones and not leftovers of the change.
    Load_Circle(n + 1);
    Load_Circle(n);
    return {Current.circle.rec.w[yv::circle::kStyle], Current.circle.rec.w[yv::circle::kLayer]};
  }
};

TEST_F(EntityChanges, CircleChangeWritesItsUndoRecordAndIsUndone) {
  storeCircle(3, 1 << 11 | 2, 5);
  // Opens the step that Undo_Steps(1) takes back; the circle is stored before it and so keeps its
  // first words after the undo.
  Journal_Step(0);
  Apply_Attributes_To_Entity(kCircleClass, 3, 1230);  // reduced to 230: style only
  EXPECT_EQ(circleWords(3), std::make_pair(2 << 11 | 2, 5));
  const auto r = records();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back().code, 404);
  EXPECT_EQ(r.back().entity, 3);
  // Old style and layer come first, then the new pair: 2050, 5, 4098, 5.
  EXPECT_EQ(r.back().data, (std::vector<int>{1 << 11 | 2, 5, 2 << 11 | 2, 5}));
  Undo_Steps(1);
  EXPECT_EQ(circleWords(3), std::make_pair(1 << 11 | 2, 5));
}

TEST_F(EntityChanges, LineMovedToTheCurrentLayerWritesBothRecords) {
  // A line's layer word travels through Current.attrLayerWord: Set_Line_Attr stores it with the
  // style and Get_Line_Attr loads it back. It must therefore be set before the call.
  Current.attrLayerWord = 6;
  Set_Line_Attr(8, 1 << 11 | 9);
  // A value no line uses, so that a change which fails to restore the word shows up.
  Current.attrLayerWord = 1234;
  Layer_Table.current = 1;
  Journal_Step(0);
  Apply_Attributes_To_Entity(kLineClass, -8, 10011);  // layer, pen, line type
  EXPECT_EQ(Current.attrLayerWord, 1234);             // the current attribute word stays
  int style = Get_Line_Attr(8);
  EXPECT_EQ(style, 1 << 11 | 4);
  EXPECT_EQ(Current.attrLayerWord, 1);
  const auto r = records();
  // The layer move is journalled first, then the attribute change. The second record still gives 6
  // as the old layer, although the first has already moved the line to 1.
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].code, 219);
  EXPECT_EQ(r[0].data, (std::vector<int>{6, 1}));
  EXPECT_EQ(r[1].code, 204);
  EXPECT_EQ(r[1].data, (std::vector<int>{1 << 11 | 9, 6, 1 << 11 | 4, 1}));
}

TEST_F(EntityChanges, SymbolKeptWithCode999) {
  Load_Symbol(2);
  Current.symbol.rec.w[yv::symbol::kStyle] = 0x30 << 16 | 5;
  Current.symbol.rec.w[yv::symbol::kLayer] = 7;
  Put_Symbol(2);
  // Code 999 leaves both words as they are, yet a 504 record is written and the current aux code
  // goes from 0 to 1.
  Apply_Attributes_To_Entity(kSymbolClass, 2, 999);
  Load_Symbol(3);
  Load_Symbol(2);
  EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kStyle], 0x30 << 16 | 5);
  EXPECT_EQ(Current.symbol.rec.w[yv::symbol::kLayer], 7);
  EXPECT_EQ(Pen_State.auxCode, 1);
  const auto r = records();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back().code, 504);
}

TEST_F(EntityChanges, GeneratedPlaneKeepsItsHighHalf) {
  Pen_State.chosenAuxCode = Pen_State.auxCode = 0x99;
  // Kind -999 takes the new aux code 0x99 and -903 keeps its own 0x44; the pen goes from 1 to 4 in
  // both.
  for (const int kind : {-999, -903}) {
    Load_Plane(1);
    Current.plane.rec.w[yv::plane::kStyle] = 0x44 << 16 | 1;
    Current.plane.rec.w[yv::plane::kLayer] = 2;
    Current.plane.rec.w[yv::plane::kKindHatch] = kind;
    Put_Plane(1);
    Apply_Attributes_To_Entity(kPlaneClass, -1, -1);  // every attribute
    Load_Plane(2);
    Load_Plane(1);
    const int high =
        static_cast<int>(static_cast<std::uint32_t>(Current.plane.rec.w[yv::plane::kStyle]) >> 16);
    EXPECT_EQ(high, kind == -999 ? 0x99 : 0x44) << kind;
    EXPECT_EQ(Current.plane.rec.w[yv::plane::kStyle] & 0x3FF, 4) << kind;
  }
}

TEST_F(EntityChanges, EntityKindChangeIsJournalled) {
  int layer = 1 << 30 | 5;
  Set_Entity_Attribute_Kind(kCurveClass, 4, layer, 1);
  // Kind 1 moves the mark from bit 30 to bit 31 and keeps layer 5.
  EXPECT_EQ(static_cast<std::uint32_t>(layer), 0x80000005u);
  const auto r = records();
  ASSERT_FALSE(r.empty());
  EXPECT_EQ(r.back().code, 319);
  EXPECT_EQ(r.back().data, (std::vector<int>{1 << 30 | 5, static_cast<int>(0x80000005u)}));
  // The borrowed pending words of the layer change come back.
  Journal.pendingCount = 2;
  // Recognisable contents, so that the test can tell whether the layer change put them back.
  Journal.pending[1] = 111;
  int word = 9;
  Set_Entity_Layer_Journalled(kCurveClass, -4, word, 3);
  EXPECT_EQ(word, 3);
  EXPECT_EQ(Journal.pendingCount, 2);
  EXPECT_EQ(Journal.pending[1], 111);
}

TEST_F(EntityChanges, ReplaceAttributesOfEveryClass) {
  const int words[2] = {0x1111, 0x2222};
  storeCircle(5, 1, 2);
  // The return value is the style word that was replaced: 1 for this circle, 7 for the line below.
  EXPECT_EQ(Replace_Entity_Attributes(kCircleClass, 5, words), 1);
  EXPECT_EQ(circleWords(5), std::make_pair(0x1111, 0x2222));
  Current.attrLayerWord = 3;
  Set_Line_Attr(2, 7);
  EXPECT_EQ(Replace_Entity_Attributes(kLineClass, 2, words), 7);
  EXPECT_EQ(Get_Line_Attr(2), 0x1111);
  EXPECT_EQ(Current.attrLayerWord, 0x2222);
}

// Undo and redo put each kind's old and new pair back in its own words.
TEST_F(EntityChanges, UndoAndRedoOfAnAttributeChangeRestoreEveryClass) {
  const int before[2] = {1 << 11 | 9, 6};
  for (int cls :
       {kLineClass, kCurveClass, kCircleClass, kSymbolClass, kPlaneClass, yv::kDimensionClass}) {
    SCOPED_TRACE(cls);
    Put_Attribute_Pair(cls, 3, before);
    Journal_Step(0);
    Apply_Attributes_To_Entity(cls, -3, 2);  // the current line-style code
    int style = 0, layer = 0;
    yv::loadAttributeWords(cls, 3, style, layer);
    const std::pair<int, int> after{style, layer};
    // If the change did nothing, the undo and redo checks below would pass without proving
    // anything.
    ASSERT_NE(after, std::make_pair(before[0], before[1]));
    Undo_Steps(1);
    yv::loadAttributeWords(cls, 3, style, layer);
    EXPECT_EQ(std::make_pair(style, layer), std::make_pair(before[0], before[1]));
    Redo_Steps(1);
    yv::loadAttributeWords(cls, 3, style, layer);
    EXPECT_EQ(std::make_pair(style, layer), after);
  }
}

}  // namespace
