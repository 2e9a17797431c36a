// The symbol search under a pick: symbols without extents at the pick, the
// sub-kinds, the frame of ordinary symbols, the smallest extents first, the
// counting and best-at-once modes, the user's choice and its cancel, and a
// playing macro stopped by Escape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/macro_state.h"
#include "database/candidate_flash.h"
#include "database/entity_class.h"
#include "database/nearest_entities.h"
#include "database/nearest_symbol.h"
#include "database/tests/choice_clicks.h"
#include "database/tests/symbol_makers.h"
#include "graphics/input_state.h"
#include "links/playback_stop.h"

namespace {

using namespace yv;
using namespace yv::test;
namespace ns = yv::nearest_symbol;

class SymbolSearch : public PickChoiceTest {
 protected:
  // found, mode and confirmed after a search at (x, y).
  struct Result {
    int found, mode, confirmed;
  };
  // The search takes its input and gives its result through the same variables: found goes in as
  // the symbol to leave out and comes back as the answer, and mode comes back as a status.
  // confirmed starts at -1, a value no test expects, so a search that leaves it unset is noticed.
  static Result search(double x, double y, int mode, int subKind = ns::kAll, int leaveOut = 0) {
    Result r{leaveOut, mode, -1};
    double z = 0.0;
    Find_Nearest_Symbol(r.found, x, y, z, r.mode, r.confirmed, subKind);
    return r;
  }
  // In the counting mode found is the number of candidates. That holds only when no symbol without
  // extents lies at the pick, since such a symbol's own number comes back even in this mode.
  static int count(double x, double y, int subKind) {
    return search(x, y, ns::kCountOnly, subKind).found;
  }
};

// At (50, 50) both near and later are 0.5 away, and near wins because it was made first. At (50,
// 51.4) later is 0.9 away while near is 1.4 off in y alone, so only later is in reach. The boxed
// symbol holds that point too, but is taken only when no symbol without extents is at the pick, as
// at (45, 45).
TEST_F(SymbolSearch, ASymbolWithoutExtentsAtThePickIsTakenAtOnce) {
  const int boxed = symbolOver(40, 40, 60, 60);  // holds the pick, and comes first
  const int near = symbolAt(50.5, 50);
  const int later = symbolAt(50, 50.5);
  symbolAt(53, 50);  // beyond the pick size
  struct Case {
    const char* what;
    double x, y;
    int mode, found;
  } cases[] = {
      {"lowest insertion point at the pick wins", 50, 50, 0, near},
      {"even in the counting mode", 50, 50, ns::kCountOnly, near},
      {"only the boxed one further off", 45, 45, 0, boxed},
      {"the later one alone", 50, 51.4, 0, later},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = search(c.x, c.y, c.mode);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.mode, nearest::kStatusFound);
    EXPECT_EQ(r.confirmed, 0);
  }
}

// All four extents hold (50, 50), so the counts differ by kind alone. The first two symbols share
// a code; the attribute set by makeEditorText is what makes the second an editor text.
TEST_F(SymbolSearch, EachSubKindOffersItsOwnSymbols) {
  symbolOver(40, 40, 60, 60, kTextCode);
  makeEditorText(symbolOver(41, 41, 59, 59, kTextCode));
  symbolOver(42, 42, 58, 58, kReferenceCode);
  symbolOver(43, 43, 57, 57, kBitmapCode);
  struct Case {
    int subKind, count;
  } cases[] = {
      {ns::kSymbols, 2},
      {ns::kTexts, 1},
      {ns::kSymbolsAndTexts, 3},
      {ns::kBitmaps, 1},
      {ns::kOrdinaryAndBitmaps, 3},
      {6, 0},  // bitmaps pass the hidden test but are not offered
      {ns::kAll, 4},
      {ns::kEditorTexts, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subKind);
    EXPECT_EQ(count(50, 50, c.subKind), c.count);
  }
}

// Both symbols have the same extents, ending at x = 60, so only their codes can make the
// difference. At 60.5 the reference symbol is still hit by its widening while the text is already
// missed.
TEST_F(SymbolSearch, AnOrdinarySymbolIsHitInsideItsFrameOthersOnTheirWidenedExtents) {
  const int text = symbolOver(40, 40, 60, 60, kTextCode);
  const int reference = symbolOver(40, 40, 60, 60, kReferenceCode);
  struct Case {
    const char* what;
    double x;
    std::vector<int> hits;
  } cases[] = {
      {"inside the frame", 59.5, {text, reference}},
      {"outside the frame within the pick size", 60.5, {reference}},
      {"beyond the pick size", 61.5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(count(c.x, 50, ns::kAll), static_cast<int>(c.hits.size()));
    // A count does not tell which symbol was hit, so a lone hit is searched for again to get its
    // number.
    if (c.hits.size() == 1) { EXPECT_EQ(search(c.x, 50, 998).found, c.hits[0]); }
  }
}

// The areas are 6000 for wide and 100 for each of the others. On a tie the earlier symbol stays
// first, so sameArea is found only once small is left out. Leaving out -small still counts two,
// wide and sameArea.
TEST_F(SymbolSearch, TheSmallestExtentsComeFirst) {
  const int wide = symbolOver(0, 0, 100, 60);
  const int small = symbolOver(45, 45, 55, 55);
  const int sameArea = symbolOver(44, 44, 54, 54);  // not strictly smaller
  EXPECT_EQ(search(50, 50, ns::kBestAtOnce).found, small);
  EXPECT_EQ(search(50, 50, ns::kBestAtOnce, ns::kAll, small).found, sameArea)
      << "the one left out is not offered";
  EXPECT_EQ(search(20, 20, ns::kBestAtOnce).found, wide);
  EXPECT_EQ(search(50, 50, ns::kCountOnly, ns::kAll, -small).found, 2)
      << "a negative number leaves out its magnitude";
}

// Left accepts the blinking symbol, middle passes on to the next and right cancels. Passing over
// every candidate and cancelling both give found 0; only the returned mode tells them apart.
TEST_F(SymbolSearch, SeveralCandidatesAreOfferedBlinking) {
  const int wide = symbolOver(0, 0, 100, 60);
  const int small = symbolOver(45, 45, 55, 55);
  struct Case {
    const char* what;
    std::deque<int> buttons;
    int found, mode, confirmed;
  } cases[] = {
      {"the first accepted", {kLeft}, small, nearest::kStatusFound, 1},
      {"passed on to the second", {kMiddle, kLeft}, wide, nearest::kStatusFound, 1},
      {"every one passed over", {kMiddle, kMiddle}, 0, nearest::kStatusFound, 0},
      {"cancelled", {kRight}, 0, ns::kStatusCancelled, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    answerChoicesWith(c.buttons);
    const Result r = search(50, 50, 0);
    // Every scripted click must be used up, which shows that the search asked as often as the row
    // expects.
    EXPECT_EQ(choiceClicksLeft(), 0);
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.mode, c.mode);
    EXPECT_EQ(r.confirmed, c.confirmed);
    EXPECT_EQ(Pick_Candidate_List.w[1], entityWord(kSymbolClass, small)) << "the smallest first";
  }
}

TEST_F(SymbolSearch, AReferenceSymbolOrBitmapSaysWhatItShowsBeforeItBlinks) {
  const int reference = symbolOver(45, 45, 55, 55, kReferenceCode);
  giveSymbolText(reference, "PLANS.DTA|GROUND");
  const int bitmap = symbolOver(40, 40, 60, 60, kBitmapCode);
  giveSymbolText(bitmap, "PHOTO.BMP");
  symbolOver(0, 0, 100, 60);  // a text: no name shown
  // Three passes let every candidate blink, from the smallest extents to the largest: reference,
  // bitmap, then text. Accepting an earlier one would end the search before the rest had their
  // turn.
  answerChoicesWith({kMiddle, kMiddle, kMiddle});
  search(50, 50, 0);
  int named = 0;
  for (const std::string& l : textWindowLines())
    named += (l.find("PLANS.DTA|GROUND") != std::string::npos) +
             (l.find("PHOTO.BMP") != std::string::npos);
  EXPECT_EQ(named, 2);
  EXPECT_EQ(timesShown(ns::kNamedTextMessage), 2);
}

TEST_F(SymbolSearch, TheScanKeepsFiveHundredCandidates) {
  // One symbol more than the scan keeps; the surplus one is dropped with a single message and the
  // search still gives its count.
  for (int i = 0; i < 501; ++i) symbolOver(40, 40, 60, 60, kReferenceCode);
  EXPECT_EQ(count(50, 50, ns::kAll), 500);
  EXPECT_EQ(timesShown(pick::kTooManyMessage), 1);
}

TEST_F(SymbolSearch, OneCandidateIsTakenSilentlyUnlessMode999Asks) {
  symbolOver(0, 0, 100, 60);
  const int only = symbolOver(150, 0, 160, 10);
  // The pick lies outside the wide symbol, so there is one candidate, and mode 0 returns it with
  // no click prepared. Mode 999 puts the same candidate to the user, who can then refuse it.
  EXPECT_EQ(search(155, 5, 0).found, only);
  answerChoicesWith({kRight});
  const Result asked = search(155, 5, 999);
  EXPECT_EQ(asked.found, 0);
  EXPECT_EQ(asked.mode, ns::kStatusCancelled);
}

// A miss still returns kStatusFound, so a caller must look at found, not at the mode, to know
// whether there is a symbol. A negative sub-kind silences the message just as the quiet modes do.
TEST_F(SymbolSearch, NothingFoundSaysSoUnlessQuiet) {
  symbolOver(0, 0, 10, 10);
  struct Case {
    int mode, subKind, message, shown;
  } cases[] = {
      {0, ns::kAll, ns::kNoSymbolMessage, 1},
      {0, ns::kBitmaps, ns::kNoBitmapMessage, 1},
      {ns::kSilentMode, ns::kAll, ns::kNoSymbolMessage, 0},
      {ns::kQuietFrom, ns::kAll, ns::kNoSymbolMessage, 0},
      {0, -ns::kAll, ns::kNoSymbolMessage, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.mode << " " << c.subKind);
    // Several rows look for the same message, so one left from an earlier row would spoil the
    // count.
    clearTextWindowLines();
    const Result r = search(80, 80, c.mode, c.subKind);
    EXPECT_EQ(r.found, 0);
    EXPECT_EQ(r.mode, nearest::kStatusFound);
    EXPECT_EQ(timesShown(c.message), c.shown);
  }
}

// The steps build on each other and must stay in this order: each search leaves the macro playing
// for the next, until the miss at (80, 80) ends it.
TEST_F(SymbolSearch, DuringPlaybackEscapeStopsTheSearchAndAMissEndsThePlayback) {
  const int symbol = symbolOver(0, 0, 10, 10);
  put_key(kEscapeKey);
  EXPECT_EQ(search(5, 5, 0).found, symbol) << "Escape matters only while a macro plays";
  // Removes the Escape of the first search, so that only the one put in after the playback starts
  // can stop the second.
  flush_keys();
  startPlayback({"1"});
  put_key(kEscapeKey);
  Result r = search(5, 5, 0);
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(r.mode, ns::kStatusCancelled);
  EXPECT_NE(macroWord(kMacroPlaying), 0) << "a stop of the search only";
  Playback_Stop.requested = 1;
  r = search(5, 5, 0);
  EXPECT_EQ(r.mode, ns::kStatusCancelled) << "a stop asked for by other code";
  // The search clears the request as it obeys it. Otherwise the next search would be cancelled too
  // instead of finding the symbol.
  EXPECT_EQ(Playback_Stop.requested, 0);
  r = search(5, 5, 0);
  EXPECT_EQ(r.found, symbol);
  EXPECT_NE(macroWord(kMacroPlaying), 0);
  r = search(80, 80, 0);
  EXPECT_EQ(r.found, 0);
  EXPECT_EQ(macroWord(kMacroPlaying), 0) << "nothing found ends the playback";
}

}  // namespace
