// Data-model reader of the mesh database (the analysis's namesake: analysis/io/ReadMesh.cpp).
// Model reader: the mesh database's piles, nodes, edges, beam elements, plate sections and plates; the
// mesh tables through the mesh checks of every reader of the mesh database (dao/MeshRows.h).
#include <map>
#include <vector>

#include "dao/DbRows.h"
#include "dao/MeshRows.h"
#include "dao/zorDAODatabase.h"
#include "fea/JCFeaBeam.h"
#include "fea/JCFeaBrim.h"
#include "fea/JCFeaPlate.h"
#include "fea/JCFeaPlateDef.h"
#include "fea/JCFeaPoint.h"
#include "geometry/gePolyCurve.h"
#include "members/JCColumn.h"
#include "members/JCColumnPierDef.h"
#include "members/JCDais.h"
#include "members/JCDiliang.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "readers/JCBaseReader.h"
#include "readers/ModelDbFields.h"

using jcread::Ordered;
using jcread::Rows;

void JCBaseReader::ReadPileAll(zorDAODatabase& meshDb) {
  JCBaseModel* m = Base();
  const int gridNew = m->m_pCalPara->nGrid_Mark_New;
  for (Rows rs(meshDb, Ordered(L"Pile_All")); !rs.Eof(); rs.Next()) {
    auto* pile = new JCPile();
    pile->SetJCModel(GetJCModel());
    pile->SetIndex(static_cast<int>(m->m_PileArray.GetSize()));
    m->m_PileArray.Add(pile);
    const int owner = rs.Int(L"nRaft_CT");
    pile->m_nOwnerID = owner;
    JCDais* cap = nullptr;
    if (owner >= 10000 && owner <= 19999 && owner - 10000 < m->m_DaisArray.GetSize()) {
      pile->m_nDais = owner - 10000;
      cap = m->m_DaisArray.GetAt(pile->m_nDais);
      cap->m_arrPile.Add(pile->GetIndex());
    }
    if (gridNew == 0) pile->m_bFea = cap != nullptr ? cap->IsFea() : 1;
    pile->SetLocalPos(rs.Single(L"xx"), rs.Single(L"yy"));
    pile->m_dKm = rs.Single(L"fKm");
    pile->m_dKn = pile->m_dKnUp = rs.Single(L"fKn");
    pile->m_dALFQ = rs.Single(L"fALFQ");
    int def = -1;
    const int kind = rs.Int(L"kind");
    for (int i = 0; i < m->m_PileDefArray.GetSize() && def < 0; ++i)
      if (m->m_PileDefArray.GetAt(i)->m_nID == kind) def = i;
    if (def >= 0) pile->m_nDef = def;
    pile->m_dAngle = rs.Single(L"ang") + (cap != nullptr ? cap->m_dAngleRead : 0.0);
    pile->m_dLength = rs.Single(L"len");
    if (def < 0) continue;
    try {
      pile->CalcuPilePos(0);
      if (gridNew == 0) pile->m_dTopZ = pile->CalcuTopZ();
    } catch (...) {
    }
  }
  for (int i = 0; i < m->m_PileDefArray.GetSize(); ++i) m->m_PileDefArray.GetAt(i)->m_nID = i;
}

namespace {
// A single-precision column, rounded to float and widened back.
double Single(dbrows::Rows& rs, const wchar_t* column) {
  return static_cast<double>(static_cast<float>(rs.Dbl(column)));
}

// A row that names a node the mesh does not hold is skipped (reported) and the mesh is not whole.
bool NodesOfRow(dbrows::Rows& rs, const wchar_t* table, int row, const wchar_t* const* columns, int count,
                JCBaseModel& m, std::vector<int>& nodes) {
  if (dbrows::ReadNodeColumns(rs, table, row, columns, count, static_cast<int>(m.m_FeaPointArray.GetSize()), nodes))
    return true;
  dbrows::CountFailure();
  return false;
}

const wchar_t* const kPointColumns[4] = {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3"};
const wchar_t* const kEnds[2] = {L"nbg", L"ned"};
}  // namespace

void JCBaseReader::ReadElemPoints(zorDAODatabase& meshDb) {
  JCBaseModel* m = Base();
  if (!dbrows::HasMeshTable(meshDb, L"Elem_Point")) return;
  const int regions = static_cast<int>(m->m_ZivPolyArray.GetSize());
  dbrows::Rows rs(meshDb, dbrows::Ordered(L"Elem_Point"), L"Elem_Point");
  if (!dbrows::UsableMeshTable(rs, {L"pt0_x", L"pt0_y", L"pt0_z", L"nPoly", L"nIn_Poly"})) return;
  for (int row = 0; !rs.Eof(); rs.Next(), ++row) {
    const int region = rs.Int(L"nPoly");
    if (!dbrows::MeshIndexOk(region, regions, L"Elem_Point", row, L"nPoly")) return;
    auto* p = new JCFeaPoint();
    p->SetJCModel(GetJCModel());
    p->m_nIndex = static_cast<int>(m->m_FeaPointArray.GetSize());
    p->SetCenterPos3D(Single(rs, L"pt0_x"), Single(rs, L"pt0_y"), Single(rs, L"pt0_z"));
    p->m_nPoly = region;
    p->m_nInPoly = rs.Int(L"nIn_Poly");
    // Marked until an edge beam or plate outside a post-cast strip uses the node.
    p->SetbHJd(1);
    m->m_FeaPointArray.Add(p);
  }
}

void JCBaseReader::ReadElemBrims(zorDAODatabase& meshDb) {
  JCBaseModel* m = Base();
  if (!dbrows::HasMeshTable(meshDb, L"Elem_Brim")) return;
  const int regions = static_cast<int>(m->m_ZivPolyArray.GetSize());
  const int beams = static_cast<int>(m->m_DiliangArray.GetSize());
  dbrows::Rows rs(meshDb, dbrows::Ordered(L"Elem_Brim"), L"Elem_Brim");
  if (!dbrows::UsableMeshTable(rs, {L"nbg", L"ned", L"nGrid", L"nPoly", L"nIn_Poly", L"nfBeam", L"nHouJiaoDai"})) return;
  std::vector<int> ends;
  for (int row = 0; !rs.Eof(); rs.Next(), ++row) {
    if (!NodesOfRow(rs, L"Elem_Brim", row, kEnds, 2, *m, ends)) continue;
    const int region = rs.Int(L"nPoly"), beamNo = rs.Int(L"nfBeam");
    if (!dbrows::MeshIndexOk(region, regions, L"Elem_Brim", row, L"nPoly") ||
        !dbrows::MeshIndexOk(beamNo, beams, L"Elem_Brim", row, L"nfBeam"))
      return;
    const int nbg = ends[0], ned = ends[1];
    gePoint2d a = m->m_FeaPointArray.GetAt(nbg)->GetCenterPoint2D();
    gePoint2d b = m->m_FeaPointArray.GetAt(ned)->GetCenterPoint2D();
    if (a.x == b.x && a.y == b.y) dbrows::ReportZeroLength(L"Elem_Brim", row, nbg, ned);
    auto* brim = new JCFeaBrim();
    brim->SetJCModel(GetJCModel());
    m->m_FeaBrimArray.Add(brim);
    brim->m_nBegin = nbg;
    brim->m_nEnd = ned;
    brim->SetLine(a, b);
    brim->m_nGrid = rs.Int(L"nGrid");
    brim->m_nPoly = region;
    brim->m_nInPoly = rs.Int(L"nIn_Poly");
    if (beamNo < 0) continue;
    auto* beam = new JCFeaBeam();
    beam->SetJCModel(GetJCModel());
    beam->m_nIndex = static_cast<int>(m->m_FeaBeamArray.GetSize());
    brim->m_nFeaBeam = beam->m_nIndex;
    m->m_FeaBeamArray.Add(beam);
    beam->SetLine(a, b);
    beam->m_aPoints.Add(m->m_FeaPointArray.GetAt(nbg));
    beam->m_aPoints.Add(m->m_FeaPointArray.GetAt(ned));
    beam->m_bHJD = rs.Int(L"nHouJiaoDai") == 1 ? 1 : 0;
    if (!beam->m_bHJD) {
      m->m_FeaPointArray.GetAt(nbg)->SetbHJd(0);
      m->m_FeaPointArray.GetAt(ned)->SetbHJd(0);
    }
    beam->m_nPoly = brim->m_nPoly;
    beam->m_nGrid = brim->m_nGrid;
    beam->m_nDiliang = beamNo;
    beam->m_dBotElev = m->m_DiliangArray.GetAt(beamNo)->m_dBotElevat;
    beam->CalcuGemoPara();
  }
}

void JCBaseReader::ReadBzb(zorDAODatabase& meshDb) {
  JCBaseModel* m = Base();
  if (!dbrows::HasMeshTable(meshDb, L"JXW_BZB")) return;
  dbrows::Rows rs(meshDb, dbrows::Ordered(L"JXW_BZB"), L"JXW_BZB");
  if (!dbrows::UsableMeshTable(rs, {L"TTB", L"BGB"})) return;
  for (; !rs.Eof(); rs.Next()) {
    auto* def = new JCFeaPlateDef();
    def->SetJCModel(GetJCModel());
    def->m_dThick = Single(rs, L"TTB");
    def->m_dBotElev = Single(rs, L"BGB");
    m->m_FeaPlateDefArray.Add(def);
  }
}

void JCBaseReader::ReadElemData(zorDAODatabase& meshDb) {
  JCBaseModel* m = Base();
  std::map<JCFeaPlate*, double> ownThick;  // thickness before any pier
  if (dbrows::HasMeshTable(meshDb, L"Elem_Data")) {
    const int regions = static_cast<int>(m->m_ZivPolyArray.GetSize());
    const int sections = static_cast<int>(m->m_FeaPlateDefArray.GetSize());
    dbrows::Rows rs(meshDb, dbrows::Ordered(L"Elem_Data"), L"Elem_Data");
    const bool usable =
        dbrows::UsableMeshTable(rs, {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nIn_Poly", L"nSection",
                                     L"nRaft_CT_DJ", L"fLoad_Dead", L"fLoad_Live", L"fPadd", L"nHouJiaoDai"});
    std::vector<int> nodes;
    for (int row = 0; usable && !rs.Eof(); rs.Next(), ++row) {
      const int count = rs.Int(L"nPoint_3") < 0 ? 3 : 4;
      if (!NodesOfRow(rs, L"Elem_Data", row, kPointColumns, count, *m, nodes)) continue;
      const int region = rs.Int(L"nPoly"), section = rs.Int(L"nSection");
      // A plate's region: a polygon of the list, or 99999 for none; its section must exist.
      if ((region != dbrows::kPlateInNoRegion && !dbrows::MeshIndexOk(region, regions, L"Elem_Data", row, L"nPoly")) ||
          !dbrows::MeshIndexOk(section, sections, L"Elem_Data", row, L"nSection", false))
        break;
      auto* plate = new JCFeaPlate();
      plate->SetJCModel(GetJCModel());
      plate->m_nIndex = static_cast<int>(m->m_FeaPlateArray.GetSize());
      m->m_FeaPlateArray.Add(plate);
      for (int n : nodes) {
        JCFeaPoint* p = m->m_FeaPointArray.GetAt(n);
        plate->m_Poly.AddVertex(p->GetCenterPoint2D());
        plate->m_aPoints.Add(p);
      }
      plate->m_nPoly = region;
      plate->m_nInPoly = rs.Int(L"nIn_Poly");
      const JCFeaPlateDef* def = m->m_FeaPlateDefArray.GetAt(section);
      plate->m_dThick = def->m_dThick;
      plate->m_dBotElev = def->m_dBotElev;
      ownThick[plate] = plate->m_dThick;
      plate->m_nMemberID = rs.Int(L"nRaft_CT_DJ");
      plate->m_dDead = Single(rs, L"fLoad_Dead");
      plate->m_dLive = Single(rs, L"fLoad_Live");
      plate->m_dPadd = Single(rs, L"fPadd");
      plate->m_bHJD = rs.Int(L"nHouJiaoDai") == 1 ? 1 : 0;
      if (!plate->m_bHJD)
        for (int n : nodes) m->m_FeaPointArray.GetAt(n)->SetbHJd(0);
      plate->CalcuGemoPara();
    }
  }
  const bool gridNew = m->m_pCalPara->nGrid_Mark_New == 1;
  auto pierHeight = [m](int column) {
    if (column < 0 || column >= m->m_ColumnArray.GetSize()) return 0;
    const JCColumnPierDef* def = m->m_ColumnArray.GetAt(column)->GetPierDefPtr();
    return def != nullptr ? def->m_nHeight : 0;
  };
  for (int c = 0; c < m->m_ColumnArray.GetSize(); ++c) {
    JCColumn* col = m->m_ColumnArray.GetAt(c);
    const JCColumnPierDef* pier = col->GetPierDefPtr();
    if (pier == nullptr) continue;
    gePolyCurve range;
    col->GetRange(range, 0, 0, 1);
    for (int i = 0; i < m->m_FeaPlateArray.GetSize(); ++i) {
      JCFeaPlate* plate = m->m_FeaPlateArray.GetAt(i);
      if (!range.PtIn(plate->m_ptCenter, xTol::kTolDefault)) continue;
      if (gridNew) {
        if (plate->m_nColumnPier < 0 || pier->m_nHeight > pierHeight(plate->m_nColumnPier)) plate->m_nColumnPier = c;
      } else {
        const double x = pier->m_nHeight + ownThick[plate];
        if (x > plate->m_dThick) {
          plate->m_dThick = x;
          plate->m_nColumnPier = c;
        }
      }
    }
  }
}
