/*
 * Checks the line-type table from the bytes of one record up to counting, purging and reading
 * types in from a drawing. Most tests build a record with dashType, store it with addType and then
 * compare the stored record, the inUse and usage marks and the count. Line_Type_Table is global
 * and works through a current record, a saved record and a cached number, so a call can depend on
 * what an earlier one left there. The fixture therefore sets up the drawing, the layers, the
 * defaults and the table again before each test. Purge and pen questions are answered from a
 * dialog script that has to be queued before the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "console/messages.h"
#include "console/tests/console_fixture.h"
#include "database/dimension_record.h"
#include "database/file_name_forms.h"
#include "database/layers.h"
#include "database/records.h"
#include "database/symbol_record.h"
#include "database/tests/fresh_drawing.h"
#include "files/drawing_entities.h"
#include "graphics/attribute_words.h"
#include "graphics/line_types.h"
#include "graphics/pen_state.h"
#include "graphics/tests/line_type_samples.h"
#include "shell/start_files.h"
#include "shell/start_records.h"
#include "shell/text_slots.h"

namespace {

using namespace yv::line_type;

// Gives each test a cleared drawing and a table holding just the built-in types 1 to 17, so the
// first type a test adds gets number 18.
class LineTypeTable : public yv::test::ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    yv::test::clearDrawingState();
    yv::resetLayerTable();
    Default_Line_Types();
    // The built-in records take their pattern lengths from patternLengthCopy, so the copy has to
    // be filled before Init_Line_Type_Table runs below.
    for (int t = 1; t <= yv::start::kLineTypes; ++t)
      Line_Type_Defaults.patternLengthCopy[t] = Line_Type_Defaults.patternLength[t];
    Pen_State.colourCode = 0;
    int status = 0;
    Init_Line_Type_Table(status);
    ASSERT_EQ(status, 0);
  }

  static Line_Type_Record dashType(const std::string& name, double length = 4.0) {
    return yv::test::dashType(name, length);
  }
  static int addType(const Line_Type_Record& r) { return yv::test::addType(r); }
  // Stores a line between two new points and returns its number. The layer word starts as layer 1
  // and Set_Attribute_Line_Type adds the line type to the same word, which is how counting and
  // purging find the type in use.
  static int lineWithType(int type) {
    int st = 0;
    const int a = yv::drawing::newPointRecord(0, 0, 0, st),
              b = yv::drawing::newPointRecord(1, 0, 0, st);
    int layerWord = 1;
    Set_Attribute_Line_Type(layerWord, type);
    return yv::drawing::newLineRecord(a, b, 0, layerWord, st);
  }
};

// Pins the record layout to fixed byte positions. If a field moved, setters and getters would
// still agree with each other, so the test reads the raw bytes instead.
TEST_F(LineTypeTable, RecordFieldsLieAtTheirByteOffsets) {
  Line_Type_Record r;
  r.setChars(kName, "AB", kNameChars);
  r.setReal8(kPatternLength, 2.5);
  r.setWord(kComponentCount, 3);
  r.setElementFont(2, 7);
  r.setComponent(8, 44);
  r.setReal4(kComponentOffset + 4, 1.5f);
  unsigned char bytes[kRecordBytes];
  // The bytes are copied out with memcpy, here and below, because reading a double or an int
  // through a cast pointer into a char array could break alignment and aliasing rules.
  std::memcpy(bytes, r.w, sizeof bytes);
  EXPECT_EQ(bytes[0], 'A');
  EXPECT_EQ(bytes[1], 'B');
  EXPECT_EQ(bytes[2], ' ');
  EXPECT_EQ(bytes[63], ' ');
  EXPECT_EQ(bytes[64], 0);  // the text field is not touched by the name
  double d = 0;
  std::memcpy(&d, bytes + 1008, 8);
  EXPECT_EQ(d, 2.5);
  std::int32_t w = 0;
  std::memcpy(&w, bytes + 1020, 4);
  EXPECT_EQ(w, 3);
  // Element fonts and components are numbered from 1: font 2 lies at byte 428 and component 8 at
  // byte 604.
  std::memcpy(&w, bytes + 428, 4);
  EXPECT_EQ(w, 7);
  std::memcpy(&w, bytes + 604, 4);
  EXPECT_EQ(w, 44);
  float f = 0;
  std::memcpy(&f, bytes + 644, 4);
  EXPECT_EQ(f, 1.5f);
  // The first character sits in the lowest byte of its word.
  EXPECT_EQ(r.w[0] & 0xff, 'A');
  EXPECT_EQ((r.w[0] >> 8) & 0xff, 'B');
  // A zero word reads as four blanks.
  Line_Type_Record zero;
  EXPECT_EQ(zero.name(), std::string(64, ' '));
}

TEST_F(LineTypeTable, TheBuiltInTypesComeFromTheLineDefaults) {
  int count = 0;
  Line_Type_Count(count);
  // The count is 18 although the last built-in type is 17: it is the next number to hand out, as
  // the first stored user type shows.
  EXPECT_EQ(count, 18);
  const struct {
    int n;
    const char* name;
  } cases[] = {
      {1, "DOT_YV"}, {4, "DASH2_YV"}, {8, "DIVIDE2_YV"}, {9, "USER1_YV"}, {17, "USER9_YV"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.n);
    const Line_Type_Record r = yv::storedLineType(c.n);
    EXPECT_EQ(std::string(yv::trimmedRight(r.name())), c.name);
    EXPECT_EQ(r.elementCount(), Line_Type_Defaults.segmentCount[c.n]);
    EXPECT_EQ(r.elementLength(1), Line_Type_Defaults.segments[c.n][0]);
    EXPECT_EQ(r.patternLength(), Line_Type_Defaults.patternLengthCopy[c.n]);
    EXPECT_EQ(r.word(kTextFlag), 0);
    // A built-in type is marked with 1, whereas a user type is marked with its own number, as the
    // test of storing shows for type 20.
    EXPECT_EQ(Line_Type_Table.inUse[c.n], 1);
    EXPECT_EQ(Line_Type_Table.usage[c.n], kUsed);
  }
  EXPECT_EQ(Line_Type_Table.inUse[18], 0);
  EXPECT_EQ(yv::storedLineType(18), Line_Type_Record{});  // never written: zeros
}

TEST_F(LineTypeTable, StoringAboveTheCountTakesTheFirstFreeNumberAndRaisesTheCount) {
  // addType passes kMaxTypes as the wanted number, which is not below the count, so the table
  // picks a free number itself: 18 to 22 here.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(addType(dashType("T" + std::to_string(i))), 18 + i);
  Line_Type_Table.inUse[20] = 0;  // purged
  EXPECT_EQ(addType(dashType("AGAIN")), 20);
  int count = 0;
  Line_Type_Count(count);
  // The count goes up by one with each new type, even when a purged number is used again: 18 at
  // the start plus six stores gives 24, although the highest number taken is 22.
  EXPECT_EQ(count, 24);
  EXPECT_EQ(Line_Type_Table.inUse[20], 20);
  Select_Line_Type(20);
  EXPECT_EQ(std::string(yv::trimmedRight(Line_Type_Table.currentName.view())), "AGAIN");
  // A number inside the table is stored over.
  int n = 19;
  // The stored name comes from currentName and not from the name field of the current record,
  // which still holds the type selected above.
  Line_Type_Table.currentName.set("OVER");
  Allocate_Line_Type(n, kStoreCurrent);
  EXPECT_EQ(n, 19);
  EXPECT_EQ(std::string(yv::trimmedRight(yv::storedLineType(19).name())), "OVER");
}

TEST_F(LineTypeTable, AFullTableGivesZeroAndSaysSo) {
  Line_Type_Table.count = kMaxTypes;
  // Marks each user number as taken without storing records, since the search for a free number
  // goes by inUse. Number 0, the solid line, is the answer when none is free.
  for (int i = kFirstUser; i < kMaxTypes; ++i) Line_Type_Table.inUse[i] = i;
  EXPECT_EQ(addType(dashType("NOROOM")), 0);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(kTableFullMessage)));
  Save_Line_Type(-1);
  // The kByName mode looks for savedName instead of currentName, and must also give 0 when the
  // name is new and the table is full.
  Line_Type_Table.savedName.set("NOROOM");
  int n = 0;
  Allocate_Line_Type(n, kByName);
  EXPECT_EQ(n, 0);
  // A free number is still taken when the count has reached the end.
  Line_Type_Table.inUse[1000] = 0;
  EXPECT_EQ(addType(dashType("LATE")), 1000);
  EXPECT_EQ(Line_Type_Table.count, kMaxTypes);
}

TEST_F(LineTypeTable, TakingOverByNameMatchesOnlyTypesPresentBeforeTheRead) {
  const int existing = addType(dashType("BORDER"));
  // Fixes the count at the start of the read. Types below it can match by name; those added during
  // the read cannot, which is why the two NEW records further down get different numbers.
  yv::beginLineTypeRead();
  bool added = true;
  // The incoming record has length 99 so that a write over the existing type would show: the
  // stored length must still be 4.
  EXPECT_EQ(yv::takeOverLineType(dashType("BORDER", 99.0), added), existing);
  EXPECT_FALSE(added);
  EXPECT_EQ(yv::storedLineType(existing).patternLength(), 4.0);  // nothing written
  const int first = yv::takeOverLineType(dashType("NEW"), added);
  EXPECT_TRUE(added);
  // A second record of the same name within one read is a type of its own.
  const int second = yv::takeOverLineType(dashType("NEW"), added);
  EXPECT_TRUE(added);
  EXPECT_NE(first, second);
  yv::endLineTypeRead();
  // Names compare over all 64 characters.
  EXPECT_NE(yv::takeOverLineType(dashType("BORDER2"), added), existing);
}

TEST_F(LineTypeTable, SelectCachesUntilAskedToReadAgain) {
  const int n = addType(dashType("CACHED"));
  Select_Line_Type(n);
  Line_Type_Record changed = dashType("CHANGED");
  // Changes the store behind the table's back. Selecting the same number again still gives the old
  // record, because n is the cached number.
  Put_Store_Record(Line_Type_Table.store, n, changed.w);
  Select_Line_Type(n);
  EXPECT_EQ(std::string(yv::trimmedRight(Line_Type_Table.currentName.view())), "CACHED");
  // A nonzero kReselect in the current record forces the next select to read the store, and that
  // read clears it again.
  Line_Type_Table.current.setWord(kReselect, 1);
  Select_Line_Type(n);
  EXPECT_EQ(std::string(yv::trimmedRight(Line_Type_Table.currentName.view())), "CHANGED");
  EXPECT_EQ(Line_Type_Table.current.word(kReselect), 0);
}

TEST_F(LineTypeTable, SavedRecordCarriesATypeWhileTheCurrentOneIsReused) {
  const int a = addType(dashType("FIRST", 3.0));
  Save_Line_Type(a);
  Select_Line_Type(5);
  // With -1 the saved record only becomes the current one and belongs to no stored number, so
  // cached is -1 too. With a real number, as below, it is also written to the store.
  Restore_Saved_Line_Type(-1);
  EXPECT_EQ(Line_Type_Table.current.patternLength(), 3.0);
  EXPECT_EQ(Line_Type_Table.cached, -1);
  Line_Type_Table.saved.setReal8(kPatternLength, 7.0);
  Restore_Saved_Line_Type(a);
  EXPECT_EQ(yv::storedLineType(a).patternLength(), 7.0);
}

TEST_F(LineTypeTable, TextsOfAPatternAreStoredButComponentNamesOfACompositeAreKept) {
  Line_Type_Record t = dashType("WITHTEXT");
  t.setWord(kTextFlag, 1);
  Line_Type_Table.currentText.set("GAS");
  Line_Type_Table.current = t;
  Line_Type_Table.currentName.set("WITHTEXT");
  int n = kMaxTypes;
  Allocate_Line_Type(n, kStoreCurrent);
  EXPECT_EQ(yv::storedLineType(n).chars(kText, 3), "GAS");
  Line_Type_Record c = dashType("COMPOSITE");
  c.setWord(kComponentCount, 1);
  c.setWord(kTextFlag, 1);
  c.setChars(kText, "WITHTEXT", kComponentNameChars);
  // currentText was last set to GAS, but the text field of a composite holds its component names.
  // Storing GAS there would destroy the name WITHTEXT, by which the component is found later.
  Line_Type_Table.current = c;
  Line_Type_Table.currentName.set("COMPOSITE");
  int m = kMaxTypes;
  Allocate_Line_Type(m, kStoreCurrent);
  EXPECT_EQ(yv::storedLineType(m).componentName(1), yv::fixedField("WITHTEXT", 32));
}

TEST_F(LineTypeTable, FindsByNameWithoutRegardToCaseAndBlanks) {
  const int n = addType(dashType("Fence Line"));
  EXPECT_EQ(Find_Line_Type_By_Name(yv::fixedField("  fence line", 256), 1), n);
  EXPECT_EQ(Find_Line_Type_By_Name("DASH_YV", 1), 3);
  // The second argument is where the search starts: DASH_YV is type 3, so it is found from 1 but
  // no longer from 4.
  EXPECT_EQ(Find_Line_Type_By_Name("DASH_YV", 4), -1);
  EXPECT_EQ(Find_Line_Type_By_Name("NOSUCH", 1), -1);
  // The number given is left out of the search, so a type does not find itself; 0 leaves out no
  // user type.
  EXPECT_EQ(Find_Other_Line_Type(n, "Fence Line"), -1);
  EXPECT_EQ(Find_Other_Line_Type(0, "Fence Line"), n);
  EXPECT_EQ(Find_Other_Line_Type(0, "fence line"), -1);  // components match exactly
}

TEST_F(LineTypeTable, NameOfAFreeOrUnknownNumberIsBlank) {
  const int n = addType(dashType("NAMED"));
  std::string name;
  int length = -1, composite = -1;
  Line_Type_Name(n, name, length, composite);
  // The name comes back padded to 256 characters, more than the 64 the record stores; length
  // counts it without the trailing blanks, 5 for NAMED.
  EXPECT_EQ(name.size(), 256u);
  EXPECT_EQ(length, 5);
  EXPECT_EQ(composite, 0);
  for (int k : {0, n + 1, 3000}) {
    Line_Type_Name(k, name, length, composite);
    EXPECT_EQ(name, std::string(256, ' '));
    EXPECT_EQ(length, 0);
  }
}

TEST_F(LineTypeTable, RunTimePatternLengthsWinOverTheStoredOnes) {
  Line_Type_Defaults.patternLength[3] = 12.5;
  double length = 0;
  Line_Type_Pattern_Length(3, length);
  EXPECT_EQ(length, Line_Type_Defaults.patternLengthCopy[3]);
  // Until this call the table still answers with the length copied at set-up. Only the reset
  // carries the changed run-time length, 12.5, into the built-in type.
  Reset_Builtin_Line_Types();
  Line_Type_Pattern_Length(3, length);
  EXPECT_EQ(length, 12.5);
}

TEST_F(LineTypeTable, ClassAndPredicatesOfTheCurrentLineType) {
  Line_Type_Record t = dashType("TEXTS");
  t.setWord(kTextFlag, 1);
  const int withTexts = addType(t);
  const int plain = addType(dashType("PLAIN"));
  Line_Type_Record c = dashType("BAND");
  c.setWord(kComponentCount, 2);
  const int composite = addType(c);
  const struct {
    int type, cls;
    bool texts, compositeType, plainPattern;
  } cases[] = {{0, 1, false, false, false},    {5, 1, false, false, true},
               {12, 0, false, false, false},   {withTexts, 0, true, false, false},
               {plain, 2, false, false, true}, {composite, 2, false, true, true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.type);
    // The three predicates take no argument and judge the type in colourCode, while
    // Line_Type_Class is given its number, so both must name the same type.
    Pen_State.colourCode = k.type;
    EXPECT_EQ(Line_Type_Class(k.type), k.cls);
    EXPECT_EQ(Has_Line_Type_Texts(), k.texts);
    EXPECT_EQ(Is_Composite_Line_Type(), k.compositeType);
    EXPECT_EQ(Is_Plain_Pattern(), k.plainPattern);
  }
  Pen_State.colourCode = 0;
}

TEST_F(LineTypeTable, CountingMarksTypesOfEntitiesAndComponentsButNotOfDimensions) {
  const int used = addType(dashType("USED"));
  const int part = addType(dashType("PART"));
  Line_Type_Record c = dashType("BAND");
  c.setWord(kComponentCount, 1);
  // The component is held by number, so the part has to be stored before the composite that names
  // it.
  c.setComponent(1, part);
  const int composite = addType(c);
  const int unused = addType(dashType("UNUSED"));
  const int onDimension = addType(dashType("DIMENSION"));
  const int readIn = addType(dashType("READIN"));
  // A type marked kReadIn counts as used although no entity has it, and counting must leave that
  // mark in place.
  Line_Type_Table.usage[readIn] = kReadIn;
  Line_Type_Table.usage[unused] = kUsed;  // stale: counted again
  lineWithType(used);
  // A symbol with the composite type.
  Symbol_Record s{};
  s.w[yv::symbol::kCode] = 1;
  int layerWord = 1;
  Set_Attribute_Line_Type(layerWord, composite);
  s.w[yv::symbol::kLayer] = layerWord;
  Put_Store_Record(Stores.symbols, 1, s.w);
  // The record was put straight into the store, so the highest symbol number is set by hand to
  // bring it within the range that is counted.
  Drawing_Counts.highest(yv::kSymbolClass) = 1;
  Dimension_Record d{};
  d.w[yv::dimension::kFirstPoint] = 1;
  layerWord = 1;
  Set_Attribute_Line_Type(layerWord, onDimension);
  d.w[yv::dimension::kLayer] = layerWord;
  Put_Store_Record(Stores.dimensions, 1, d.w);
  // Without this the dimension would not be reached at all, and the check that its line type stays
  // unused would prove nothing.
  Drawing_Counts.highest(yv::kDimensionClass) = 1;

  int userTypes = 0, usedTypes = 0, layers = 0;
  Count_Used_Line_Types(userTypes, usedTypes, layers);
  EXPECT_EQ(userTypes, 6);
  EXPECT_EQ(usedTypes, 4);  // used, composite, its part, read in
  EXPECT_EQ(layers, 1);
  EXPECT_EQ(Layer_Table.used[1], 1);
  EXPECT_EQ(Line_Type_Table.usage[used], kUsed);
  EXPECT_EQ(Line_Type_Table.usage[composite], kUsed);
  EXPECT_EQ(Line_Type_Table.usage[part], kUsed);
  EXPECT_EQ(Line_Type_Table.usage[unused], kUnused);
  EXPECT_EQ(Line_Type_Table.usage[onDimension], kUnused);
  EXPECT_EQ(Line_Type_Table.usage[readIn], kReadIn);
}

TEST_F(LineTypeTable, WithOnlyBuiltInTypesThePurgeDeletesNothing) {
  Purge_Unused_Line_Types(0);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(kOnlyBuiltInMessage)));
  EXPECT_EQ(Line_Type_Table.purged, 0);
}

TEST_F(LineTypeTable, PurgeKeepsTheCurrentTheUsedAndComponentsOfUsedTypes) {
  // Three types must survive for different reasons: BAND because a line has it, PART because BAND
  // needs it, and CURRENT because it is the pen's type. The two left over are purged.
  const int part = addType(dashType("PART"));
  Line_Type_Record c = dashType("BAND");
  c.setWord(kComponentCount, 1);
  c.setComponent(1, part);
  const int composite = addType(c);
  const int current = addType(dashType("CURRENT"));
  const int gone1 = addType(dashType("GONE1"));
  const int gone2 = addType(dashType("GONE2"));
  lineWithType(composite);
  Pen_State.colourCode = current;
  Purge_Unused_Line_Types(0);
  // The pen no longer protects CURRENT from here on, so in the second purge only the line added
  // below keeps it.
  Pen_State.colourCode = 0;
  EXPECT_EQ(Line_Type_Table.purged, 2);
  for (int kept : {part, composite, current}) EXPECT_NE(Line_Type_Table.inUse[kept], 0) << kept;
  for (int gone : {gone1, gone2}) EXPECT_EQ(Line_Type_Table.inUse[gone], 0) << gone;
  EXPECT_EQ(yv::storedLineType(gone1).name(), yv::fixedField("GONE1", 64));  // the record stays
  // Once an entity uses the last one, every user type is in use.
  lineWithType(current);
  Purge_Unused_Line_Types(0);
  EXPECT_EQ(Line_Type_Table.purged, 0);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(kAllUsedMessage)));
}

// The answers are 1 delete, 2 delete all, 3 keep and 4 stop. With 3 and 4 the first type is kept
// and the purge ends at the second, so the last two are never asked about.
TEST_F(LineTypeTable, PurgeQuestionAnswersDeleteDeleteAllKeepAndStop) {
  const struct {
    std::vector<int> answers;
    std::vector<bool> deleted;  // of four unused types
  } cases[] = {
      {{1, 3, 1, 3}, {true, false, true, false}},
      {{2}, {true, true, true, true}},  // delete this and the rest without asking
      {{3, 4}, {false, false, false, false}},
      {{0, 0, 0, 0}, {false, false, false, false}},  // each box closed (Escape): kept
  };
  for (const auto& k : cases) {
    // Each case starts from a fresh table; types kept in the case before would otherwise be asked
    // about too and use up the answers.
    SetUp();
    int types[4];
    for (int i = 0; i < 4; ++i) types[i] = addType(dashType("T" + std::to_string(i)));
    for (int a : k.answers) yv::test::chooseInDialog(a);
    Purge_Unused_Line_Types(1);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Line_Type_Table.inUse[types[i]] == 0, k.deleted[static_cast<std::size_t>(i)]) << i;
    yv::test::clearDialogScript();
  }
}

TEST_F(LineTypeTable, DefaultsOfAPickedTypeAreAppliedWhenTheUserAgrees) {
  Line_Type_Record r = dashType("PENNED");
  r.setWord(kDefaultPen, 5);
  r.setWord(kDefaultStyle, 3);
  const int asks = addType(r);
  // The first type was stored without this flag, so its defaults are applied only after the user
  // says OK. With the flag set they are applied at once.
  r.setWord(kApplyDefaults, 1);
  r.setWord(kDefaultPen, 6);
  r.setChars(kName, "SILENT", kNameChars);
  const int silent = addType(r);
  Pen_State.chosenPen = Pen_State.currentPen = 1;
  Pen_State.chosenStyleCode = Pen_State.lineStyleCode = 0;
  yv::test::clickInDialog(yv::prompt_form::kNo);
  Apply_Line_Type_Defaults(asks);
  EXPECT_EQ(Pen_State.chosenPen, 1);
  yv::test::clickInDialog(yv::prompt_form::kOk);
  Apply_Line_Type_Defaults(asks);
  EXPECT_EQ(Pen_State.chosenPen, 5);
  EXPECT_EQ(Pen_State.currentPen, 5);
  EXPECT_EQ(Pen_State.chosenStyleCode, 3);
  Apply_Line_Type_Defaults(silent);  // no answer queued: not asked
  EXPECT_EQ(Pen_State.chosenPen, 6);
  // Both defaults are -1 here, which stands for none, so the pen keeps the 6 from the type before.
  Apply_Line_Type_Defaults(addType(dashType("NODEFAULTS")));
  EXPECT_EQ(Pen_State.chosenPen, 6);
}

TEST_F(LineTypeTable, ComponentsAreResolvedByNameAndMissingOnesBecomeSolid) {
  Line_Type_Record t = dashType("TEXTED");
  t.setWord(kTextFlag, 1);
  const int texted = addType(t);
  Line_Type_Record c = dashType("PIPE");
  c.setWord(kComponentCount, 3);
  c.setChars(kText, "TEXTED", kComponentNameChars);
  c.setChars(kText + 32, "MISSING", kComponentNameChars);
  c.setChars(kText + 64, "DASH_YV", kComponentNameChars);
  // The numbers start as -1 so that whatever the record holds afterwards was found by name:
  // TEXTED, 0 for the missing one and 3 for DASH_YV.
  for (int k = 1; k <= 3; ++k) c.setComponent(k, -1);
  const int composite = addType(c);
  Resolve_Component_Line_Types();
  const Line_Type_Record r = yv::storedLineType(composite);
  EXPECT_EQ(r.component(1), texted);
  EXPECT_EQ(r.component(2), 0);
  EXPECT_EQ(r.component(3), 3);
  // The composite was stored without the text flag and gets it while its components are resolved,
  // because TEXTED has texts.
  EXPECT_TRUE(r.hasTexts());
  EXPECT_TRUE(textWindowHas(yv::messageUsed(kComponentMissingMessage)));
}

TEST_F(LineTypeTable, AllSixteenComponentsOfACompoundAreResolved) {
  const int own = addType(dashType("OWN"));
  Line_Type_Record c = dashType("WIDE");
  c.setWord(kComponentCount, kMaxComponents);
  for (int k = 1; k <= kMaxComponents; ++k) {
    // Each name takes 32 characters of the text field, so component 16 starts 32 * 15 = 480
    // characters into it. Two names alternate, so a shifted name or number would show.
    c.setChars(kText + kComponentNameChars * (k - 1), k % 2 == 0 ? "OWN" : "DASH_YV",
               kComponentNameChars);
    c.setComponent(k, -1);
  }
  const int composite = addType(c);
  Resolve_Component_Line_Types();
  const Line_Type_Record r = yv::storedLineType(composite);
  for (int k = 1; k <= kMaxComponents; ++k) EXPECT_EQ(r.component(k), k % 2 == 0 ? own : 3) << k;
  EXPECT_EQ(r.componentName(16).substr(0, 3), "OWN");
}

TEST_F(LineTypeTable, FontsOfLineTypeTextsAreRegisteredOnce) {
  Symbol_File_Table = {};
  Symbol_File_Table.count = 1;
  Symbol_File_Table.names[1] = yv::fixedField("TEXT", 256);
  int first = 0, again = 0;
  Register_Symbol_File_Name("LTFONT", first);
  Register_Symbol_File_Name("LTFONT", again);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(again, 2);
  EXPECT_EQ(Symbol_File_Table.count, 2);
  // Only the count is raised to reach the limit. A new font then falls back to number 1, here
  // TEXT, with a message and no new entry.
  Symbol_File_Table.count = yv::names::kMaxSymbolFiles;
  int full = 0;
  Register_Symbol_File_Name("ANOTHER", full);
  EXPECT_EQ(full, 1);
  EXPECT_TRUE(textWindowHas(yv::messageUsed(kFontTableFullMessage)));
  // The symbol file table is global and the fixture does not reset it itself, so it is emptied
  // before leaving.
  Symbol_File_Table = {};
}

TEST_F(LineTypeTable, ARefusedReadPutsTheMarksBack) {
  const int before = addType(dashType("BEFORE"));
  yv::Line_Type_Table_Marks marks;
  // The marks must be taken before the read begins, since they are the state to return to.
  yv::takeLineTypeMarks(marks);
  yv::beginLineTypeRead();
  bool added = false;
  const int n = yv::takeOverLineType(dashType("READ"), added);
  Line_Type_Table.usage[n] = kReadIn;
  Reset_Builtin_Line_Types();
  yv::restoreLineTypeMarks(marks);
  EXPECT_EQ(Line_Type_Table.inUse[n], 0);
  EXPECT_EQ(Line_Type_Table.usage[n], 0);
  // For BEFORE at 18 the count is 19 again, as if READ had never been added. The start count of
  // the read is back at 0 as well, without a call of endLineTypeRead.
  EXPECT_EQ(Line_Type_Table.count, before + 1);
  EXPECT_EQ(Line_Type_Table.readStartCount, 0);
}

}  // namespace
