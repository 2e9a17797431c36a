// The plotter language's separators, held pen-down, numbers and line cuts,
// as the characters sent and the plot file's lines.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "output/tests/plot_channel_fixture.h"

namespace {

using plottest::sent;

// Sends text, numbers and pen changes in several dialects and compares the complete output, or the
// lines of the plot file, with what is expected. A pen-down or a separator can be held back or
// suppressed by one call and settled by a later one, so the order of calls within a case matters.
// The table starts each row on a fresh state, while the line test lets one run of output carry on
// from text to text.
class PlotWords : public plottest::PlotChannel {};

struct Sending {
  const char* name;
  int dialect;
  std::function<void()> send;
  const char* expected;
};

TEST_F(PlotWords, SeparatorsHeldPenDownAndNumbers) {
  const Sending cases[] = {
      {"blank becomes comma", 1, [] { Plot_Send_Text("IN PA"); }, "IN,PA"},
      {"blank after semicolon dropped", 1, [] { Plot_Send_Text("IN; PA"); }, "IN;PA"},
      {"no doubled separators", 1, [] { Plot_Send_Text("IN;;SP1,,2  3"); }, "IN;SP1,2,3"},
      {"letter code keeps blanks", 2, [] { Plot_Send_Text("X U  D "); }, "X U D "},
      {"pen down then up is only up", 1,
       [] {
         // This PD is still held when PU arrives, so it is dropped without having reached the
         // output.
         Plot_Send_Text(";PD");
         Plot_Send_Text(";PU");
       },
       ";PU"},
      {"held pen down goes before text", 1,
       [] {
         Plot_Send_Text(";PD");
         Plot_Send_Text(";SP2;");
       },
       ";PD;SP2;"},
      {"hash drops a held pen down", 1,
       [] {
         Plot_Send_Text(";PD");
         // The hash is not sent either; it only cancels what is held.
         Plot_Send_Text("#");
         Plot_Send_Text(";SP2;");
       },
       ";SP2;"},
      {"numbers behind a separator", 1,
       [] {
         Plot_Send_Text(";PR");
         Plot_Send_Int(12);
         Plot_Send_Int(-7);
       },
       ";PR,12,-7"},
      {"suppressed separator", 1,
       [] {
         Plot_Send_Text(";PR");
         // The value itself is not printed. It takes the comma from the next number only: 12
         // follows directly and -7 has its comma again.
         Plot_Send_Int(-99999);
         Plot_Send_Int(12);
         Plot_Send_Int(-7);
       },
       ";PR12,-7"},
      {"no comma after a semicolon", 1,
       [] {
         Plot_Send_Text("PR;");
         Plot_Send_Int(5);
       },
       "PR;5"},
      {"move then draw", 1,
       [] {
         Plot_Pen_Up_Down(1);
         // The first number after a pen command has no comma, unlike the one after the text ;PR
         // above. Later pairs go on under the same PD.
         Plot_Send_Int(10);
         Plot_Send_Int(20);
         Plot_Pen_Up_Down(0);
         Plot_Send_Int(30);
         Plot_Send_Int(40);
         Plot_Send_Int(50);
         Plot_Send_Int(60);
       },
       ";PU10,20;PD30,40,50,60"},
      {"pen repeated only on -98", 1,
       [] {
         Plot_Pen_Up_Down(1);
         Plot_Pen_Up_Down(1);
         Plot_Pen_Up_Down(-98);
         Plot_Pen_Up_Down(-5);
         Plot_Pen_Up_Down(-98);
         Plot_Pen_Up_Down(1);
       },
       ";PU;PU;PU"},
      {"letter code pens", 2,
       [] {
         Plot_Send_Text("X");
         Plot_Pen_Up_Down(1);
         Plot_Send_Int(3);
         Plot_Pen_Up_Down(0);
         Plot_Send_Int(4);
       },
       "X U 3 D 4"},
      {"compact pens", 5,
       [] {
         // Behind the line prefix, # is pen up and the double quote is pen down. Here the pen-down
         // goes out without waiting for further text.
         Plot_Pen_Up_Down(1);
         Plot_Pen_Up_Down(0);
       },
       "\x02 #\""},
      {"real as short text", 1, [] { Plot_Send_Real(2.5); }, "2.5"},
  };
  for (const Sending& c : cases) {
    // A pen-down held by one row would otherwise come out in the next. The dialect and squeeze
    // have to follow, since the new record would wipe them.
    Plotter_State = Plotter_State_Record{};
    Plotter_State.squeeze = 1;
    plottest::useDialect(c.dialect);
    sent().clear();
    c.send();
    EXPECT_EQ(sent(), c.expected) << c.name;
  }
}

TEST_F(PlotWords, LinesEndAt80OrAfterASeparatorBeyond70) {
  // 75 letters, then a separator: the line ends behind the separator.
  sendText(std::string(75, 'A') + ";" + "BC");
  // 85 letters without a separator: cut at 80.
  Plot_Request_Line_Break();
  // The requested break makes the letters start a line of their own instead of following BC; 85
  // letters then split into 80 and 5.
  sendText(std::string(85, 'D'));
  const auto lines = fileLines();
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], std::string(75, 'A') + ";");
  EXPECT_EQ(lines[1], "BC");
  EXPECT_EQ(lines[2], std::string(80, 'D'));
  EXPECT_EQ(lines[3], std::string(5, 'D'));
}

}  // namespace
