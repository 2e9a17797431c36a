#pragma once
// What the relay cross-reference routines share: the device kinds and text
// roles of schematic symbols, read from their attributes, and a walk over
// the symbols in use.
#include <string>

namespace yv::schematic {

// Device kinds by attribute 6 (compared over the characters given).
inline constexpr int kNoDevice = 0, kOpenContact = 1, kClosedContact = 2, kRelay = 9;
// The texts the cross-reference tools write, by attribute 31.
inline constexpr const char* kMasterRole = "MAST_REF";
inline constexpr const char* kDescriptionRole = "DESCRIPTION";
inline constexpr const char* kReferenceRole = "REFERENCE";
inline constexpr const char* kLineListRole = "REF_LINE";
// Placement of the texts, relative to the relay's or contact's insertion
// point, and their justifications.
inline constexpr double kNameDx = 15, kNameDy = 2, kListDx = 30, kListDy = 1;
inline constexpr double kLabelDx = 5, kOpenLabelDy = 2, kClosedLabelDy = 5;
inline constexpr double kListLineDrop = 5, kListGap = 2;
inline constexpr int kCentred = 2, kLeftAligned = 0;
// Messages of the relay command.
inline constexpr int kAreaPrompt = 200, kNoBlocks = 3712, kPickRelay = 3714, kPickContacts = 3715,
                     kNotARelay = 3717, kNotAContact = 3718, kDescriptionPrompt = 3720,
                     kNamePrompt = 3721, kRelayIs = 3723, kRelayItems = 3724, kRelayItemCount = 3,
                     kRelayTitle = 3186, kContactTableFull = 4450;

// A device name as it is compared and stored: at most 12 characters,
// trailing blanks removed.
std::string deviceName(const std::string& text);
// The device kind of symbol n: ordinary symbols only (codes outside
// 990-999, read with either sign), by attribute 6.
int deviceKind(int n);
// Whether symbol n holds a symbol or text (its code is not 0).
bool symbolInUse(int n);
// Whether symbol n is an ordinary symbol or text (code outside 990-999).
bool plainSymbol(int n);
// Whether symbol n passes the current selection (and is shown).
bool symbolSelected(int n);
// The symbols' number range in use.
void symbolRange(int& first, int& last);
// Whether attribute 31 of symbol n is the role (over 12 characters).
bool hasRole(int n, const char* role);

}  // namespace yv::schematic
