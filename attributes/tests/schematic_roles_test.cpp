// The roles the database's symbol switching reads: contacts and relays by
// their attributes while schematics are on; switching a relay or contact
// through it renews the relay's texts and draws its contacts again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/schematic_roles.h"
#include "attributes/tests/cross_references_fixture.h"
#include "database/symbol_schematics.h"

namespace x6xreftest {

class X6Roles : public X6Schematic {
 protected:
  static std::pair<int, std::string> roleOf(int n) {
    int role = 99;
    std::string name = "?";
    Schematic_Symbol_Role(n, role, name);
    return {role, name};
  }
};

TEST_F(X6Roles, AContactAndARelayGiveTheirRoleAndRelayName) {
  sheet();
  const int closed = device("CLOS", 140, 50, "2K5");
  const int relay = device("RELAY", 140, 80, "2K5");
  const int unnamed = device("OPEN", 140, 0);
  const int terminal = device("TERM", 170, 0, "2K5");
  EXPECT_EQ(roleOf(closed), std::make_pair(yv::schematic::kContact, std::string("2K5")));
  EXPECT_EQ(roleOf(relay), std::make_pair(-relay, std::string("2K5")));
  // A contact of no relay and a terminal play no part.
  EXPECT_EQ(roleOf(unnamed), std::make_pair(yv::schematic::kNoRole, std::string()));
  EXPECT_EQ(roleOf(terminal), std::make_pair(yv::schematic::kNoRole, std::string()));
}

TEST_F(X6Roles, WithSchematicsOffNoSymbolHasARole) {
  sheet(false);
  const int relay = device("RELAY", 140, 80, "2K5");
  const int contact = device("OPEN", 140, 0, "2K5");
  EXPECT_EQ(roleOf(relay), std::make_pair(yv::schematic::kNoRole, std::string()));
  EXPECT_EQ(roleOf(contact), std::make_pair(yv::schematic::kNoRole, std::string()));
}

TEST_F(X6Roles, SwitchingARelayReleasesItsContactsAndTakesItsTextsAway) {
  assignedSheet();
  Settle_Symbol_Schematics(relay_);
  EXPECT_TRUE(alive(relay_));
  EXPECT_TRUE(written().empty());
  for (int n : {closed_, open_}) {
    EXPECT_EQ(deviceOf(n), "") << n;
    // Drawn again where their labels were taken away.
    Load_Symbol(n);
    EXPECT_GT(Current.symbol.rec.w[yv::symbol::kCode], 0) << n;
  }
}

TEST_F(X6Roles, SwitchingAContactRedrawsItsRelaysTextsWithoutIt) {
  assignedSheet();
  // The contact is marked (hidden) as the delete leaves it pending.
  Load_Symbol(closed_);
  Current.symbol.rec.w[yv::symbol::kCode] = -Current.symbol.rec.w[yv::symbol::kCode];
  Put_Symbol(closed_);
  Settle_Symbol_Schematics(closed_);
  EXPECT_EQ(lineList(), "12");
  EXPECT_EQ(textsWithRole("REFERENCE"), std::vector<std::string>{"1K1-1"});
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"1K1"});
  // The contact is left as it was found.
  Load_Symbol(closed_);
  EXPECT_LT(Current.symbol.rec.w[yv::symbol::kCode], 0);
}

TEST_F(X6Roles, TheRoleEntriesRenewTheNamedRelaysTexts) {
  assignedSheet();
  // The list cut to the relay name's length given.
  Switch_Relay_Contacts("1K1XYZ", 3, 0, yv::schematic::kContact, 1);
  EXPECT_TRUE(withRole("REF_LINE").empty());
  EXPECT_TRUE(withRole("REFERENCE").empty());
  EXPECT_EQ(textsWithRole("MAST_REF"), std::vector<std::string>{"1K1"});
  Update_Relay_State("1K1", 12, 1);
  EXPECT_EQ(lineList(), "[7,]12");
}

}  // namespace x6xreftest
