// Opcodes 220-229: the reference numbers of entities of each kind.
#include "kirn/entity_ref_opcodes.h"
#include "kirn/machine.h"
#include "kirn/opcode_groups.h"

namespace {

using yv::kirn::Ref_Kind;

struct Encoding {
  Ref_Kind kind;
  bool alternate;
};
// Opcodes 220-229 in order.
constexpr Encoding kEncodings[] = {{Ref_Kind::line, true},      {Ref_Kind::circle, true},
                                   {Ref_Kind::symbol, true},    {Ref_Kind::plane, true},
                                   {Ref_Kind::dimension, true}, {Ref_Kind::point, false},
                                   {Ref_Kind::line, false},     {Ref_Kind::circle, false},
                                   {Ref_Kind::curve, false},    {Ref_Kind::symbol, false}};

}  // namespace

void Kirn_Ops_220() {
  const Encoding& e = kEncodings[Kirn_Machine.opcode - 220];
  yv::kirn::encodeReference(e.kind, e.alternate);
}
