#pragma once
// Hints to the processor to load a curve's stored words ahead of its
// drawing: a drawing's stores are too big to stay in the caches from one
// regeneration to the next, and a curve's record, chain and points lie on
// pages of their own. The range drawer asks for the record and the chain's
// first node of a curve two curves ahead (curveRecordAhead), and for the
// rest of the chain and the points that follow its first point of the
// curve after the one it draws (curveChainAhead), whose first node has
// had the time to arrive. Nothing is changed, and only the pages that
// exist are looked at.
void curveRecordAhead(int n);
void curveChainAhead(int n);
