// The field syntax: texts with escapes and cut to their size, numbers that
// do not parse, flag characters, nested groups and colours, font blocks.
#include "editor_exchange/field_syntax.h"

#include <gtest/gtest.h>

#include "editor_exchange/tests/file_text.h"

namespace {

using yve::FieldReader;
using yve::test::fileWith;

TEST(FieldSyntax, TextFieldsDropEscapesKeepTheirSizeAndLeaveTheClosingMark) {
  struct Case {
    const char* file;
    int size;
    const char* text;
    const char* after;  // what the next field holds
  } cases[] = {
      {"#abc$#next$", 280, "abc", "next"},     {"#a&#b&$c&&d$#next$", 280, "a#b$c&d", "next"},
      {"#abcdef$#next$", 4, "abc", "next"},    {"#no end", 280, "no end", ""},
      {"#ends with &", 280, "ends with ", ""}, {"#$#next$", 280, "", "next"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto f = fileWith(c.file);
    FieldReader in(f.get());
    ASSERT_TRUE(in.skip_to_field());
    EXPECT_EQ(in.read_text_field(c.size), c.text);
    in.skip_past_field();
    in.skip_to_field();
    EXPECT_EQ(in.read_text_field(280), c.after);
  }
}

TEST(FieldSyntax, NumbersThatDoNotParseLeaveTheValue) {
  struct Case {
    const char* file;
    int whole;
    double real;
  } cases[] = {
      {"#12$#1.5$", 12, 1.5}, {"#x$#y$", 7, 2.5}, {"#-3$#-0.25$", -3, -0.25}, {"#", 7, 2.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto f = fileWith(c.file);
    FieldReader in(f.get());
    int whole = 7;
    double real = 2.5;
    in.skip_to_field();
    in.read_int_field(whole);
    in.skip_past_field();
    in.skip_to_field();
    in.read_double_field(real);
    EXPECT_EQ(whole, c.whole);
    EXPECT_DOUBLE_EQ(real, c.real);
  }
}

TEST(FieldSyntax, FlagCharactersGiveTheirPlaceInTheAlphabet) {
  auto f = fileWith("UDx-SD");
  FieldReader in(f.get());
  EXPECT_EQ(in.read_flag_char(yve::kFlagUD), 1);
  EXPECT_EQ(in.read_flag_char(yve::kFlagUD), 2);
  EXPECT_EQ(in.read_flag_char(yve::kFlagUD), 0);
  EXPECT_EQ(in.read_flag_char(yve::kFlagSD), 0);
  EXPECT_EQ(in.read_flag_char(yve::kFlagSD), 1);
  EXPECT_EQ(in.read_flag_char(yve::kFlagSD), 2);
  EXPECT_EQ(in.read_flag_char(yve::kFlagSD), 0);  // the end of the file
}

TEST(FieldSyntax, AGroupIsAnUnescapedMarkBeforeTheFieldsEndAndTheScanMovesNothing) {
  struct Case {
    const char* file;
    bool group;
    const char* text;  // the field read after the scan, from its start
  } cases[] = {{"##a$$", true, "#a"},
               {"#a&#b$", false, "a#b"},
               {"#$#a$", false, ""},
               {"#abc", false, "abc"},
               {"#a&", false, "a"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto f = fileWith(c.file);
    FieldReader in(f.get());
    in.skip_to_field();
    EXPECT_EQ(in.field_has_group(), c.group);
    EXPECT_FALSE(in.at_end());
    EXPECT_EQ(in.read_text_field(280), c.text);
  }
}

TEST(FieldSyntax, ColoursAreTakenModulo256AndPackedRedLow) {
  struct Case {
    const char* file;
    yve::Colour colour;
  } cases[] = {{"#000$#000$#255$", 0xFF0000},
               {"#255$#128$#001$", 0x0180FF},
               {"#256$#-1$#0$", 0x00FF00},
               {"#10$", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto f = fileWith(c.file);
    FieldReader in(f.get());
    yve::Colour colour = 1;
    in.read_colour_field(colour);
    EXPECT_EQ(colour, c.colour);
  }
}

TEST(FieldSyntax, FontBlocksPadTheirFaceAndReadBackTheirValues) {
  yve::FontBlock font;
  yve::set_face(font, "Times & Sons");
  font.size = 9;
  font.pen = 12;
  font.bold = 1;
  font.underline = 1;
  font.position = 2;
  font.width_factor = 0.95;
  const std::string text =
      yve::test::written([&](std::FILE* f) { yve::write_font_block(f, font); });
  EXPECT_EQ(text, "#Times && Sons$" + std::string(31 - 13, ' ') + "#09$#B-U-D$#12$#0.95$");
  auto f = fileWith(text);
  FieldReader in(f.get());
  yve::FontBlock back;
  in.read_font_block(back);
  EXPECT_EQ(back, font);
}

TEST(FieldSyntax, AFaceOf31CharactersOrMoreHasNoPadAndComesBackCut) {
  yve::FontBlock font;
  yve::set_face(font, std::string(40, 'F'));
  EXPECT_EQ(std::string(font.face), std::string(31, 'F'));
  const std::string text =
      yve::test::written([&](std::FILE* f) { yve::write_font_block(f, font); });
  EXPECT_EQ(text.substr(0, 34), "#" + std::string(31, 'F') + "$#");
  auto f = fileWith("#" + std::string(40, 'G') + "$#10$#-----$#01$#1.00$");
  FieldReader in(f.get());
  yve::FontBlock back;
  in.read_font_block(back);
  EXPECT_EQ(std::string(back.face), std::string(31, 'G'));
  EXPECT_EQ(back.size, 10);
}

}  // namespace
