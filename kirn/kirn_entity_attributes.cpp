// The non-graphic attributes of entities a KIRN program names, and the
// flash that shows one entity to the user.
#include <algorithm>
#include <string>

#include "attributes/nga.h"
#include "base/fixed_text.h"
#include "database/candidate_flash.h"
#include "database/entity_class.h"
#include "database/nga_store.h"
#include "kirn/kirn_entity_builtins.h"
#include "kirn/kirn_entity_class.h"

namespace {
constexpr std::size_t kPutText = 80;
constexpr std::size_t kGetText = 256;
constexpr int kNothingNamed = 1;
}  // namespace

void Kirn_Put_Attribute(int& entityRef, int& code, std::string& text, int& status) {
  const yv::kirn::Entity_Ref e = yv::kirn::decodeEntityRef(entityRef);
  if (e.kind == 0) {
    status = kNothingNamed;
    return;
  }
  code = std::max(code, 1);
  // Without a NUL, find gives npos and the minimum is 80; a NUL at index 5 keeps five characters.
  std::string value = text.substr(0, std::min(text.find('\0'), kPutText));
  value = yv::usedText(value);
  Put_NGA(yv::kirn::classOf(e.kind), e.number, code, value, static_cast<int>(value.size()));
  status = 0;
}

void Kirn_Get_Attribute(int& entityRef, int& code, std::string& text, int& length) {
  // Blanks and length 0 go in before the reference is decoded, so one that names nothing still
  // leaves a full 256-character field.
  text.assign(kGetText, ' ');
  length = 0;
  code = std::max(code, 1);
  const yv::kirn::Entity_Ref e = yv::kirn::decodeEntityRef(entityRef);
  if (e.kind == 0) return;
  Get_NGA(yv::kirn::classOf(e.kind), e.number, code, text, length);
  // The length is held to 0..256 and the text then padded or cut to 256, so the length cannot
  // reach past the text: 300 becomes 256.
  length = std::clamp(length, 0, static_cast<int>(kGetText));
  text.resize(kGetText, ' ');
}

void Kirn_Has_Attributes(int& entityRef, int& flag) {
  flag = 0;
  const yv::kirn::Entity_Ref e = yv::kirn::decodeEntityRef(entityRef);
  if (e.kind == 0) return;
  // A head record alone does not count: the flag needs a further record linked behind it.
  const int head = Nga_Head_Record(yv::kirn::classOf(e.kind), e.number);
  if (head < 1) return;
  int recordCode = 0, value = 0, next = 0;
  Get_Nga_Record(head, recordCode, value, next);
  flag = next != 0 ? 1 : 0;
}

void Kirn_Flash_Entity(int& entityRef, int& mode, int& answer) {
  const yv::kirn::Entity_Ref e = yv::kirn::decodeEntityRef(entityRef);
  // Set before the check, so a reference that names nothing reads as a cancel.
  answer = yv::pick::kCancelFrom;
  if (e.kind == 0) return;
  // The candidate list counts from 1.
  const int words[2] = {0, yv::entityWord(yv::kirn::classOf(e.kind), e.number)};
  Flash_Candidate_Entities(words, 1, 1, 1, mode, answer);
}
