// Automatic plate-thickness numbers regrouped over the plates of both models.
#include "common/ComFunc.h"
#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "model/CBaseModel.h"
#include "model/CPlateThickDef.h"

namespace {
constexpr COLORREF kAutoColors[7] = {0x0000FF, 0x008000, 0xFF0000, 0x00FFFF, 0xFF00FF, 0x000080, 0x008080};

// Thicknesses met in one regrouping run with the numbers given to them.
struct AutoThickRun {
  CPlateThickDefMap& table;
  CDoubleArray thick;
  CIntArray ids;
  int nextId = CPlateThickDef::kLastUserId + 1;

  // Plates carrying a user number from 1 to kLastUserId keep it; the others are renumbered by
  // thickness. colorCount must be from 1 to 7 to stay inside kAutoColors.
  void Assign(CFeaPlateArray& plates, int colorCount) {
    for (INT_PTR i = 0; i < plates.GetSize(); ++i) {
      CFeaPlate* plate = plates.GetAt(i);
      if (!plate || (plate->m_nThickDef >= 1 && plate->m_nThickDef <= CPlateThickDef::kLastUserId)) continue;
      // Compared with the thicknesses already met in this run, with 0.01 as the tolerance; thick
      // and ids run in parallel, so the index found in one is valid in the other.
      const int found = ComFunc::FindDoubleVec(thick, plate->m_dThick, 0.01);
      if (found >= 0) {
        plate->m_nThickDef = ids.GetAt(found);
        continue;
      }
      auto* def = new CPlateThickDef;
      def->m_nID = nextId++;
      def->m_dThick = plate->m_dThick;
      // The number picks the colour by remainder: with 7 colours, number 15 takes index 1.
      def->m_nColor = kAutoColors[def->m_nID % colorCount];
      table.SetAt(def->m_nID, def);
      thick.Add(plate->m_dThick);
      ids.Add(def->m_nID);
      plate->m_nThickDef = def->m_nID;
    }
  }
};
}  // namespace

void RegroupAutoPlateThick(CBaseModel& model, CFsbModel* fsb) {
  CPlateThickDefMap& table = model.m_mapPlateThickDef;
  // Keys are gathered first and removed afterwards, so the table does not change while it is being
  // walked.
  CIntArray autoKeys;
  for (POSITION pos = table.GetStartPosition(); pos != nullptr;) {
    int key = 0;
    CPlateThickDef* def = nullptr;
    table.GetNextAssoc(pos, key, def);
    if (key != -1 && def && def->m_nID > CPlateThickDef::kLastUserId) autoKeys.Add(key);
  }
  for (INT_PTR i = 0; i < autoKeys.GetSize(); ++i) {
    CPlateThickDef* def = nullptr;
    table.Lookup(autoKeys.GetAt(i), def);
    // The table holds plain pointers, so the definition is deleted before its key goes.
    delete def;
    table.RemoveKey(autoKeys.GetAt(i));
  }
  AutoThickRun run{table, {}, {}};
  // New numbers follow the largest automatic number left in the table (entries kept under key -1).
  for (POSITION pos = table.GetStartPosition(); pos != nullptr;) {
    int key = 0;
    CPlateThickDef* def = nullptr;
    table.GetNextAssoc(pos, key, def);
    if (def && def->m_nID >= run.nextId) run.nextId = def->m_nID + 1;
  }
  run.Assign(model.m_aFeaPlate, 7);
  // The same run continues, so a thickness already met in the main model gets the same number
  // here.
  if (fsb) run.Assign(fsb->m_aFeaPlate, 6);
}
