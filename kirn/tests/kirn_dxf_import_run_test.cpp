// Programs that import a DXF file they name: the file's LINE and CIRCLE
// arrive in the drawing, the status is done and the name comes back, for
// both import opcodes, with and without the options dialog.
#include <array>
#include <set>
#include <string>
#include <utility>

#include "base/system_hooks.h"
#include "database/circle_record.h"
#include "database/entities.h"
#include "database/entity_class.h"
#include "database/records.h"
#include "gui/dialog_script.h"
#include "gui/dwg_option_dialogs.h"
#include "kirn/pool_texts.h"
#include "kirn/tests/kirn_entity_run.h"
#include "shell/text_slots.h"

namespace x8dxftest {
namespace {

// Globals are cells 0-9; the stack starts above them.
constexpr int kEmpty = 9;
constexpr int kNameCell = 3;

// One DXF group: its code right-aligned in three columns, then its value.
std::string group(int code, const std::string& value) {
  std::string c = std::to_string(code);
  return std::string(c.size() < 3 ? 3 - c.size() : 0, ' ') + c + "\n" + value + "\n";
}

// A LINE from (0, 0) to (100, 0) and a CIRCLE of radius 10 about (50, 30),
// both on layer 0, in the smallest drawing of release 12.
std::string lineAndCircleDxf() {
  return group(0, "SECTION") + group(2, "HEADER") + group(9, "$ACADVER") + group(1, "AC1009") +
         group(0, "ENDSEC") + group(0, "SECTION") + group(2, "TABLES") + group(0, "TABLE") +
         group(2, "LAYER") + group(70, "1") + group(0, "LAYER") + group(2, "0") + group(70, "0") +
         group(62, "7") + group(6, "CONTINUOUS") + group(0, "ENDTAB") + group(0, "ENDSEC") +
         group(0, "SECTION") + group(2, "ENTITIES") + group(0, "LINE") + group(8, "0") +
         group(10, "0.0") + group(20, "0.0") + group(30, "0.0") + group(11, "100.0") +
         group(21, "0.0") + group(31, "0.0") + group(0, "CIRCLE") + group(8, "0") +
         group(10, "50.0") + group(20, "30.0") + group(30, "0.0") + group(40, "10.0") +
         group(0, "ENDSEC") + group(0, "EOF");
}

// The import's file choice puts the file's name into text slot 1 and the
// reader of the file takes it from there through the bottom layer's hooks,
// which the program's start-up connects to the text slots: connected here
// as the start-up connects them, or the reader is given a blank name.
class X8DxfImportRun : public yv::test::KirnEntityRun {
 protected:
  void SetUp() override {
    KirnEntityRun::SetUp();
    yv::System_Hooks hooks;
    hooks.getTextSlot = Get_Text_Slot;
    hooks.setTextSlot = Set_Text_Slot;
    yv::setSystemHooks(hooks);
  }
  void TearDown() override {
    yv::clearSystemHooks();
    KirnEntityRun::TearDown();
  }
  static std::array<double, 3> at(int point) {
    std::array<double, 3> p{};
    Get_Point_Xyz(point, p[0], p[1], p[2]);
    return p;
  }
  // The end points of every line in use.
  static std::set<std::pair<std::array<double, 3>, std::array<double, 3>>> lines() {
    std::set<std::pair<std::array<double, 3>, std::array<double, 3>>> out;
    for (int n = 1; n <= Drawing_Counts.highest(yv::kLineClass); ++n) {
      int a = 0, b = 0;
      Get_Line_Points(n, a, b);
      if (a > 0 && b > 0) out.insert({at(a), at(b)});
    }
    return out;
  }
};

// The variable holding the name, then the option bits, in push order. Bit 0 says the name is given
// (it is looked for, not asked); bit 2 leaves the options dialog out, which
// otherwise the user answers with OK.
TEST_F(X8DxfImportRun, ANamedDxfFileIsImportedWithItsLineAndCircle) {
  const struct {
    int opcode;
    int bits;
    bool optionsDialog;
  } cases[] = {{466, 5, false}, {659, 5, false}, {466, 1, true}, {659, 1, true}};
  const std::string file = write("PLAN.DXF", lineAndCircleDxf());
  int serial = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.opcode) + " bits " + std::to_string(c.bits));
    yv::test::clearDrawingState();
    Reset_Pens_And_Layers();
    yv::clearTextWindowLines();
    if (c.optionsDialog) yv::test::clickInDialog(yv::dwg_options::kOkId);
    const std::string listing = "reserve 10\n.string N \"" + file + "\"\nleag " +
                                std::to_string(kNameCell) + "\npush N\nsti\nleag " +
                                std::to_string(kNameCell) + "\npush " + std::to_string(c.bits) +
                                "\nop " + std::to_string(c.opcode) + " 0\nend\n";
    ASSERT_EQ(run(listing, "IMPORT" + std::to_string(++serial)), 1) << allShown();
    EXPECT_EQ(yv::test::dialogStepsLeft(), 0) << "the options dialog was shown";
    EXPECT_EQ(Kirn_Machine.sp, kEmpty + 1);
    EXPECT_EQ(cellInt(Kirn_Machine.sp), 0) << "the import is done\n" << allShown();
    EXPECT_EQ(yv::kirn::poolText(cellInt(kNameCell)), file);
    const std::array<double, 3> origin{0, 0, 0}, end{100, 0, 0};
    EXPECT_EQ(lines().count({origin, end}), 1u) << "the LINE";
    ASSERT_EQ(inUse(yv::kCircleClass), 1) << "the CIRCLE";
    Load_Circle(1);
    EXPECT_EQ(at(Current.circle.rec.w[yv::circle::kCentre]), (std::array<double, 3>{50, 30, 0}));
  }
}

}  // namespace
}  // namespace x8dxftest
