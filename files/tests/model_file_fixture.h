#pragma once
// A drawing and a work folder for the model exchange file: points with
// attributes, lines and planes made as the commands make them, files of
// text written and read back line by line, and the file prompts answered
// as a user answers them.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/attribute_values.h"
#include "attributes/nga.h"
#include "base/text_window.h"
#include "console/prompt_line.h"
#include "database/point_operations.h"
#include "database/style_words.h"
#include "files/model_file.h"
#include "files/tests/backup_fixture.h"

namespace yv::test::model_files {
using namespace yv::test::backups;

class ModelFileFolder : public BackupFolder {
 protected:
  void SetUp() override {
    BackupFolder::SetUp();
    yv::model_file::names() = yv::model_file::Names{};
    yv::model_file::pointOffset() = 0;
    yv::resetPromptLine();
    yv::clearTextWindowLines();
  }
  void TearDown() override {
    yv::model_file::names() = yv::model_file::Names{};
    yv::model_file::pointOffset() = 0;
    BackupFolder::TearDown();
  }
  std::string file(const std::string& name) const { return work_ + "/" + name; }
  void put(const std::string& name, const std::string& text) const {
    std::ofstream(file(name), std::ios::binary | std::ios::trunc) << text;
  }
  std::vector<std::string> linesOf(const std::string& name) const {
    std::ifstream in(file(name));
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
  }
  std::string textOf(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Write_Model_File with the output name given at the prompt (a new file:
  // create it, yes).
  void writeAs(const std::string& name) const {
    yv::test::answerInDialog(file(name));
    if (!exists(name)) yv::test::clickInDialog(yv::prompt_form::kOk);
    Write_Model_File();
  }
  // Read_Model_File of the named file.
  void readFrom(const std::string& name) const {
    yv::model_file::names().base = file(name);
    yv::test::answerInDialog(file(name));
    Read_Model_File();
  }
  static int pointAt(double x, double y, double z) {
    int st = 0;
    int p = 0;
    New_Point_Record(x, y, z, p, st);
    return p;
  }
  static void label(int p, int attribute, const std::string& text) {
    Put_NGA(kPointClass, p, attribute, text, static_cast<int>(text.size()));
  }
  static std::string labelOf(int p, int attribute) {
    return std::string(yv::trimmedRight(yv::attributeText(attribute, p, kPointClass)));
  }
  static int join(int a, int b) {
    const int ends[2] = {a, b};
    int line = 0, st = 0;
    Add_Line_Between_Points(ends, 3, 1, 0, 0, line, st);
    return line;
  }
  // A plane through the points (closed as the commands close it) in pen.
  static int planeThrough(std::vector<int> corners, int pen) {
    corners.push_back(corners.front());
    int plane = 0;
    Store_Plane_Record(corners.data(), static_cast<int>(corners.size()), 0, 0, plane, 0);
    Load_Plane(plane);
    int& style = Current.plane.rec.w[plane::kStyle];
    int low = style & 0xFFFF, code = 0;
    Make_Style_Word(low, pen, code);
    style = static_cast<int>((static_cast<unsigned>(style) & 0xFFFF0000u) |
                             (static_cast<unsigned>(low) & 0xFFFFu));
    Put_Plane(plane);
    return plane;
  }
  // The lines the message window showed (the text window's, and those of
  // a run without it).
  static std::vector<std::string> messageLines() {
    std::vector<std::string> lines(yv::textWindowLines().begin(), yv::textWindowLines().end());
    for (const std::string& l : yv::shownMessageLines()) lines.push_back(l);
    return lines;
  }
  static bool said(const std::string& text) {
    for (const std::string& l : messageLines())
      if (l.find(text) != std::string::npos) return true;
    return false;
  }
};

}  // namespace yv::test::model_files
