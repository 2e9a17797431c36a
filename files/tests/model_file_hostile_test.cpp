// Model exchange files that do not read: each record kind cut short or
// holding what it cannot hold gives message 101 with the record's code,
// and what was read before stays in the drawing (or in the updated file);
// noise gives a message, never a hang.
#include <gtest/gtest.h>

#include <filesystem>

#include "console/messages.h"
#include "database/entities.h"
#include "database/point_store.h"
#include "files/tests/model_file_fixture.h"

using namespace yv::test::model_files;
using namespace yv::model_file;

namespace {

class ModelFileHostile : public ModelFileFolder {
 protected:
  // Message 101 was shown naming the code.
  static bool saidReadError(int code) {
    const std::string head = yv::messageUsed(101), number = std::to_string(code);
    for (const std::string& l : messageLines())
      if (l.find(head) != std::string::npos && l.find(number) != std::string::npos) return true;
    return false;
  }
};

const std::string kThreePoints = " 1001 12 3\n0 0 0\n1 0 0\n0 1 0\n";

TEST_F(ModelFileHostile, EachRecordThatDoesNotReadStopsWithItsCodeAndKeepsWhatWasRead) {
  const struct {
    const char* what;
    std::string text;
    int code, pointsRead, planesRead;
  } rows[] = {
      {"points cut short", " 1001 12 3\n1 2 3\n4 5 6\n", 1001, 2, 0},
      {"a point not a number", " 1001 12 2\n1 2 3\n1 x 3\n", 1001, 1, 0},
      {"a point of two numbers", " 1001 12 1\n1 2\n", 1001, 0, 0},
      {"a negative count", " 1001 12 -5\n1 2 3\n", 1001, 0, 0},
      {"a huge count", " 1001 12 2000000000\n1 2 3\n", 1001, 1, 0},
      {"normals cut short", " 1001 12 1\n1 2 3\n 1002 12 2\n0 0 1\n", 1002, 1, 0},
      {"texture cut short", " 1003 8 2\n0 0\n", 1003, 0, 0},
      {"extents cut short", " 1004 4 6\n1\n2\n", 1004, 0, 0},
      {"handles cut short", " 1005 48 1\n1 1 1\n2 2 2\n", 1005, 2, 0},
      {"attachments of words", " 1006 48 1\nA B C\n", 1006, 0, 0},
      {"hit points cut short", " 1016 48 2\n1 1 1\n2 2 2\n3 3 3\n4 4 4\n5 5 5\n", 1016, 5, 0},
      {"a corner beyond the points", kThreePoints + " 1007 4 3 1\n0\n1\n9\n", 1007, 3, 0},
      {"a negative corner", kThreePoints + " 1007 4 3 1\n0\n-1\n2\n", 1007, 3, 0},
      {"a corner not whole", kThreePoints + " 1007 4 3 1\n0\n1.5\n2\n", 1007, 3, 0},
      {"a face without its pen", kThreePoints + " 1007 4 3\n0\n1\n2\n", 1007, 3, 0},
      {"a second face cut short", kThreePoints + " 1007 4 3 1\n0\n1\n2\n 1007 4 3 1\n0\n", 1007, 3,
       1},
      {"a record of another kind cut short", " 2000 4 3\nx\n", 2000, 0, 0},
      {"a header of three words", kThreePoints + " 1001 twelve 3\n", 1001, 3, 0},
  };
  for (const auto& r : rows) {
    freshDrawing();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    const int a = pointAt(-1, -1, 0), b = pointAt(-2, -1, 0);
    join(a, b);
    put("BAD.ZK4", r.text);
    readFrom("BAD.ZK4");
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << r.what;
    EXPECT_TRUE(saidReadError(r.code)) << r.what;
    EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 2 + r.pointsRead) << r.what;
    EXPECT_EQ(Drawing_Counts.inUse(kPlaneClass), r.planesRead) << r.what;
    double x = 0, y = 0, z = 0;
    Get_Point_Xyz(b, x, y, z);
    EXPECT_EQ(x, -2) << r.what;  // the drawing's own points as they were
    int p1 = 0, p2 = 0;
    Get_Line_Points(1, p1, p2);
    EXPECT_EQ(p2, b) << r.what;
  }
}

TEST_F(ModelFileHostile, NoiseAndEndlessLinesGiveAMessage) {
  std::string noise = std::string(5000, '\0') + "\n", binary(3000, ' ');
  for (std::size_t i = 0; i < binary.size(); ++i)
    binary[i] = static_cast<char>((i * 131 + 7) % 256);
  const std::string inputs[] = {noise, binary, std::string(100000, '7') + "\n",
                                " 1001 12 1\n" + std::string(70000, '1') + "\n", "\n\n\n"};
  for (const std::string& text : inputs) {
    freshDrawing();
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    put("NOISE.ZK4", text);
    readFrom("NOISE.ZK4");
    EXPECT_TRUE(said(yv::messageUsed(101))) << text.substr(0, 20);
  }
}

TEST_F(ModelFileHostile, AnEmptyFileReadsNothingAndSaysNothing) {
  put("EMPTY.ZK4", "");
  readFrom("EMPTY.ZK4");
  EXPECT_EQ(Drawing_Counts.inUse(kPointClass), 0);
  EXPECT_FALSE(said(yv::messageUsed(101)));
}

// The update: a base file cut short keeps in the output what was written
// before the record that did not read; a point read in that is deleted
// since keeps the file's coordinates, with one message for all of them.
TEST_F(ModelFileHostile, TheUpdateKeepsWhatItWroteAndTheFilesOwnPoints) {
  put("BASE.ZK4", kThreePoints + " 1002 12 3\n0 0 1\n");
  readFrom("BASE.ZK4");
  Delete_Point_Record(2);
  Delete_Point_Record(3);
  Move_Point_Record(5, 5, 5, 1);
  std::filesystem::create_directories(work_ + "/NEW");
  yv::test::answerInDialog(file("BASE.ZK4"));
  yv::test::answerInDialog(file("NEW/BASE.ZK4"));
  yv::test::clickInDialog(yv::prompt_form::kOk);  // create the output: yes
  yv::resetPromptLine();
  Update_Model_File();
  EXPECT_EQ(yv::test::dialogStepsLeft(), 0);
  EXPECT_TRUE(saidReadError(1002));
  const std::vector<std::string> expected = {" 1001 12 3", "5 5 5 ",     "1 0.0 0.0 ",
                                             "0.0 1 0.0 ", " 1002 12 3", "0.0 0.0 1 "};
  EXPECT_EQ(linesOf("NEW/BASE.ZK4"), expected);
  int mentions = 0;
  for (const std::string& l : messageLines())
    if (l.find("no longer in the drawing") != std::string::npos) ++mentions;
  EXPECT_EQ(mentions, 1);
}

// Base files whose records do not read: the update stops at the record
// with message 101 naming its code, and the output keeps what came before.
TEST_F(ModelFileHostile, TheUpdateStopsAtABaseRecordThatDoesNotRead) {
  const struct {
    const char* what;
    std::string text;
    int code;
    std::size_t linesKept;
  } rows[] = {
      {"points of words", " 1001 12 2\n1 2 3\na b c\n", 1001, 2},
      {"normals cut short", " 1008 0 0\n 1002 12 2\n0 0 1\n", 1002, 3},
      {"texture of one number", " 1003 8 1\n5\n", 1003, 1},
      {"extents cut short", " 1004 4 6\n1\n", 1004, 0},
      {"handles cut short", " 1005 48 2\n1 1 1\n", 1005, 0},
      {"hit points cut short", " 1016 12 1\n1 1 1\n", 1016, 0},
      {"attachments cut short", " 1008 0 0\n 1006 48 1\n", 1006, 1},
      {"a face without its pen", " 1007 4 3\n0\n1\n2\n", 1007, 0},
      {"a face cut short", " 1007 4 3 5\n0\n", 1007, 2},
      {"a header that is no header", " 1008 0 0\nnothing here\n", 0, 1},
      {"a record of another kind cut short", " 3000 4 2\nx\n", 3000, 0},
  };
  std::filesystem::create_directories(work_ + "/NEW");
  for (const auto& r : rows) {
    freshDrawing();
    pointAt(1, 2, 3);
    pointAt(4, 5, 6);
    yv::resetPromptLine();
    yv::clearTextWindowLines();
    put("BASE.ZK4", r.text);
    std::filesystem::remove(work_ + "/NEW/BASE.ZK4");
    yv::test::answerInDialog(file("BASE.ZK4"));
    yv::test::answerInDialog(file("NEW/BASE.ZK4"));
    yv::test::clickInDialog(yv::prompt_form::kOk);  // create the output: yes
    Update_Model_File();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << r.what;
    yv::test::clearDialogScript();
    EXPECT_TRUE(saidReadError(r.code)) << r.what;
    EXPECT_EQ(linesOf("NEW/BASE.ZK4").size(), r.linesKept) << r.what;
  }
}

}  // namespace
