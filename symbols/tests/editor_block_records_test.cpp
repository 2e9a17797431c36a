// The block records of the editor's texts and border lines: their texts,
// what reads back from a text or line of the drawing, long records, face
// names with commas and the insertion z.
#include <gtest/gtest.h>

#include <string>

#include "attributes/nga.h"
#include "database/entity_class.h"
#include "symbols/editor_block_records.h"
#include "symbols/editor_text_attributes.h"
#include "symbols/tests/editor_block_fixture.h"

using namespace yv;
using namespace yv::test;

namespace {

namespace eb = yv::editor_block;

// A head line with every record: own font, settings and a second font.
Text_Record fullHead() {
  Text_Record r;
  r.present = 1;
  r.version = 1;
  r.group = 3;
  r.line = 0;
  r.x = 12.5;
  r.y = -7.25;
  r.z = 4.5;
  r.has_z = 1;
  r.box_width = 100.0;
  r.box_height = 50.0;
  r.scale = 1.25;
  r.font_scale = 0.75;
  r.size_factor = 0.58;
  r.word_wrap = 1;
  r.show_box = 0;
  r.spacing = {1.0, 1.5, 2.0, 0.0, 3.0, 4.0, 5.0, 6.0, 7.0};
  r.default_font = blockFont("Arial", 12, 3, 1, 0, 1, 0, 0, 1.0);
  r.paragraph = 2;
  r.end_of_paragraph = 1;
  r.default_font_flag = 0;
  r.own_font = blockFont("Times New Roman", 10, 5, 0, 1, 0, 1, 2, 0.9);
  r.has_settings = 1;
  r.settings.states = {1, 0, 2, 0, 1, 0, 0, 2, 1};
  r.settings.a = 4;
  r.settings.b = 6;
  r.has_second_font = 1;
  r.second_font = blockFont("Courier New", 8, 7, 1, 1, 1, 1, 1, 1.1);
  r.second_settings.states = {0, 1, 1, 1, 0, 2, 0, 0, 0};
  r.second_settings.a = 9;
  r.second_settings.b = 11;
  return r;
}

void expectFont(const yve::FontBlock& a, const yve::FontBlock& b, bool position) {
  EXPECT_STREQ(a.face, b.face);
  EXPECT_EQ(a.size, b.size);
  EXPECT_EQ(a.pen, b.pen);
  EXPECT_EQ(a.bold, b.bold);
  EXPECT_EQ(a.italic, b.italic);
  EXPECT_EQ(a.underline, b.underline);
  EXPECT_EQ(a.strikeout, b.strikeout);
  if (position) { EXPECT_EQ(a.position, b.position); }
  EXPECT_NEAR(a.width_factor, b.width_factor, 0.005);
}

TEST(EditorBlockRecordTexts, ATextsRecordsHaveTheirFixedForms) {
  const Block_Record_Texts t = textRecordTexts(fullHead());
  const Block_Record_Texts expected = {
      {270, "Yorvane_Editor_Text"},
      {271, "# 1,3,0,2,4,6,-#"},  // 32 + 1 + 4 + 8
      {272, "#12.500000,-7.250000,100.0,50.0,0.58,4.500000"},
      {273, "#Arial,12,3,%,1.00"},  // 32 + bold + underline
      {274, "#!,1.00,1.50,2.00,0.00,3.00,4.00,5.00,6.00,7.00,1.250,0.750"},
      {275, "#Times New Roman,10,5,*,2,0.90"},  // 32 + italic + strike-out
      {276, "#! \" !  \"!#"},
      {277, "#Courier New,8,7,/,1,1.10, !!! \"   ,9,11"}};
  EXPECT_EQ(t, expected);
}

TEST(EditorBlockRecordTexts, ALaterLineInTheDefaultFontHasOnlyItsMarkerAndIdentity) {
  Text_Record r;
  r.present = 1;
  r.version = 1;
  r.group = 12;
  r.line = 4;
  r.paragraph = 1;
  r.default_font_flag = 1;
  const Block_Record_Texts expected = {{270, "Yorvane_Editor_Text"}, {271, "# 1,12,4,1,0,0,\"#"}};
  EXPECT_EQ(textRecordTexts(r), expected);
  EXPECT_TRUE(textRecordTexts(Text_Record{}).empty()) << "a record not present writes nothing";
}

TEST(EditorBlockRecordTexts, BorderLinesCarryTheBorderOnIndexZeroOnly) {
  Border_Record first{1, 1, 5, 0, 2, 2.5, 4, 3};
  Border_Record other{1, 1, 5, 6, 0, 0, 0, 0};
  const Block_Record_Texts a = {
      {270, "Yorvane_Editor_Line"}, {271, "# 1,5,0"}, {272, "#2,2.50,4,3"}};
  const Block_Record_Texts b = {{270, "Yorvane_Editor_Line"}, {271, "# 1,5,6"}};
  EXPECT_EQ(borderRecordTexts(first), a);
  EXPECT_EQ(borderRecordTexts(other), b);
  const Border_Record back = parseBorderRecord(a);
  EXPECT_EQ(back.present, 1);
  EXPECT_EQ(back.group, 5);
  EXPECT_EQ(back.count, 2);
  EXPECT_DOUBLE_EQ(back.distance, 2.5);
  EXPECT_EQ(back.pen, 4);
  EXPECT_EQ(back.weight, 3);
}

TEST(EditorBlockRecordTexts, RoundingOfTheKeptValues) {
  Text_Record r = fullHead();
  r.box_width = 100.26;
  r.box_height = 50.04;
  r.scale = 1.23456;
  r.spacing[0] = 1.006;
  const Text_Record back = parseTextRecord(textRecordTexts(r));
  EXPECT_DOUBLE_EQ(back.box_width, 100.3);
  EXPECT_DOUBLE_EQ(back.box_height, 50.0);
  EXPECT_DOUBLE_EQ(back.scale, 1.235);
  EXPECT_DOUBLE_EQ(back.spacing[0], 1.01);
}

TEST(EditorBlockRecordTexts, RecordsWithoutTheInsertionZReadAsBefore) {
  Block_Record_Texts t = textRecordTexts(fullHead());
  t[272] = "#12.500000,-7.250000,100.0,50.0,0.58";
  const Text_Record r = parseTextRecord(t);
  EXPECT_EQ(r.has_z, 0);
  EXPECT_DOUBLE_EQ(r.z, 0.0);
  EXPECT_DOUBLE_EQ(r.x, 12.5);
  EXPECT_DOUBLE_EQ(r.size_factor, 0.58);
  t[272] += ",-3.25";
  EXPECT_EQ(parseTextRecord(t).has_z, 1);
  EXPECT_DOUBLE_EQ(parseTextRecord(t).z, -3.25);
}

TEST(EditorBlockRecordTexts, AFaceNameWithACommaOrAnAmpersandReadsBackWhole) {
  const char* faces[] = {"Font, Inc", "A&B", ",,", "&,&", "Thirty-one characters, exactly!"};
  for (const char* face : faces) {
    Text_Record r = fullHead();
    set_face(r.default_font, face);
    set_face(r.own_font, face);
    set_face(r.second_font, face);
    const Text_Record back = parseTextRecord(textRecordTexts(r));
    EXPECT_STREQ(back.default_font.face, face);
    EXPECT_STREQ(back.own_font.face, face);
    EXPECT_STREQ(back.second_font.face, face);
    EXPECT_EQ(back.own_font.size, 10) << face;
    EXPECT_EQ(back.second_settings.b, 11) << face;
  }
}

TEST(EditorBlockRecordTexts, ANewerVersionIsNotReadBeyondItsIdentity) {
  Text_Record r = fullHead();
  r.version = 2;
  const Text_Record back = parseTextRecord(textRecordTexts(r));
  EXPECT_EQ(back.present, 1);
  EXPECT_EQ(back.version, 2);
  EXPECT_EQ(back.group, 3);
  EXPECT_EQ(back.has_settings, 1);
  EXPECT_DOUBLE_EQ(back.box_width, 0.0);
  EXPECT_EQ(back.own_font.size, 0);
  EXPECT_EQ(back.settings.states[0], 0);
}

TEST(EditorBlockRecordTexts, OnlyTheExactMarkerMakesABlockText) {
  Block_Record_Texts t = textRecordTexts(fullHead());
  for (const char* marker :
       {"Yorvane_Editor_Text ", "yorvane_editor_text", "", "Yorvane_Editor_Line"}) {
    t[270] = marker;
    EXPECT_EQ(parseTextRecord(t).present, 0) << '"' << marker << '"';
  }
}

TEST(EditorBlockRecordTexts, DamagedTextsGiveZerosNotGarbage) {
  const struct {
    int number;
    const char* text;
  } cases[] = {{271, ""},
               {271, "#"},
               {271, "# 1,3"},
               {271, "#x,3,0,2,4,6,-#"},
               {272, "#nan,inf,1"},
               {273, "#Arial"},
               {273, "#&"},
               {274, "#"},
               {275, "#,,,,,,,,"},
               {276, "#\x01\xff#"},
               {277, "#A,1,2,/,9,1e999,"}};
  for (const auto& c : cases) {
    Block_Record_Texts t = textRecordTexts(fullHead());
    t[c.number] = c.text;
    const Text_Record r = parseTextRecord(t);
    EXPECT_EQ(r.present, 1) << c.text;
    for (int s : r.settings.states) EXPECT_TRUE(s >= 0 && s <= 2) << c.text;
    EXPECT_TRUE(r.own_font.position >= 0 && r.own_font.position <= 2) << c.text;
    EXPECT_TRUE(r.second_font.position >= 0 && r.second_font.position <= 2) << c.text;
    EXPECT_TRUE(r.x == r.x && r.y == r.y && r.second_font.width_factor < 1e300) << c.text;
  }
}

class EditorBlockRecords : public EditorBlockTest {};

TEST_F(EditorBlockRecords, ATextsRecordsReadBackFromTheDrawing) {
  const int n = addText("HEAD", 10, 20);
  const Text_Record written = fullHead();
  Write_Text_Record(&written, n);
  Text_Record back;
  Read_Text_Record(&back, n);
  EXPECT_EQ(back.present, 1);
  EXPECT_EQ(back.version, 1);
  EXPECT_EQ(back.group, 3);
  EXPECT_EQ(back.paragraph, 2);
  EXPECT_EQ(back.end_of_paragraph, 1);
  EXPECT_DOUBLE_EQ(back.x, 12.5);
  EXPECT_DOUBLE_EQ(back.y, -7.25);
  EXPECT_DOUBLE_EQ(back.z, 4.5);
  EXPECT_EQ(back.word_wrap, 1);
  EXPECT_EQ(back.show_box, 0);
  EXPECT_EQ(back.spacing, written.spacing);
  EXPECT_DOUBLE_EQ(back.font_scale, 0.75);
  expectFont(back.default_font, written.default_font, true);
  expectFont(back.own_font, written.own_font, true);
  expectFont(back.second_font, written.second_font, true);
  EXPECT_EQ(back.settings, written.settings);
  EXPECT_EQ(back.second_settings, written.second_settings);
  EXPECT_EQ(blockAttributeText(kSymbolClass, n, 270), "Yorvane_Editor_Text");
}

TEST_F(EditorBlockRecords, ARecordLongerThanEightyCharactersIsKeptWhole) {
  const int n = addText("WIDE", 0, 0);
  Text_Record r = fullHead();
  r.spacing = {1234.56, 2345.67, 3456.78, 4567.89, 5678.91, 6789.12, 7891.23, 8912.34, 9123.45};
  r.scale = 1234.567;
  r.font_scale = 2345.678;
  set_face(r.own_font, "An Extremely Long Face Name, 31");
  Write_Text_Record(&r, n);
  const std::string stored = blockAttributeText(kSymbolClass, n, 274);
  EXPECT_GT(stored.size(), 80u);
  EXPECT_EQ(stored, textRecordTexts(r).at(274));
  Text_Record back;
  Read_Text_Record(&back, n);
  EXPECT_EQ(back.spacing, r.spacing);
  EXPECT_DOUBLE_EQ(back.font_scale, 2345.678);
  EXPECT_STREQ(back.own_font.face, "An Extremely Long Face Name, 31");
}

TEST_F(EditorBlockRecords, ABorderLinesRecordsReadBackFromTheDrawing) {
  const int line = lineBetween(0, 0, 10, 0);
  const Border_Record written{1, 1, 7, 0, 2, 3.25, 6, 4};
  Write_Border_Record(&written, line);
  Border_Record back;
  Read_Border_Record(&back, line);
  EXPECT_EQ(back.present, 1);
  EXPECT_EQ(back.group, 7);
  EXPECT_EQ(back.count, 2);
  EXPECT_DOUBLE_EQ(back.distance, 3.25);
  EXPECT_EQ(back.pen, 6);
  EXPECT_EQ(back.weight, 4);
  Border_Record none;
  Read_Border_Record(&none, lineBetween(0, 5, 10, 5));
  EXPECT_EQ(none.present, 0);
}

TEST_F(EditorBlockRecords, ATextAttributeIsReadIntoABufferOfItsSize) {
  int n = addText("T", 0, 0);
  Put_Text_Attribute(&n, kSymbolClass, 280, "ABCDEFGH", 5);
  const struct {
    int size;
    const char* expected;
  } cases[] = {{1, ""}, {3, "AB"}, {6, "ABCDE"}, {64, "ABCDE"}};
  for (const auto& c : cases) {
    char buffer[64];
    std::fill(std::begin(buffer), std::end(buffer), 'x');
    Get_Text_Attribute(&n, kSymbolClass, 280, buffer, c.size);
    EXPECT_STREQ(buffer, c.expected) << c.size;
  }
}

TEST(EditorBlockRecordMaking, TextRecordsComeFromTheExchangeLines) {
  const Editor_Exchange_Record e = twoLineExchangeRecord();
  Text_Record head, second, none;
  Make_Text_Record(&head, &e, 0, 4, 10.0, 20.0);
  Make_Text_Record(&second, &e, 1, 4, 10.0, 20.0);
  Make_Text_Record(&none, &e, 2, 4, 10.0, 20.0);
  EXPECT_EQ(head.present, 1);
  EXPECT_EQ(head.line, 0);
  EXPECT_DOUBLE_EQ(head.x, 10.0);
  EXPECT_DOUBLE_EQ(head.z, 6.0) << "the record's z is kept";
  EXPECT_EQ(head.default_font_flag, 1);
  EXPECT_EQ(head.has_settings, 0);
  EXPECT_EQ(head.default_font.position, 0);
  EXPECT_DOUBLE_EQ(head.size_factor, 0.6);
  EXPECT_EQ(second.line, 1);
  EXPECT_EQ(second.paragraph, 1);
  EXPECT_EQ(second.end_of_paragraph, 1);
  EXPECT_EQ(second.default_font_flag, 0);
  EXPECT_STREQ(second.own_font.face, "Courier New");
  EXPECT_EQ(second.has_settings, 1);
  EXPECT_EQ(second.settings.a, 2);
  EXPECT_EQ(second.has_second_font, 1);
  EXPECT_EQ(second.second_settings.states[0], 2);
  EXPECT_DOUBLE_EQ(second.box_width, 0.0) << "only line 0 carries the head";
  EXPECT_EQ(none.present, 0);
  Border_Record b0, b5;
  Make_Border_Record(&b0, &e, 0, 4);
  Make_Border_Record(&b5, &e, 5, 4);
  EXPECT_EQ(b0.count, 1);
  EXPECT_DOUBLE_EQ(b0.distance, 2.5);
  EXPECT_EQ(b0.pen, 4);
  EXPECT_EQ(b0.weight, 3);
  EXPECT_EQ(b5.index, 5);
  EXPECT_EQ(b5.count, 0);
}

}  // namespace
