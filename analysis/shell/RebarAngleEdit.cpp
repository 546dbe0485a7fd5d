/*
 * Edits reinforcement angles of rooms, plates and rafts through their tagged texts, and pile
 * stiffness of the waterproof-slab model in the same way. The drawer holds the angle to assign in
 * degrees; elements store radians, and SetAngleText turns them back into degrees for display.
 * Angles flow downwards: a room passes its angle to its plates, and a raft to its plates and
 * rooms. The reset functions read the raft angles again, store them in the elements and then
 * rewrite the texts. Pick edits mark the picked text with the attribute colour, while the refresh
 * functions put texts back to the layer colour.
 */
#include "shell/RebarAngleEdit.h"

#include <cstdint>
#include <vector>

#include "classlib/CString.h"
#include "drawing/CZiziRedave.h"
#include "shell/AttributeEdit.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "geometry/gePoint2d.h"
#include "graphics/GraphicFunc.h"
#include "graphics/huxText.h"
#include "graphics/huxXData.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/raft/RaftStrips.h"
#include "model/CBaseModel.h"
#include "model/CZivRoom.h"
#include "shell/WaterproofPanels.h"

namespace {

// Degrees times this give radians, so 90 becomes about 1.5708; dividing by it goes the other way.
constexpr double kAngleDegToRad = 3.14159265358979323846 / 180.0;

// Writes an angle text back with its string, rotation and colour; false when the entity is no text.
bool SetAngleText(std::uint64_t id, double angle, const huxColor& colour) {
  // Works on a fetched copy that must be written back with SetEntityAt to take effect. The angle
  // is in radians: pi/4 gives the string "45" and turns the text itself by the same 45 degrees.
  huxText text;
  if (GraphicFunc::GetTypedEntAt(id, text) != 0) return false;
  text.SetTextString(AttributeFormat(L"%.0f", angle / kAngleDegToRad).GetString());
  text.SetRotation(angle);
  text.SetColor(colour);
  GraphicFunc::SetEntityAt(id, text);
  return true;
}

// In degrees, unlike the angles stored in elements, so callers must convert it; without a drawer
// it is 0.
double DrawerAngleDegrees() { return g_pDrawer != nullptr ? g_pDrawer->rebarAngle : 0.0; }

CFeaPlateArray* AnglePlates(bool fsb) {
  if (fsb) return g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr;
  return g_pCurModel != nullptr ? &g_pCurModel->m_aFeaPlate : nullptr;
}

// Accepts any index: a negative one, one past the end or a missing model gives null, so owner
// numbers can be passed in unchecked.
const CRaft* AngleRaft(int index) {
  CBaseModel* m = g_pCurModel;
  return m != nullptr && index >= 0 && index < m->m_aRaft.GetSize() ? m->m_aRaft[index] : nullptr;
}

// The raft a room lies on: its room slab's main raft; null when either is missing.
const CRaft* RoomRaft(const CZivRoom& room) {
  const CRoomSlab* slab = room.GetRoomSlab();
  return slab != nullptr ? AngleRaft(slab->nMainRaft) : nullptr;
}

// Picked room texts' rooms take the angle (and give it to their plates), then picked plate texts.
void AssignAngleToPicked(const huxSelection& picked, bool rooms) {
  CBaseModel* m = g_pCurModel;
  if (m == nullptr) return;
  const double angle = DrawerAngleDegrees() * kAngleDegToRad;
  GraphicFunc::OpenCurrentDB(1);
  if (rooms && m->m_aZivRoom.GetSize() > 0) {
    for (std::uint64_t id : picked.Ids()) {
      // HasXDatasetAt answers 0 when the dataset is present, so a non-zero result skips the
      // entity.
      if (GraphicFunc::HasXDatasetAt(id, L"qz_ZivRoom") != 0) continue;
      CZivRoom* room = AttributeTagElement(&m->m_aZivRoom, id, L"qz_ZivRoom");
      if (room == nullptr) continue;
      // The room's angle must be set before SetAngleToPlates, which is not given the angle as an
      // argument. The plates' own texts are not rewritten in this step.
      room->m_dAng = angle;
      SetAngleText(id, angle, AttributeTextColour(true));
      room->SetAngleToPlates(*m, g_pFsbModel);
    }
  }
  if (!rooms) {
    for (bool fsb : {false, true}) {
      CFeaPlateArray* plates = AnglePlates(fsb);
      if (plates == nullptr || plates->GetSize() == 0) continue;
      // The key has to match the plate list, since the number in the tag counts within that
      // model's plates.
      const wchar_t* key = fsb ? L"qz_FsbPlate" : L"qz_FeaPlate";
      for (std::uint64_t id : picked.Ids()) {
        if (GraphicFunc::HasXDatasetAt(id, key) != 0) continue;
        CFeaPlate* p = AttributeTagElement(plates, id, key);
        if (p == nullptr) continue;
        p->m_dAngle = angle;
        SetAngleText(id, angle, AttributeTextColour(true));
      }
    }
  }
  GraphicFunc::CloseCurrentDB();
}

// A raft's angle given to the plates whose main owner it is and to the rooms on it.
void SpreadRaftAngle(int raft, double angle) {
  // Needs a current model, which the caller has checked. Raft is an index into m_aRaft, compared
  // with plate owners in both models and with each room slab's main raft. The values change here
  // but the plate and room texts do not.
  for (bool fsb : {false, true})
    if (CFeaPlateArray* plates = AnglePlates(fsb))
      for (CFeaPlate* p : *plates)
        if (p != nullptr && p->m_nOwner == raft) p->m_dAngle = angle;
  for (CZivRoom* room : g_pCurModel->m_aZivRoom)
    if (room != nullptr && room->GetRoomSlab() != nullptr && room->GetRoomSlab()->nMainRaft == raft) room->m_dAng = angle;
}

}  // namespace

void EditRoomRebarAngleByPick() {
  const huxCondition filter = hucEntIsA(huxText::Desc()) & hucEntOnLayer(L"房间") & hucEntHasXDataset(L"qz_ZivRoom");
  RunAttributePickLoop(AttributeLayers({L"房间"}), filter,
                       [](const huxSelection& picked) { AssignAngleToPicked(picked, true); }, false);
}

void EditPlateRebarAngleByPick() {
  const huxCondition filter = hucEntIsA(huxText::Desc()) & hucEntOnLayer(L"板元") &
                              (hucEntHasXDataset(L"qz_FeaPlate") | hucEntHasXDataset(L"qz_FsbPlate"));
  RunAttributePickLoop(AttributeLayers({L"板元"}), filter,
                       [](const huxSelection& picked) { AssignAngleToPicked(picked, false); }, false);
}

void EditRaftRebarAngleByPick() {
  const huxCondition filter = AttributeTextOnLayers({L"筏板", L"防水板", L"筏板标注", L"防水板标注"}, L"qz_Raft");
  RunAttributePickLoop(
      AttributeLayers({L"筏板", L"防水板", L"筏板标注", L"防水板标注"}), filter,
      [](const huxSelection& picked) {
        CBaseModel* m = g_pCurModel;
        if (m == nullptr || m->m_aRaft.GetSize() == 0) return;
        const double angle = DrawerAngleDegrees() * kAngleDegToRad;
        GraphicFunc::OpenCurrentDB(1);
        for (std::uint64_t id : picked.Ids()) {
          if (GraphicFunc::HasXDatasetAt(id, L"qz_Raft") != 0) continue;
          // The index is needed as well as the raft, because plates and rooms refer to their raft
          // by number.
          const int n = AttributeTagIndex(id, L"qz_Raft", m->m_aRaft.GetSize());
          if (n < 0 || m->m_aRaft[n] == nullptr) continue;
          m->m_aRaft[n]->dRebarAngle = angle;
          SpreadRaftAngle(n, angle);
          SetAngleText(id, angle, AttributeTextColour(true));
        }
        GraphicFunc::CloseCurrentDB();
      },
      false);
}

bool PickMeasureLine(gePoint2d& first, gePoint2d& second) {
  GraphicFunc::LockLayerBySel(huxSelection(), 0, 1, 0);
  CommandFunc::AbortCurrentInteractive();
  // The line comes back as x, y, z of both ends, and the heights at positions 2 and 5 are dropped:
  // {0, 0, 0, 3000, 4000, 0} gives (0, 0) and (3000, 4000). On any other result the function
  // returns false and leaves both points untouched.
  std::vector<double> xyz;
  if (GraphicFunc::DrawEraserLine(xyz, 2, 0) != 1 || xyz.size() != 6) return false;
  first = gePoint2d(xyz[0], xyz[1]);
  second = gePoint2d(xyz[3], xyz[4]);
  return true;
}

void ResetPlateRebarAngles() {
  // Plates without an existing raft keep their angle. A raft found by AngleRaft implies a current
  // model, so g_pCurModel can be dereferenced in the loop body.
  for (bool fsb : {false, true})
    if (CFeaPlateArray* plates = AnglePlates(fsb))
      for (CFeaPlate* p : *plates)
        if (const CRaft* r = p != nullptr ? AngleRaft(p->m_nOwner) : nullptr)
          p->m_dAngle = r->GetRebarAngle(*g_pCurModel);
  RefreshPlateRebarAngleTexts();
}

void ResetRoomRebarAngles() {
  // Rooms lacking a room slab or a valid main raft keep their angle.
  if (g_pCurModel != nullptr)
    for (CZivRoom* room : g_pCurModel->m_aZivRoom)
      if (const CRaft* r = room != nullptr ? RoomRaft(*room) : nullptr) room->m_dAng = r->GetRebarAngle(*g_pCurModel);
  RefreshRoomRebarAngleTexts();
}

void RefreshPlateRebarAngleTexts() {
  GraphicFunc::OpenCurrentDB(1);
  for (bool fsb : {false, true}) {
    CFeaPlateArray* plates = AnglePlates(fsb);
    if (plates == nullptr || plates->GetSize() == 0) continue;
    const wchar_t* key = fsb ? L"qz_FsbPlate" : L"qz_FeaPlate";
    // The condition names no layer, unlike the pick filter, so tagged plate texts are rewritten
    // wherever they lie. Any colour left by a pick goes back to the layer's.
    for (std::uint64_t id : AttributeFindAll(hucEntIsA(huxText::Desc()) & hucEntHasXDataset(key)))
      if (const CFeaPlate* p = AttributeTagElement(plates, id, key)) SetAngleText(id, p->m_dAngle, huxColor::ColorByLayer);
  }
  GraphicFunc::CloseCurrentDB();
}

void RefreshRoomRebarAngleTexts() {
  if (g_pCurModel == nullptr) return;
  GraphicFunc::OpenCurrentDB(1);
  for (std::uint64_t id : AttributeFindAll(hucEntIsA(huxText::Desc()) & hucEntHasXDataset(L"qz_ZivRoom")))
    if (const CZivRoom* room = AttributeTagElement(&g_pCurModel->m_aZivRoom, id, L"qz_ZivRoom"))
      SetAngleText(id, room->m_dAng, huxColor::ColorByLayer);
  GraphicFunc::CloseCurrentDB();
}

void EditFsbPileKByPick() {
  const huxCondition filter =
      (hucEntOnLayer(L"非承台桩") | hucEntOnLayer(L"承台桩") | hucEntOnLayer(L"锚杆")) & hucEntHasXDataset(L"qz_FsbPileKn");
  RunAttributePickLoop(
      AttributeLayers({L"非承台桩", L"承台桩", L"锚杆"}), filter,
      [](const huxSelection& picked) {
        // The small tolerance lets zero and rounding noise just below it through: -0.0000005 is
        // accepted and stored as 0, while -1 leaves the picked piles alone.
        if (g_dFsbPileStiff <= -0.000001 || g_pFsbModel == nullptr) return;
        // The pile keeps the stiffness as a whole number; the text shows what is kept.
        const int stored = static_cast<int>(g_dFsbPileStiff);
        CString text;
        text.Format(L"%d", stored);
        GraphicFunc::OpenCurrentDB(1);
        for (std::uint64_t id : picked.Ids()) {
          if (GraphicFunc::HasXDatasetAt(id, L"qz_FsbPileKn") != 0) continue;
          CPile* pile = AttributeTagElement(&g_pFsbModel->m_aPile, id, L"qz_FsbPileKn");
          if (pile == nullptr) continue;
          pile->m_nKcDef = stored;
          GraphicFunc::SetTextEntStringAt(id, text);
        }
        GraphicFunc::CloseCurrentDB();
      },
      false);
}
