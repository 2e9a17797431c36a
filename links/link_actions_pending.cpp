#include "base/pending.h"
#include "links/link_actions.h"

// Hot links are not built yet: no symbol carries an action.
int Link_Action_Code(int /*n*/) {
  YV_PENDING();
  return 0;
}
