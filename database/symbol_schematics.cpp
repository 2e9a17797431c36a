/*
 * Passes the symbol number straight on to the cross-reference update.
 */
#include "database/symbol_schematics.h"

#include "attributes/cross_references.h"

void Settle_Symbol_Schematics(int n) { Symbol_Delete_Cross_Update(n); }
