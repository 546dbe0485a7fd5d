// The result drawer's entry for strip footings.
#include "drawing/MemberDrawEntries.h"
#include "members/tiaoji/CTiaoji.h"

void DrawTiaojiMember(const CTiaoji& strip, CZiziRedave* drawer) { strip.Draw(drawer); }
