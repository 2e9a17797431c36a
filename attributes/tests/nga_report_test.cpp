// Inquire > Non-Graphics Attributes: NGA.TXT over the shown entities,
// written record by record as the formatted-write runtime writes the
// layout, or the attributes of picked entities in the message window.
#include "attributes/nga_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga_entries.h"
#include "attributes/tests/nga_report_fixture.h"
#include "base/units.h"
#include "console/prompt_form.h"
#include "console/prompt_line.h"
#include "database/nga_store.h"

namespace {

using namespace yv::test;
namespace P = yv::prompt_form;

std::string content(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

class NgaReport : public NgaReportTest {
 protected:
  std::string reportPath() const { return root_ + "/NGA.TXT"; }
  // The entity's entries written to a file of their own.
  std::vector<std::string> writtenAlone(int kind, int n) {
    const std::string path = root_ + "/ONE.TXT";
    Open_Unit(4, path);
    Write_Entity_NGA_Lines(kind, n);
    Close_Unit(4);
    return linesOf(content(path));
  }
};

// A value of 58 characters fills the first record and the group's slash
// still opens the next one, so an empty record follows; likewise at 130
// and 202. One character more goes alone into column 1 of the next record.
TEST_F(NgaReport, ValueRecordsEndWhereTheFormattedWriteEndsThem) {
  struct Case {
    int length;
    std::vector<int> further;  // lengths of the continuation records
  } const cases[] = {{1, {}},        {57, {}},       {58, {0}},          {59, {1}},
                     {130, {72, 0}}, {131, {72, 1}}, {202, {72, 72, 0}}, {256, {72, 72, 54}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    const int p = makePoint(1, 1);
    put(1, p, 5, letters(c.length));
    const std::vector<std::string> lines = writtenAlone(1, p);
    ASSERT_EQ(lines.size(), 1 + c.further.size());
    const std::string head = "*  1" + std::string(9 - std::to_string(p).size(), ' ') +
                             std::to_string(p) + " " + yv::fixedField("DESCRPTN", 32) + "=";
    EXPECT_EQ(lines[0].substr(0, head.size()), head);
    std::string value = lines[0].substr(head.size());
    EXPECT_EQ(value.size(), static_cast<std::size_t>(std::min(c.length, 58)));
    for (std::size_t i = 0; i < c.further.size(); ++i) {
      EXPECT_EQ(lines[i + 1].size(), static_cast<std::size_t>(c.further[i])) << "record " << i + 2;
      value += lines[i + 1];
    }
    EXPECT_EQ(value, letters(c.length)) << "no padding after the value's last character";
  }
}

TEST_F(NgaReport, AnEntityWithoutAttributesWritesNothing) {
  EXPECT_TRUE(writtenAlone(1, makePoint(3, 3)).empty());
}

// Yes to the file question, the proposed name accepted: NGA.TXT holds the
// attributes of every shown entity, kind by kind and number by number.
TEST_F(NgaReport, TheFileHoldsEveryShownEntitysAttributesAsTheReference) {
  build();
  click(P::kOk);  // to a file
  click(P::kOk);  // NGA.TXT
  click(P::kOk);  // created
  NGA_Report_Command(1);
  EXPECT_EQ(dialogStepsLeft(), 0);
  const std::string written = content(reportPath());
  EXPECT_EQ(written, content(std::string(YV_TEST_DATA) + "/nga_report_fixture.txt"));
  EXPECT_EQ(written.find("HIDDEN"), std::string::npos);
  EXPECT_EQ(written.find("GONE"), std::string::npos);
  EXPECT_EQ(written.find("SOON"), std::string::npos);
}

// The listing's order as repeated passes over the chain give it: each pass
// writes the records of one attribute number, from the smallest upward.
std::vector<yv::nga_report::Entry> entriesByPasses(int kind, int n) {
  std::vector<yv::nga_report::Entry> out;
  int current = 0, smallest = 9999;
  for (;;) {
    int count = 0;
    int record = Nga_Head_Record(kind, n);
    for (;;) {
      int code = 0, value = 0, next = 0;
      Get_Nga_Record(record, code, value, next);
      if (next <= 0) break;
      const int a = code > 10000 ? code - 10000 : code;
      if (a > current) {
        smallest = std::min(smallest, a);
        ++count;
      } else if (a == current) {
        const std::string text = yv::recordValueText(code, value);
        if (!text.empty()) out.push_back({a, text});
      }
      record = next;
    }
    if (count == 0) return out;
    current = std::max(current + 1, smallest);
  }
}

TEST_F(NgaReport, OneWalkOfTheChainGivesTheOrderOfThePassesOverIt) {
  std::mt19937 random(114);
  std::uniform_int_distribution<int> number(1, 40), length(0, 3);
  for (int trial = 0; trial < 30; ++trial) {
    SCOPED_TRACE(trial);
    const int p = makePoint(trial, 0);
    for (int k = 0; k < 12; ++k) {
      const int a = number(random);
      if (k % 5 == 4)
        Put_NGA_Number(1, p, a, k);  // beside a text of the number, a second record
      else
        put(1, p, a, letters(length(random)) + std::to_string(k) + "X");
      if (k % 7 == 6) put(1, p, a, "");
    }
    const auto walked = yv::nga_report::entityEntries(1, p);
    const auto passes = entriesByPasses(1, p);
    ASSERT_EQ(walked.size(), passes.size());
    for (std::size_t i = 0; i < walked.size(); ++i) {
      EXPECT_EQ(walked[i].attribute, passes[i].attribute) << i;
      EXPECT_EQ(walked[i].value, passes[i].value) << i;
    }
  }
}

}  // namespace

namespace {

// Each way out of the file question before a file is open writes nothing
// and lists nothing.
TEST_F(NgaReport, ACancelledOrRefusedFileEndsTheCommandWithNothingWritten) {
  struct Case {
    const char* what;
    std::vector<int> answers;  // button ids, 0 for Escape
  } const cases[] = {
      {"the question cancelled", {0}},
      {"the file name cancelled", {P::kOk, 0}},
      {"the new file refused", {P::kOk, P::kOk, P::kNo}},
  };
  build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int id : c.answers) {
      if (id == 0)
        pressKeyInDialog(DialogKey::Escape);
      else
        clickInDialog(id);
    }
    yv::resetPromptLine();
    NGA_Report_Command(1);
    EXPECT_EQ(dialogStepsLeft(), 0);
    EXPECT_FALSE(std::filesystem::exists(reportPath()));
    EXPECT_TRUE(yv::shownMessageLines().empty());
  }
}

// No to the file question: each picked entity's attributes by name in the
// message window, message 1247 for one without any; the right button ends.
TEST_F(NgaReport, PickedEntitiesAreListedInTheMessageWindow) {
  const Drawing d = build();
  const int plain = makeLine(makePoint(10, 100), makePoint(60, 100));
  ASSERT_GT(plain, 0);
  clickInDialog(P::kNo);
  yv::resetPromptLine();
  script({clickStep(35, 10), clickStep(35, 100), clickStep(150, 60, kRight)});
  NGA_Report_Command(1);
  EXPECT_TRUE(scriptUsedUp());
  std::vector<std::string> shown;
  for (const std::string& l : yv::shownMessageLines())
    if (!yv::trimmedRight(l).empty()) shown.emplace_back(yv::trimmedRight(l));
  // The first window lists the line's attributes by name (its own layout
  // is the attribute listing's); the second says the plain line has none.
  ASSERT_GE(shown.size(), 3u);
  EXPECT_EQ(shown.front().substr(0, 4), " TAG");
  EXPECT_NE(shown.front().find("=PUMP"), std::string::npos);
  EXPECT_NE(shown[shown.size() - 3].find("NGA12"), std::string::npos);
  EXPECT_EQ(shown.back(), yv::messageUsed(1247));
  EXPECT_EQ(dialogStepsLeft(), 0);
  EXPECT_FALSE(std::filesystem::exists(reportPath()));
  (void)d;
}

}  // namespace
