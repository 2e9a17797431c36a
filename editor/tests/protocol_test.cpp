// The messages between the editor and the main program, with a window of
// this process playing the main program: requests posted to it, answers
// assembled slot by slot in any order, Read Output and Exit.
#include "editor/protocol.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "editor/exchange_file.h"
#include "editor/tests/record_files.h"
#include "editor/tests/window_fixture.h"
#include "platform/window/message_box.h"

namespace yve {
namespace {

namespace fs = std::filesystem;

// One registered message as the peer window received it, kept so that a test can look at its
// parameters after the queue has been pumped.
struct Posted {
  std::uint32_t message;
  pl::WParam wp;
  pl::LParam lp;
};
// The list is a static of the function, so it outlives each test. SetUp empties it, and a test
// that counts requests one at a time must empty it again before each.
std::vector<Posted>& posted() {
  static std::vector<Posted> p;
  return p;
}

// Registered window messages have numbers from 0xC000 up, so this limit keeps the requests and
// drops ordinary traffic such as creation and painting. Both kinds still go on to the default
// procedure, which the window needs to be created at all.
pl::LResult peer_proc(pl::Window w, std::uint32_t m, pl::WParam wp, pl::LParam lp) {
  if (m >= 0xC000) posted().push_back({m, wp, lp});
  return pl::defaultWindowProc(w, m, wp, lp);
}

// A double crosses in two messages of 32 bits each, low half and high half. memcpy takes the bits
// without breaking the aliasing rules: 12.5 is 0x4029000000000000, so this gives 0 and high_of
// gives 0x40290000.
std::uint32_t low_of(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, 8);
  return static_cast<std::uint32_t>(b);
}
std::uint32_t high_of(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, 8);
  return static_cast<std::uint32_t>(b >> 32);
}

// Reads in binary, so that line ends are compared as they stand in the file. The loop ends at the
// first read that returns no bytes, and a file that does not open gives an empty string.
std::string bytes_of(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::string out;
  if (!f) return out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) out.append(buffer, n);
  std::fclose(f);
  return out;
}

// The file's bytes against a reference of the test data (written afresh
// with YV_UPDATE_REFERENCES=1).
void expect_reference_file(const std::string& path, const std::string& name) {
  const std::string reference = std::string(YV_TEST_DATA) + "/" + name;
  const char* update = std::getenv("YV_UPDATE_REFERENCES");
  // Only the value "1" rewrites the reference. The copy comes before the comparison, so an
  // updating run compares the file with its own copy.
  if (update && std::string(update) == "1")
    fs::copy_file(path, reference, fs::copy_options::overwrite_existing);
  EXPECT_EQ(bytes_of(path), bytes_of(reference)) << name;
}

// Each test runs a whole editor instance, started from a start-up file in a folder of its own,
// with the peer window entered as its main program. What post() sends waits in the queue of the
// editor's main window, so a test has to pump before it looks at the result.
class ProtocolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and not
    // a pointer to a literal.
    char pattern[] = "/tmp/yve-protocol-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    StartupSettings s = default_startup_settings();
    s.output_path = folder_ + "/out.yeo";
    s.backup_path = folder_ + "/backup.yeb";
    s.segment_limit = 128;
    s.message_names = {"Yorvane Editor Pickup Symbols", "Yorvane Editor Send Text",
                       "Yorvane Editor Read Output",    "Yorvane Editor Exit",
                       "Yorvane Editor Get Text",       "Yorvane Editor Define Box",
                       "Yorvane Editor Change Group",   "Yorvane Editor Group Information"};
    // The record has to be written and closed before init_instance, which reads the settings and
    // the message names from it.
    const std::string startup = folder_ + "/yvein.yei";
    std::FILE* f = std::fopen(startup.c_str(), "wb");
    write_startup_record(f, s);
    std::fclose(f);
    pl::test::reset();
    pl::test::useVirtualClock(true);
    ASSERT_TRUE(init_instance(startup, pl::sw::show));
    pl::WindowClass wc;
    wc.name = "PeerMainProgram";
    wc.proc = peer_proc;
    pl::registerClass(wc);
    pl::CreateParams p;
    p.className = "PeerMainProgram";
    p.title = "peer";
    p.style = pl::ws::overlappedWindow;
    peer_ = pl::createWindow(p);
    // The peer is entered by hand, after the instance is up. The list is emptied afterwards so
    // that nothing recorded during the start counts as a request of the test.
    protocol_state().main_program = peer_;
    posted().clear();
    testing_support::pump();
  }
  // The instance ends while the platform still has its windows, and the platform is reset only
  // then. The error_code overload keeps a failed removal from throwing out of TearDown.
  void TearDown() override {
    exit_instance();
    pl::test::reset();
    std::error_code ec;
    fs::remove_all(folder_, ec);
  }
  static void type_text(const std::string& text) {
    // Typed text names no window of its own, so the text window must have the focus first.
    pl::setFocus(main_state().text);
    pl::test::typeText(text);
    testing_support::pump();
  }
  std::uint32_t id(ProtocolMessage m) const { return protocol_state().ids[m]; }
  void post(ProtocolMessage m, pl::WParam wp, std::uint32_t lp) {
    pl::postMessage(main_state().window, id(m), wp, static_cast<pl::LParam>(lp));
  }
  // The eight Define Box values in the given order of slots.
  void define_box(const std::vector<int>& order, int w, int h, double x, double y, double z) {
    const std::uint32_t v[8] = {static_cast<std::uint32_t>(w),
                                static_cast<std::uint32_t>(h),
                                low_of(x),
                                high_of(x),
                                low_of(y),
                                high_of(y),
                                low_of(z),
                                high_of(z)};
    // Slots count from 1 and the array from 0: slot 3 carries v[2], the low half of x. The tag
    // fills the high word of the first parameter and the slot the low word.
    for (int slot : order) post(MSG_DEFINE_BOX, kDefineBoxTag << 16 | slot, v[slot - 1]);
  }
  // Unlike Define Box, the first slot is the group and the last the layer, with the three doubles
  // in slots 2 to 7. The slots are posted in rising order, so slot 8 completes the set.
  void change_group(int group, double x, double y, double z, int layer) {
    const std::uint32_t v[8] = {static_cast<std::uint32_t>(group),
                                low_of(x),
                                high_of(x),
                                low_of(y),
                                high_of(y),
                                low_of(z),
                                high_of(z),
                                static_cast<std::uint32_t>(layer)};
    for (int slot = 1; slot <= 8; ++slot)
      post(MSG_CHANGE_GROUP, kChangeGroupTag << 16 | slot, v[slot - 1]);
  }
  std::string folder_;
  pl::Window peer_ = pl::kNoWindow;
};

TEST_F(ProtocolTest, TheEightNamesRegisterAndAnEmptyNameIsNeitherPostedNorTaken) {
  for (int m = 0; m < MSG_COUNT; ++m) EXPECT_NE(protocol_state().ids[m], 0u) << m;
  // The same id comes back for a name in lower case, so the two programs need not agree on
  // capitals.
  EXPECT_EQ(id(MSG_SEND), pl::registerWindowMessage("yorvane editor send text"));
  // An id of zero stands for a message without a name. Command 1403 would otherwise post the
  // Define Box request to the peer.
  protocol_state().ids[MSG_DEFINE_BOX] = 0;
  main_command(1403);
  testing_support::pump();
  EXPECT_TRUE(posted().empty());
}

TEST_F(ProtocolTest, DefineBoxValuesInReverseOrderApplyOnceAfterTheLast) {
  // Seven of the eight values must change neither the placement nor the box. 1e10 is the telling
  // coordinate: its low half is 0x20000000, while those of 12.5 and -4.25 are zero, so a lost or
  // swapped half would show in z.
  define_box({8, 7, 6, 5, 4, 3, 2}, 150, 60, 12.5, -4.25, 1e10);
  testing_support::pump();
  EXPECT_FALSE(exchange_placement().placement_known);
  const int before = doc().box_w_mm;
  EXPECT_NE(before, 150);
  define_box({1}, 150, 60, 12.5, -4.25, 1e10);
  testing_support::pump();
  EXPECT_EQ(doc().box_w_mm, 150);
  EXPECT_EQ(doc().box_h_mm, 60);
  EXPECT_TRUE(exchange_placement().placement_known);
  EXPECT_DOUBLE_EQ(exchange_placement().x, 12.5);
  EXPECT_DOUBLE_EQ(exchange_placement().y, -4.25);
  EXPECT_DOUBLE_EQ(exchange_placement().z, 1e10);
  doc().background = pl::rgb(255, 255, 255);  // not an undo step of its own
  redraw_text();
  testing_support::pump();
  EXPECT_EQ(pl::test::differenceFromReference(pl::test::windowPixels(main_state().text),
                                              std::string(YV_TEST_DATA) + "/define_box.png"),
            "");
  EXPECT_TRUE(undo()) << "the box size is one undo step";
  EXPECT_EQ(doc().box_w_mm, before);
}

TEST_F(ProtocolTest, OwnRequestsAndOtherTagsChangeNothing) {
  post(MSG_DEFINE_BOX, kDefineBoxTag << 16, 0);        // the editor's own request
  post(MSG_DEFINE_BOX, kChangeGroupTag << 16 | 1, 5);  // another kind's tag
  post(MSG_CHANGE_GROUP, kChangeGroupTag << 16, 0);
  post(MSG_GROUP_INFORMATION, 12, 7);  // no slot 12
  testing_support::pump();
  // A set that had begun to fill would not be complete, so these flags show that none of the four
  // messages opened one.
  EXPECT_TRUE(protocol_state().define_box.complete);
  EXPECT_TRUE(protocol_state().change_group.complete);
  EXPECT_TRUE(protocol_state().group_information.complete);
  EXPECT_FALSE(exchange_placement().placement_known);
}

// Each kind of message is assembled in a state of its own, so a whole Change Group set may arrive
// between the halves of a Define Box set. Change Group completes first and sets x to 7; slot 8 of
// Define Box then completes the other set and makes it 1.
TEST_F(ProtocolTest, InterleavedDefineBoxAndChangeGroupBothApply) {
  define_box({1, 2, 3, 4}, 80, 30, 1, 2, 3);
  change_group(42, 7, 8, 9, 5);
  define_box({5, 6, 7, 8}, 80, 30, 1, 2, 3);
  testing_support::pump();
  EXPECT_EQ(doc().box_w_mm, 80);
  EXPECT_TRUE(exchange_placement().group_known);
  EXPECT_EQ(exchange_placement().group, 42);
  EXPECT_TRUE(exchange_placement().layer_known);
  EXPECT_EQ(exchange_placement().layer, 5);
  // The Define Box set came last: its placement holds.
  EXPECT_DOUBLE_EQ(exchange_placement().x, 1);
  EXPECT_TRUE(can_replace());
}

TEST_F(ProtocolTest, GroupInformationSetsGroupPlacementScaleAndTheLayerOnlyWhenPresent) {
  struct Case {
    int layer_flag;
    bool layer_known;
  } cases[] = {{0, false}, {1, true}};
  for (const Case& c : cases) {
    // Without the reset, the values of the first round would satisfy the checks of the second.
    exchange_placement() = ExchangePlacement{};
    const std::uint32_t v[10] = {
        17,          low_of(1.5),  high_of(1.5), low_of(2.5),  high_of(2.5),
        low_of(3.5), high_of(3.5), low_of(2.0),  high_of(2.0), 9};
    // This message counts its slots from 0. Slot 9 also carries a flag in the high word: 0x10009
    // says that the layer is present, while a plain 9 leaves it unknown although the value 9 is
    // sent all the same.
    for (int slot = 0; slot <= 9; ++slot)
      post(MSG_GROUP_INFORMATION, (slot == 9 ? c.layer_flag << 16 : 0) | slot, v[slot]);
    testing_support::pump();
    EXPECT_EQ(exchange_placement().group, 17);
    EXPECT_DOUBLE_EQ(exchange_placement().z, 3.5);
    EXPECT_DOUBLE_EQ(doc().scale, 2.0);
    EXPECT_EQ(exchange_placement().layer_known, c.layer_known);
  }
}

TEST_F(ProtocolTest, RequestsGoToTheMainProgramWithTheirTagsAndFiles) {
  type_text("Sent text");
  struct Case {
    int command;
    ProtocolMessage message;
    pl::WParam wp;
  } cases[] = {{1400, MSG_PICKUP, 0},
               {1401, MSG_SEND, 0},
               {1403, MSG_DEFINE_BOX, kDefineBoxTag << 16},
               {1404, MSG_CHANGE_GROUP, kChangeGroupTag << 16},
               {1405, MSG_GET_TEXT, 0}};
  for (const Case& c : cases) {
    // Emptied for each command, so that exactly one message must come from it and entry 0 is that
    // message.
    posted().clear();
    main_command(c.command);
    testing_support::pump();
    ASSERT_EQ(posted().size(), 1u) << c.command;
    EXPECT_EQ(posted()[0].message, id(c.message));
    EXPECT_EQ(posted()[0].wp, c.wp);
  }
  ExchangeRecord r = test::record_in(startup_settings().output_path);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].text, "Sent text");
  EXPECT_FALSE(r.has_placement);
  expect_reference_file(startup_settings().output_path, "insert_output.yeo");
  // A replace carries the group the main program named.
  change_group(3, 0, 0, 0, 1);
  testing_support::pump();
  // The file is read with no pump in between, so the command must have written it by the time it
  // returns.
  main_command(1402);
  r = test::record_in(startup_settings().output_path);
  EXPECT_TRUE(r.has_placement);
  EXPECT_EQ(r.group, 3);
}

TEST_F(ProtocolTest, ReadOutputAsksBeforeDiscardingAndReadsOnYes) {
  type_text("in the editor");
  {
    ExchangeRecord r;
    r.valid = true;
    ExchangeLine line;
    line.text = "from the drawing";
    line.last_in_paragraph = 1;
    r.lines = {line};
    test::write_record(startup_settings().output_path, r);
  }
  // The answer is lined up before the pump, because the question comes up while the message is
  // being handled. The typed text is an unsaved change, which is why there is a question at all.
  pl::test::answerMessageBox(pl::id::no);
  post(MSG_READ_OUTPUT, 0, 0);
  testing_support::pump();
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"in the editor"}));
  pl::test::answerMessageBox(pl::id::yes);
  post(MSG_READ_OUTPUT, 0, 0);
  testing_support::pump();
  EXPECT_EQ(doc().paragraphs, (std::vector<std::string>{"from the drawing"}));
}

// No answer is lined up for a message box here, unlike in the Read Output test. The backup is read
// after the main window has gone, so it must be complete by then.
TEST_F(ProtocolTest, ExitKeepsTheTextInTheBackupAndEndsWithoutAsking) {
  type_text("unsaved work");
  post(MSG_EXIT, 0, 0);
  EXPECT_FALSE(testing_support::pump()) << "the main window is gone";
  const ExchangeRecord r = test::record_in(startup_settings().backup_path);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(r.lines[0].text, "unsaved work");
}

}  // namespace
}  // namespace yve
