// The DDE server's answers, as its callback gives them for the drawing:
// the system items, topics found by name (the first of kinds 1 to 7),
// entity items with their bounds, the poke's line-end rule and its reach
// to every entity of the name, the busy rule while a command runs, the
// advise list, and the start that fails on a bus folder others may enter.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "attributes/attribute_values.h"
#include "attributes/dde_server.h"
#include "attributes/nga.h"
#include "base/system_hooks.h"
#include "bridge/bridge_hooks.h"
#include "bridge/message_box.h"
#include "base/engine_reset.h"
#include "database/journal.h"
#include "database/layers.h"
#include "database/pens.h"
#include "database/point_store.h"
#include "database/records.h"
#include "database/nga_store.h"
#include "database/symbol_text.h"
#include "database/tests/entity_makers.h"
#include "database/tests/journal_fixture.h"
#include "links/command_running.h"
#include "links/dde_commands.h"

namespace {

using namespace yv;
using namespace yv::test;
using yv::dde::Answer;
using yv::dde::Transaction;

// Each test starts from one point, one line and one symbol, named PUMP, PIPE and TANK. The helpers
// call ddeCallback directly, so no client or bus takes part.
class DdeServer : public FreshJournal {
 protected:
  void SetUp() override {
    FreshJournal::SetUp();
    // The NGA index is set to its bases, with the next free place at the first overflow place,
    // before the names below are stored.
    for (int cls = 1; cls <= 8; ++cls) NGA_Index.base[cls] = nga::kBases[cls];
    NGA_Index.nextFree = NGA_Index.firstOverflow = nga::kFirstOverflow;
    // The entities are drawn with pen 1 on a layer that is shown.
    yv::resetLayerTable();
    yv::resetPenTables();
    Current.layerFilterMode = 0;
    // State 1 shows the layer. Without it the line and the symbol would not be found as topics, as
    // the hidden layer test shows by setting 0.
    Set_Layer_State_Word(Current_Layer(), 1);
    pump_ = makePoint(0, 0);
    const int other = makePoint(5, 5);
    line_ = makeLine(pump_, other);
    symbol_ = makeSymbol(pump_);
    // The text is added by load, change and put: Current.symbol is shared, so nothing may load
    // another symbol between these lines.
    Load_Symbol(symbol_);
    Current.symbol.rec.w[symbol::kText] = storeSymbolText("Tank 3");
    Put_Symbol_J(symbol_, 0);
    name(kPointClass, pump_, "PUMP");
    name(kLineClass, line_, "PIPE");
    name(kSymbolClass, symbol_, "TANK");
    Command_Running.running = 0;
  }
  void TearDown() override {
    // The flag is global and outlives the test; left at 1 it would make pokes and commands
    // elsewhere answer busy.
    Command_Running.running = 0;
    FreshJournal::TearDown();
  }
  // Attribute 1 holds the name that serves as the DDE topic.
  static void name(int kind, int n, const std::string& text) { put(kind, n, 1, text); }
  static void put(int kind, int n, int attr, const std::string& text) {
    Put_NGA(kind, n, attr, text, static_cast<int>(text.size()));
  }
  static yv::dde::Result request(const std::string& topic, const std::string& item,
                                 const std::string& format = "TEXT") {
    return ddeCallback(Transaction::request, format, topic, item, "");
  }
  // The marker keeps "no data" apart from an empty string that was really served.
  static std::string served(const std::string& topic, const std::string& item) {
    return request(topic, item).data.value_or("<none>");
  }
  static Answer poke(const std::string& topic, const std::string& item, const std::string& data,
                     const std::string& format = "TEXT") {
    return ddeCallback(Transaction::poke, format, topic, item, data).answer;
  }
  static Answer execute(const std::string& text) {
    return ddeCallback(Transaction::execute, "", "command", "", text).answer;
  }
  // A connect carries neither item nor data; the server says yes with processed.
  static bool connects(const std::string& topic) {
    return ddeCallback(Transaction::connect, "", topic, "", "").answer == Answer::processed;
  }
  int pump_ = 0, line_ = 0, symbol_ = 0;
};

TEST_F(DdeServer, SystemItemsAnswerAsTheTableSays) {
  // Names are joined by tabs, points before lines before symbols, with no tab after the last.
  EXPECT_EQ(served("System", "Topics"), "PUMP\tPIPE\tTANK");
  EXPECT_EQ(served("System", "SysItems"), "Topics\tSysItems\tHelp\tFormats");
  EXPECT_EQ(served("System", "Formats"), "TEXT");
  // The text is compared byte for byte, including its mixed line ends: a CR LF followed by a lone
  // LF makes each blank line.
  EXPECT_EQ(served("System", "Help"),
            "Yorvane DDE server help:\r\n\n"
            "The Yorvane DDE server connects you to the NGAs\r\n"
            "attached to entities in the current drawing.\r\n\n"
            "The ENT-NAME field of each NGA is used as the topic\r\n"
            "for connection to an entity. The other fields may be\r\n"
            "used as items. The NGAs available from DDE are:\r\n"
            "X-CORD, Y-CORD, Z-CORD, DESCRPTN, SPECIFTN, UNIT,\r\n"
            "LENGTH, WIDTH, DEPTH, AREA, DENSITY, VOLUME, and COST.\r\n"
            "Also available SymString, for symbols");
  EXPECT_EQ(served("System", "Nothing"), "<none>");
  EXPECT_EQ(served("System", ""), "<none>");
  EXPECT_FALSE(request("System", "Topics", "BITMAP").data) << "an unknown format";
  // Dummy2 is a format name that is accepted as TEXT is.
  EXPECT_TRUE(request("System", "Topics", "Dummy2").data);
}

TEST_F(DdeServer, TopicsGivesNoDataWithoutNames) {
  for (int n : {pump_}) name(kPointClass, n, "");
  // One character over the limit of 80. With the other two names empty no usable topic is left,
  // and the answer is no data, not an empty list.
  name(kLineClass, line_, std::string(81, 'L'));
  name(kSymbolClass, symbol_, "");
  EXPECT_EQ(served("System", "Topics"), "<none>");
}

// The limits are tried on both sides, 80 characters connecting and 81 not. Names match by case
// too: pump does not find PUMP.
TEST_F(DdeServer, ConnectsToSystemCommandAndNamesOfOneToEightyCharacters) {
  const int longOne = makePoint(9, 9), tooLong = makePoint(8, 8);
  name(kPointClass, longOne, std::string(80, 'X'));
  name(kPointClass, tooLong, std::string(81, 'Y'));
  const struct {
    std::string topic;
    bool connects;
  } cases[] = {{"System", true},
               {"command", true},
               {"PUMP", true},
               {"PIPE", true},
               {"TANK", true},
               {std::string(80, 'X'), true},
               {std::string(81, 'Y'), false},
               {"pump", false},
               {"NOBODY", false},
               {"", false}};
  for (const auto& c : cases) EXPECT_EQ(connects(c.topic), c.connects) << c.topic;
}

TEST_F(DdeServer, EntitiesOnAHiddenLayerAreNotFound) {
  put(kLineClass, line_, 5, "line's");
  Set_Layer_State_Word(Current_Layer(), 0);
  EXPECT_FALSE(connects("PIPE"));
  EXPECT_FALSE(connects("TANK"));
  // The point stays listed: hiding the layer removes only the line and the symbol from the topics.
  EXPECT_EQ(served("System", "Topics"), "PUMP");
  EXPECT_EQ(poke("PIPE", "DESCRPTN", "x\r\n"), Answer::notProcessed);
  // Read from the store and not through the server, which no longer finds the line; this shows
  // that the refused poke changed nothing.
  EXPECT_EQ(attributeText(5, line_, kLineClass), "line's");
}

TEST_F(DdeServer, TheFirstKindServesAndAPokeReachesEveryEntityOfTheName) {
  name(kLineClass, line_, "PUMP");  // a line of the same name as the point
  put(kPointClass, pump_, 5, "point's");
  put(kLineClass, line_, 5, "line's");
  // Both entities match the topic, and the request is answered by the point, whose kind comes
  // before the line's.
  EXPECT_EQ(served("PUMP", "DESCRPTN"), "point's");
  EXPECT_EQ(poke("PUMP", "DESCRPTN", "both\r\n"), Answer::processed);
  EXPECT_EQ(attributeText(5, pump_, kPointClass), "both");
  EXPECT_EQ(attributeText(5, line_, kLineClass), "both");
}

// The attribute numbers used here stand for these items: 2 is X-CORD, 5 DESCRPTN, 6 SPECIFTN, 7
// UNIT and 14 COST.
TEST_F(DdeServer, EntityItemsServeValuesOfOneToEightyCharacters) {
  put(kPointClass, pump_, 2, "12.5");
  put(kPointClass, pump_, 6, std::string(80, 's'));
  put(kPointClass, pump_, 7, std::string(81, 'u'));
  put(kPointClass, pump_, 14, "42");
  EXPECT_EQ(served("PUMP", "X-CORD"), "12.5");
  EXPECT_EQ(served("PUMP", "SPECIFTN"), std::string(80, 's'));
  EXPECT_EQ(served("PUMP", "UNIT"), "<none>") << "81 characters";
  EXPECT_EQ(served("PUMP", "COST"), "42");
  EXPECT_EQ(served("PUMP", "DESCRPTN"), "<none>") << "no value";
  EXPECT_EQ(served("PUMP", "ENT-NAME"), "<none>") << "the name is not an item";
  EXPECT_EQ(served("PUMP", "SymString"), "<none>") << "a point has no symbol text";
  EXPECT_EQ(served("TANK", "SymString"), "Tank 3");
  // The list names just the items that would serve a value now: UNIT is left out because its 81
  // characters are too long, and ENT-NAME because it is no item.
  EXPECT_EQ(served("PUMP", "TopicItemList"), "X-CORD\tSPECIFTN\tCOST");
  EXPECT_EQ(served("TANK", "TopicItemList"), "SymString");
  // The line has a name but no other attribute, so there is no list at all.
  EXPECT_EQ(served("PIPE", "TopicItemList"), "<none>");
  EXPECT_EQ(served("command", "X-CORD"), "<none>");
}

// The end must come within the first 80 characters: 79 and a CR are stored, 80 and a CR are
// refused. CR, NUL and a byte above 127 all end the value, and what follows is dropped. A refused
// poke leaves the old value.
TEST_F(DdeServer, APokeIsTakenOnlyUpToItsLineEnd) {
  const struct {
    const char* name;
    // A std::string, because one case holds a NUL inside; it is built with its length of 6, as a
    // plain C string would stop after Main.
    std::string data;
    Answer answer;
    std::string stored;
  } cases[] = {
      {"with CR LF", "Main pump\r\n", Answer::processed, "Main pump"},
      {"with NUL", std::string("Main\0x", 6), Answer::processed, "Main"},
      {"no line end", "Main pump", Answer::notProcessed, "old"},
      {"empty", "", Answer::notProcessed, "old"},
      {"80 then CR", std::string(80, 'a') + "\r", Answer::notProcessed, "old"},
      {"79 then CR", std::string(79, 'a') + "\r", Answer::processed, std::string(79, 'a')},
      {"above 127 ends it", "caf\xE9\r\n", Answer::processed, "caf"},
  };
  for (const auto& c : cases) {
    // Set anew for every case, so a value stored by the case before cannot pass for this one's.
    put(kPointClass, pump_, 5, "old");
    EXPECT_EQ(poke("PUMP", "DESCRPTN", c.data), c.answer) << c.name;
    EXPECT_EQ(attributeText(5, pump_, kPointClass), c.stored) << c.name;
  }
}

TEST_F(DdeServer, APokeOfTwoEntitiesIsOneUndoStep) {
  name(kLineClass, line_, "PUMP");
  put(kPointClass, pump_, 5, "point's");
  put(kLineClass, line_, 5, "line's");
  // Ends the step that holds the setup, so the undo below takes back the poke and not the values
  // put before it.
  Journal_Step(0);
  ASSERT_EQ(poke("PUMP", "DESCRPTN", "both\r\n"), Answer::processed);
  Undo_Steps(1);
  EXPECT_EQ(attributeText(5, pump_, kPointClass), "point's");
  EXPECT_EQ(attributeText(5, line_, kLineClass), "line's");
}

TEST_F(DdeServer, PokesOfOtherItemsFormatsAndTopics) {
  EXPECT_EQ(poke("PUMP", "COST", "42\r\n"), Answer::processed);
  int cost = 0;
  Get_NGA_Number(kPointClass, pump_, 14, cost);
  // Attribute 14 is COST. The text 42 was poked, and reading it back as an integer shows that it
  // was converted.
  EXPECT_EQ(cost, 42) << "a number is kept as a number";
  EXPECT_EQ(poke("PUMP", "COST", "7\r\n", "BITMAP"), Answer::notProcessed);
  EXPECT_EQ(poke("PUMP", "ENT-NAME", "OTHER\r\n"), Answer::notProcessed);
  EXPECT_EQ(poke("PUMP", "TopicItemList", "x\r\n"), Answer::notProcessed);
  EXPECT_EQ(poke("PUMP", "SymString", "x\r\n"), Answer::notProcessed) << "not a symbol";
  EXPECT_EQ(poke("NOBODY", "COST", "1\r\n"), Answer::notProcessed);
  // SymString reaches the symbol's own text, not an NGA, so the result is read with symbolText.
  EXPECT_EQ(poke("TANK", "SymString", "Tank 4\r\n"), Answer::processed);
  EXPECT_EQ(symbolText(symbol_), "Tank 4");
}

TEST_F(DdeServer, PokesAndCommandsWaitWhileACommandRuns) {
  put(kPointClass, pump_, 5, "old");
  // Set by hand in place of a real command. Pokes and executes answer busy and change nothing,
  // while requests and connects go on.
  Command_Running.running = 1;
  EXPECT_EQ(poke("PUMP", "DESCRPTN", "new\r\n"), Answer::busy);
  EXPECT_EQ(execute("[point_add(\"A\",1,2,3)]"), Answer::busy);
  EXPECT_EQ(served("PUMP", "DESCRPTN"), "old") << "requests are served meanwhile";
  EXPECT_TRUE(connects("PUMP"));
  EXPECT_EQ(attributeText(5, pump_, kPointClass), "old");
  Command_Running.running = 0;
  // The same poke succeeds once the flag is cleared, so busy was the only reason for the refusal.
  EXPECT_EQ(poke("PUMP", "DESCRPTN", "new\r\n"), Answer::processed);
}

TEST_F(DdeServer, TheAdviseListKeepsOneEntryPerTopicAndItem) {
  put(kPointClass, pump_, 5, "first");
  served("PUMP", "DESCRPTN");
  // The repeated request must find the entry made by the first and not add a second.
  served("PUMP", "DESCRPTN");
  ASSERT_EQ(DDE_Advise_List.entries.size(), 1u);
  poke("PUMP", "DESCRPTN", "second\r\n");
  ASSERT_EQ(DDE_Advise_List.entries.size(), 1u);
  // A reference into the list itself, so it is read only before the calls below that may change
  // the list.
  const DDE_Advise_Entry& e = DDE_Advise_List.entries[0];
  EXPECT_EQ(e.value, "second");
  EXPECT_EQ(e.kind, kPointClass);
  EXPECT_EQ(e.number, pump_);
  EXPECT_EQ(e.attribute, 5);
  // A renamed entity is no longer the topic, whatever the list holds.
  name(kPointClass, pump_, "RENAMED");
  EXPECT_FALSE(connects("PUMP"));
  EXPECT_TRUE(connects("RENAMED"));
  ddeCloseDown();
  EXPECT_TRUE(DDE_Advise_List.entries.empty());
}

// The cases run in order on one drawing and build on each other: A, B, the 31-character name and Q
// must exist before the box that uses them as corners. Blanks are taken after the closing quote
// and after a comma, but not between a number and its comma.
TEST_F(DdeServer, ExecuteAnswersWhetherTheCommandDidWhatItSays) {
  // The longest name a command takes, and one character more.
  const std::string name31(31, 'n'), name32(32, 'n');
  const struct {
    std::string text;
    Answer answer;
  } cases[] = {
      {"[point_add(\"A\",1,2,3)]", Answer::processed},
      {"[point_add(\"B\" ,  4,  5,  6)]", Answer::processed},
      {"[point_add(\"" + name31 + "\",10,11,12)]", Answer::processed},
      {"[point_add(\"" + name32 + "\",1,2,3)]", Answer::notProcessed},
      {"[point_add(\"C,1,2,3)]", Answer::notProcessed},
      {"[point_add(C,1,2,3)]", Answer::notProcessed},
      {"[point_add(\"\",1,2,3)]", Answer::notProcessed},
      {"[point_add(\"D\",1,2)]", Answer::notProcessed},
      {"[point_add(\"D\",1 ,2,3)]", Answer::notProcessed},
      {"[point_add(\"D\",1,2,nan)]", Answer::notProcessed},
      {"[point_move(\"A\",7,8,9)]", Answer::processed},
      {"[point_move(\"NOBODY\",7,8,9)]", Answer::notProcessed},
      {"[point_move(\"A\",7,8)]", Answer::notProcessed},
      {"[point_add(\"Q\", 20, 21, 22)]", Answer::processed},
      {"[box_add(\"A\",\"B\",\"" + name31 + "\",\"Q\")]", Answer::processed},
      {"[box_add(\"A\",\"B\",\"NOBODY\",\"A\")]", Answer::notProcessed},
      {"[box_add(\"A\",\"B\")]", Answer::notProcessed},
      {"[erase_all]", Answer::notProcessed},
      {"point_add(\"E\",1,2,3)", Answer::notProcessed},
      {"", Answer::notProcessed},
  };
  for (const auto& c : cases) EXPECT_EQ(execute(c.text), c.answer) << c.text;
  // A was added at (1, 2, 3) and moved to (7, 8, 9). The later move without a z was refused, and z
  // still being 9 shows that it left the point alone.
  double x = 0, y = 0, z = 0;
  Get_Point_Xyz(dde_find_point_id("A"), x, y, z);
  EXPECT_EQ(x, 7.0);
  EXPECT_EQ(y, 8.0);
  EXPECT_EQ(z, 9.0);
  // The 1 is the line PIPE from SetUp. The two refused boxes must add no line, not even a side
  // between corners that exist.
  EXPECT_EQ(Drawing_Counts.inUse(kLineClass), 1 + 4) << "the box's four sides";
}

// The start on a bus folder of the test's own: registered, or on a folder
// others may enter the box of the failed registration, and the program
// goes on without the server.
class DdeStart : public ::testing::Test {
 protected:
  void SetUp() override {
    yv::resetEngineState();
    char pattern[] = "/tmp/yv-dde-start-XXXXXX";
    // mkdtemp replaces the X's in the array, which must therefore be writable, and makes the
    // folder with access for its owner alone.
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    ::setenv("YV_BUS_DIR", folder_.c_str(), 1);
    yv::installBridgeHooks();
    // Boxes shown by earlier tests would otherwise be counted here.
    yv::test::clearShownBoxes();
  }
  void TearDown() override {
    // Closes the server before its folder is removed. It also runs where the server never started
    // or the test has already closed it, so closing must bear being repeated.
    ddeCloseDown();
    ::unsetenv("YV_BUS_DIR");
    // With an error code remove_all reports a failure there and does not throw out of TearDown.
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
    yv::clearSystemHooks();
    yv::resetEngineState();
  }
  std::string folder_;
};

TEST_F(DdeStart, RegistersOnAPrivateFolderAndUnregistersAtCloseDown) {
  EXPECT_EQ(ddeInit(), 1);
  EXPECT_TRUE(yv::dde::serviceRegistered());
  EXPECT_TRUE(yv::test::shownBoxes().empty());
  ddeCloseDown();
  EXPECT_FALSE(yv::dde::serviceRegistered());
  EXPECT_EQ(yv::dde::conversationCount(), 0);
}

TEST_F(DdeStart, AFolderOthersMayEnterGivesTheBoxAndNoServer) {
  // 0755 lets group and others read and enter the folder, which is enough for the registration to
  // be refused.
  ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
  // The failure is told by the return value and one box; nothing is thrown, so the program can go
  // on.
  EXPECT_EQ(ddeInit(), 0);
  EXPECT_FALSE(yv::dde::serviceRegistered());
  const auto boxes = yv::test::shownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot register with DDEML.DLL");
  EXPECT_EQ(boxes[0].caption, "");
  // The mask keeps the icon bits of the style, so the choice of buttons is not compared.
  EXPECT_EQ(boxes[0].style & 0xF0u, static_cast<unsigned>(yv::box::IconExclamation));
}

}  // namespace
