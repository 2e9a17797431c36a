/*
 * Gets a symbol's target from Link_Action_Code and hands it back blank-padded; a negative length
 * becomes 0 and the text all blanks.
 */
#include "links/link_target_name.h"

#include "base/fixed_text.h"
#include "links/link_actions.h"

void Link_Target_Name(int symbol, std::string& text, int& length) {
  int code = 0, option = 0;
  std::string target;
  length = 0;
  Link_Action_Code(0, symbol, code, option, target, length);
  if (length < 0) length = 0;
  text = yv::fixedField(target.substr(0, static_cast<std::size_t>(length)),
                        yv::link_action::kTargetChars);
}
