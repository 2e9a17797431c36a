// A DXF file with block attributes opened on a desktop: File > Open > DXF,
// the file's name typed, Enter in the import options dialog, Enter on the
// notes about the attribute control file, and the control file's place
// typed into its prompt; the file is written there with the tags of the
// drawing's ATTRIBs and extended data.
#include <chrono>
#include <filesystem>
#include <thread>

#include "desktop/tests/desktop_fixture.h"

namespace desktop {
namespace {

class Dxf_Attributes_Road : public Desktop_Test {};

TEST_F(Dxf_Attributes_Road, TheAttributeControlFileIsWrittenWhereTheUserSays) {
  Desktop_Session& s = session();
  const std::string drawingPath = copyImportDrawing("attributes_ac1015.dxf", "SITEATTR.DXF");
  const std::string controlPath =
      (std::filesystem::path(drawingPath).parent_path() / "SITEATTR.YVA").string();
  auto before = s.windows();
  ASSERT_NO_FATAL_FAILURE(openDxf(drawingPath));
  ASSERT_NO_FATAL_FAILURE(answerPrompts(before, {"", controlPath}, "the attribute control file"));
  // The read goes on after the prompt: the file comes when it is done.
  for (int i = 0; i < 200 && !std::filesystem::exists(controlPath); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const std::string text = fileText(controlPath);
  EXPECT_NE(text.find("COLOR\nA"), std::string::npos) << text;
  EXPECT_NE(text.find("COLOR0\nA4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("OWNER\nA13\n"), std::string::npos) << text;
  ASSERT_NO_FATAL_FAILURE(expectAnswering("after the import"));
}

}  // namespace
}  // namespace desktop
