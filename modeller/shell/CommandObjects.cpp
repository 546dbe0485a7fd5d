#include "shell/CommandObjects.h"

#include "data/CommandDisplay.h"
#include "data/MemberEntities.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"

namespace {

constexpr int kPile = 16;
constexpr int kNodesGridsPiles = 1 | 2 | 16;

// A pile takes the bottom of the raft region or foundation beam it stands on, when there is one.
void SetPileBottom(V_qelAppPile& pile) {
  double z = pile.rec.z;
  if (pile.FindRaftBottom(z)) pile.rec.z = z;
}

template <class Base>
void RunPileCommand(Base& command) {
  ResetCommandDisplay();
  SetPickableLayers(kPile, 1);
  command.Base::Do();
  RestorePickableLayers();
}

void PointsPickable() {
  RestorePickableLayers();
  SetPickableLayers(kNodesGridsPiles, 1);
}

}  // namespace

void cmdBase::Do() { ResetCommandDisplay(); }

void cmdCopyPile::Do() { RunPileCommand<w3nCopyCmd>(*this); }

void cmdCopyPile::OnSelectionDone() { PointsPickable(); }

void cmdCopyPile::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  for (const w3nUniqueID& id : selection) {
    const auto* source = BlockAs<V_qelAppPile>(id);
    if (source == nullptr) continue;
    auto* copy = new V_qelAppPile;
    copy->rec = source->rec;
    copy->rec.x += t.m[3][0];
    copy->rec.y += t.m[3][1];
    SetPileBottom(*copy);
    w3nUniqueID added;
    AddEntityByKind(kPile, copy, added, 0);
  }
}

void cmdMovePile::Do() { RunPileCommand<w3nMoveCmd>(*this); }

void cmdMovePile::OnSelectionDone() { PointsPickable(); }

void cmdMovePile::TransformSelection(const std::vector<w3nUniqueID>& selection, const w3nMatrix3d& t) {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  for (const w3nUniqueID& id : selection) {
    auto* pile = dynamic_cast<V_qelAppPile*>(db->GetBlock(id));
    if (pile == nullptr) continue;
    db->OpenForWrite(id);
    pile->rec.x += t.m[3][0];
    pile->rec.y += t.m[3][1];
    SetPileBottom(*pile);
  }
}

namespace {

// The test command "t" does nothing.
class cmdTest : public w3nBaseCmd {};

cmdCopyPile g_copyPile;
cmdMovePile g_movePile;
cmdTest g_test;

const w3nRegistCommand g_regCopyPile(L"dravo_pile_copy", &g_copyPile);
const w3nRegistCommand g_regMovePile(L"dravo_pile_move", &g_movePile);
const w3nRegistCommand g_regTest(L"t", &g_test);

}  // namespace
