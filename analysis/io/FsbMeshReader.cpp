// Waterproof-slab mesh database ("Dravo_2.MDB" of the result folder) into g_pFsbModel: regions,
// nodes, edges with their beam elements, plate sections, plates, piles; then its load cases and
// combinations.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "model/CurCalPara.h"
#include "dao/MeshRows.h"
#include "dao/zorDAODatabase.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "framework/CommandFunc.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "session/ProjectFiles.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CLoad.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "model/CZivPoly.h"
#include "model/PolygonKernel.h"
#include "winapi/Profile.h"
#include "winapi/WinCrt.h"

using dbrows::Rows;

namespace {

// Indexed by corner number; ReadPlates uses the entry both to fetch a node and to name the column
// in a message.
const wchar_t* const kPointColumns[4] = {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3"};


// Without calculation parameters the mark counts as 0, which selects JXW_FBJ_POLY and has pile
// tops computed.
int NewMesh() {
  const CCalPara* p = CurCalParaPtr();
  return p != nullptr ? p->nGrid_Mark_New : 0;
}

// A row naming a node outside the node list is reported and skipped.
bool NodeOk(int node, int count, const wchar_t* table, int row, const wchar_t* column) {
  // Valid numbers run from 0 to count - 1. The message adds 1 to the row, so the first row is
  // reported as row 1.
  if (node >= 0 && node < count) return true;
  CString text;
  text.Format(dbrows::InLanguage(L"防水板网格数据库表\"%s\"第%d行的\"%s\"=%d不是已有节点，跳过该行",
                                 L"waterproof-slab mesh database table \"%s\", row %d: \"%s\" = %d is not a node: row skipped"),
              table, row + 1, column, node);
  dbrows::Message(text);
  return false;
}

// Clears bit 0 and keeps the other flags; it is called for nodes that a beam or a plate uses.
void ClearFree(CFeaPoint* p) { p->m_nFlags &= static_cast<unsigned short>(~0x1u); }

const wchar_t* const kFsbDb = L"防水板网格数据库";
// A plate row may carry this in nPoly in place of a region; ReadPlates lets it pass without the
// index check and stores it unchanged.
constexpr int kPlateInNoRegion = 99999;

// The columns a table must have and rows numbered without a gap; false (reported, the read fails).
bool Usable(Rows& rs, std::initializer_list<const wchar_t*> columns) {
  return rs.NeedColumns(columns, kFsbDb) && rs.ConsecutiveIds(kFsbDb);
}

// A stored index of another list: negative (none) or below the list's count; else reported and the
// read is refused.
bool IndexOk(int value, int count, const wchar_t* table, int row, const wchar_t* column) {
  // With 3 regions, -1 to 2 pass and 3 is refused. The failure counted below is what makes
  // refused() in Read stop the whole import, unlike NodeOk, which costs one row.
  if (value < count) return true;
  dbrows::Message(dbrows::MeshIndexText(kFsbDb, table, row, column, value, count));
  dbrows::CountFailure();
  return false;
}

void ReadRegions(zorDAODatabase& db, CFsbModel& f) {
  const wchar_t* table = NewMesh() == 1 ? L"JXW_FBJ_POLY0" : L"JXW_FBJ_POLY";
  CZivPoly* poly = nullptr;
  int group = 0;
  Rows rs(db, dbrows::Ordered(table), table);
  if (!Usable(rs, {L"iPoly", L"NBJS", L"LIBX", L"LIBY"})) return;
  for (; !rs.Eof(); rs.Next()) {
    const int id = rs.Int(L"iPoly");
    // Successive rows with the same iPoly are the vertices of one region: ids 1,1,1,2,2,2,2 give a
    // triangle and a quadrilateral. The null test starts the first region even if its id is 0, the
    // initial value of group. Regions are numbered by position in the list, not by iPoly.
    if (poly == nullptr || id != group) {
      poly = new CZivPoly();
      poly->m_nIndex = static_cast<int>(f.m_aZivPoly.GetSize());
      // Taken from the first row of the region; NBJS in its later rows is not looked at.
      poly->m_bExclude = rs.Int(L"NBJS") < 0 ? 1 : 0;
      poly->m_bFsb = 1;
      f.m_aZivPoly.Add(poly);
      group = id;
    }
    poly->m_poly.AddVertex(gePoint2d(static_cast<float>(rs.Dbl(L"LIBX")), static_cast<float>(rs.Dbl(L"LIBY"))));
  }
  // Runs once all vertices are in, and purges first so that area and centre come from the cleaned
  // outline.
  for (CZivPoly* p : f.m_aZivPoly) {
    PurgePolygon(p->m_poly);
    p->m_dArea = p->m_poly.Area();
    p->m_ptCenter = p->m_poly.BaryCenter();
  }
}

void ReadNodes(zorDAODatabase& db, CFsbModel& f) {
  // The regions must be loaded before the nodes, or each non-negative nPoly would be refused.
  const int regions = static_cast<int>(f.m_aZivPoly.GetSize());
  int row = 0;
  Rows rs(db, dbrows::Ordered(L"Elem_Point"), L"Elem_Point");
  // Tested in the loop condition instead of returning, so that the node index below is built in
  // every case.
  const bool usable = Usable(rs, {L"pt0_x", L"pt0_y", L"nPoly", L"nZhiZuo"});
  for (; usable && !rs.Eof(); rs.Next(), ++row) {
    if (!IndexOk(rs.Int(L"nPoly"), regions, L"Elem_Point", row, L"nPoly")) break;
    CFeaPoint* p = new CFeaPoint();
    // Taken before Add, so the index equals the node's position in the list, which is how edges
    // and plates refer to it.
    p->m_nIndex = static_cast<int>(f.m_aFeaPoint.GetSize());
    p->m_bFsb = 1;
    p->m_pos = gePoint3d(static_cast<float>(rs.Dbl(L"pt0_x")), static_cast<float>(rs.Dbl(L"pt0_y")), 0.0);
    p->m_nRegion = rs.Int(L"nPoly");
    if (rs.Int(L"nZhiZuo") == 2) p->m_nKind = 7;
    f.m_aFeaPoint.Add(p);
  }
  f.CurIndexNodes();
}

void ReadEdges(zorDAODatabase& db, CFsbModel& f) {
  const CBaseModel* m = g_pCurModel;
  const int nodeCount = static_cast<int>(f.m_aFeaPoint.GetSize());
  const int regions = static_cast<int>(f.m_aZivPoly.GetSize());
  // With no current model the count is 0, so a row naming a beam is refused while rows with a
  // negative nfBeam still load.
  const int beams = m != nullptr ? static_cast<int>(m->m_aDiliang.GetSize()) : 0;
  int row = 0;
  Rows rs(db, dbrows::Ordered(L"Elem_Brim"), L"Elem_Brim");
  if (!Usable(rs, {L"nbg", L"ned", L"nGrid", L"nPoly", L"nfBeam"})) return;
  for (; !rs.Eof(); rs.Next(), ++row) {
    const int bg = rs.Ref(L"nbg"), ed = rs.Ref(L"ned");
    // The continue still passes through the loop's ++row, which keeps reported row numbers in step
    // with the table.
    if (!NodeOk(bg, nodeCount, L"Elem_Brim", row, L"nbg") || !NodeOk(ed, nodeCount, L"Elem_Brim", row, L"ned"))
      continue;
    if (!IndexOk(rs.Int(L"nPoly"), regions, L"Elem_Brim", row, L"nPoly") ||
        !IndexOk(rs.Int(L"nfBeam"), beams, L"Elem_Brim", row, L"nfBeam"))
      return;
    // Exact comparison works for nodes stored at the same place, as both were rounded to float in
    // the same way. The edge is reported but stays in the list.
    if (f.m_aFeaPoint[bg]->m_pos.x == f.m_aFeaPoint[ed]->m_pos.x && f.m_aFeaPoint[bg]->m_pos.y == f.m_aFeaPoint[ed]->m_pos.y) {
      dbrows::Message(dbrows::ZeroLengthText(kFsbDb, L"Elem_Brim", row, bg, ed));
    }
    CFeaPoint* a = f.m_aFeaPoint[bg];
    CFeaPoint* b = f.m_aFeaPoint[ed];
    CFeaBrim* e = new CFeaBrim();
    e->m_bFsb = 1;
    e->m_nBgNode = bg;
    e->m_nEdNode = ed;
    e->m_line = geLine2d(a->GetCenterPoint2D(), b->GetCenterPoint2D());
    e->m_nGridLine = rs.Int(L"nGrid");
    e->m_nRegion = rs.Int(L"nPoly");
    f.m_aFeaBrim.Add(e);
    const int beamOf = rs.Int(L"nfBeam");
    // The edge is already stored; a negative nfBeam means that no beam element lies on it.
    if (beamOf < 0) continue;
    CFeaBeam* beam = new CFeaBeam();
    beam->m_bFsb = 1;
    beam->m_nIndex = static_cast<int>(f.m_aFeaBeam.GetSize());
    // Edge and beam are tied by list position, so the beam has to be appended in this same pass,
    // before another one takes the number.
    e->m_nBeam = beam->m_nIndex;
    beam->m_line = e->m_line;
    beam->m_aNode.Add(bg);
    beam->m_aNode.Add(ed);
    beam->m_nRegion = e->m_nRegion;
    beam->m_nGrid = e->m_nGridLine;
    beam->m_nDiliang = beamOf;
    ClearFree(a);
    ClearFree(b);
    if (m != nullptr && m->m_aDiliang[beamOf] != nullptr) {
      // Writes into the current model, not the slab model. When several edges lie on one beam, the
      // region of the last row read remains.
      m->m_aDiliang[beamOf]->m_nFsbRegionNo = e->m_nRegion;
      beam->m_dBotElev = m->m_aDiliang[beamOf]->m_dBotElevat;
    }
    f.m_aFeaBeam.Add(beam);
    // Called after line, nodes, region and bottom elevation have been filled in.
    beam->CalcuGemoPara(m);
  }
}

void ReadPlateDefs(zorDAODatabase& db, CFsbModel& f) {
  Rows rs(db, dbrows::Plain(L"JXW_BZB"), L"JXW_BZB");
  if (!Usable(rs, {L"TTB", L"BGB"})) return;
  // The position in this list is the section number that nSection gives in the plate table, so no
  // row may be skipped and this table must be read before the plates.
  for (; !rs.Eof(); rs.Next()) {
    CFeaPlateDef* d = new CFeaPlateDef();
    d->m_dThick = static_cast<float>(rs.Dbl(L"TTB"));
    d->m_dBotElev = static_cast<float>(rs.Dbl(L"BGB"));
    f.m_aFeaPlateDef.Add(d);
  }
}

void ReadPlates(zorDAODatabase& db, CFsbModel& f) {
  const CBaseModel* m = g_pCurModel;
  const int nodeCount = static_cast<int>(f.m_aFeaPoint.GetSize());
  Rows rs(db, dbrows::Plain(L"Elem_Data"), L"Elem_Data");
  // The column nCT_DJ is read only from tables with more than 12 fields; with fewer, m_nEmbed
  // keeps its constructed value.
  const bool subOwner = rs.Recordset().IsOpen() && rs.Recordset().GetFieldCount() > 12;
  if (!Usable(rs, {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3", L"nPoly", L"nRaft", L"nSection",
                   L"fLoad_Dead", L"fLoad_Live", L"fPadd"}))
    return;
  const int regions = static_cast<int>(f.m_aZivPoly.GetSize());
  int row = 0;
  std::vector<int> nodes;
  for (; !rs.Eof(); rs.Next(), ++row) {
    // A negative fourth node marks a triangle: 4, 7, 9, -1 gives three corners.
    const int corners = rs.Int(L"nPoint_3") < 0 ? 3 : 4;
    nodes.clear();
    bool ok = true;
    for (int k = 0; k < corners && ok; ++k) {
      nodes.push_back(rs.Ref(kPointColumns[k]));
      ok = NodeOk(nodes.back(), nodeCount, L"Elem_Data", row, kPointColumns[k]);
    }
    // All corners are checked before the plate is created, so a skipped row leaves neither a
    // half-built plate nor changed node flags.
    if (!ok) continue;
    const int region = rs.Int(L"nPoly");
    // Leaves the loop rather than the function, so the search grid is still built; Read then sees
    // the counted failure.
    if (region != kPlateInNoRegion && !IndexOk(region, regions, L"Elem_Data", row, L"nPoly")) break;
    CFeaPlate* p = new CFeaPlate();
    p->m_nIndex = static_cast<int>(f.m_aFeaPlate.GetSize());
    p->m_bFsb = 1;
    for (int n : nodes) {
      p->m_aNode.Add(n);
      p->m_poly.AddVertex(f.m_aFeaPoint[n]->GetCenterPoint2D());
      ClearFree(f.m_aFeaPoint[n]);
    }
    p->m_nRegion = region;
    p->m_nOwner = rs.Int(L"nRaft");
    if (subOwner) p->m_nEmbed = rs.Int(L"nCT_DJ");
    const int section = rs.Int(L"nSection");
    double e = 0.0;
    // A section number outside the list leaves the constructed thickness and an elevation of 0.
    if (section >= 0 && section < f.m_aFeaPlateDef.GetSize()) {
      p->m_dThick = f.m_aFeaPlateDef[section]->m_dThick;
      e = f.m_aFeaPlateDef[section]->m_dBotElev;
    }
    // m_dSectElev keeps the elevation of the section, while m_dBotElev may be lowered below.
    p->m_dBotElev = p->m_dSectElev = e;
    if (m != nullptr) {
      // The owner kind is coded in the number: 20003 is entry 3 of m_aDuji and 10005 is entry 5 of
      // m_aDais. The lower bottom wins: with the section at -5.0 and the m_aDais entry at -5.6 the
      // plate gets -5.6, and with the entry at -4.0 it stays at -5.0.
      const int duji = p->m_nEmbed - 20000, dais = p->m_nEmbed - 10000;
      if (duji >= 0 && duji < m->m_aDuji.GetSize() && m->m_aDuji[duji] != nullptr)
        p->m_dBotElev = std::min(e, m->m_aDuji[duji]->m_dBotElev);
      else if (dais >= 0 && dais < m->m_aDais.GetSize() && m->m_aDais[dais] != nullptr)
        p->m_dBotElev = std::min(m->m_aDais[dais]->m_dBotElevat, p->m_dBotElev);
    }
    p->m_dDead = static_cast<float>(rs.Dbl(L"fLoad_Dead"));
    p->m_dLive = static_cast<float>(rs.Dbl(L"fLoad_Live"));
    p->m_dPadd = static_cast<float>(rs.Dbl(L"fPadd"));
    p->CalcuGemoPara();
    f.m_aFeaPlate.Add(p);
  }
  f.BuildFeaPlateChessBoard_Fsb();
}

void ReadPiles(zorDAODatabase& db, CFsbModel& f) {
  const CBaseModel* m = g_pCurModel;
  const bool topFromOwner = NewMesh() == 0;
  Rows rs(db, dbrows::Ordered(L"Pile_All"), L"Pile_All");
  if (!Usable(rs, {L"nRaft_CT", L"xx", L"yy", L"fKn", L"kind", L"ang", L"len"})) return;
  for (; !rs.Eof(); rs.Next()) {
    CPile* p = new CPile();
    p->m_nIndex = static_cast<int>(f.m_aPile.GetSize());
    p->m_bDirectK = 1;
    p->m_nOwner = rs.Int(L"nRaft_CT");
    // Owners 10000 to 19999 are positions in the cap list plus 10000: 10012 gives 12, while 35 or
    // 20003 gives -1.
    p->m_nDais = p->m_nOwner >= 10000 && p->m_nOwner <= 19999 ? p->m_nOwner - 10000 : -1;
    p->m_pt = gePoint2d(static_cast<float>(rs.Dbl(L"xx")), static_cast<float>(rs.Dbl(L"yy")));
    if (topFromOwner) p->m_dTopZ = p->CalcuTopZ(*m);
    // One stored stiffness fills all three fields.
    p->m_dKc = p->m_dKt = p->m_dCurK = static_cast<float>(rs.Dbl(L"fKn"));
    const int kind = rs.Int(L"kind");
    if (m != nullptr)
      for (int d = 0; d < m->m_aPileDef.GetSize(); ++d)
        if (m->m_aPileDef[d] != nullptr && m->m_aPileDef[d]->m_nDbId == kind) {
          p->m_nDef = d;
          break;
        }
    p->m_dAngle = static_cast<float>(rs.Dbl(L"ang"));
    p->m_dLength = static_cast<float>(rs.Dbl(L"len"));
    f.m_aPile.Add(p);
    if (p->m_nDef >= 0) p->CalcuOutline(*g_pCurModel);
  }
  f.CurIndexPiles();
}

CLoadComb* MakeComb(int kind, double dead, double live, double low, double high, double rf) {
  CLoadComb* c = new CLoadComb();
  c->nType = kind;
  // The coefficients must stand in the order of kCaseTypes, since type and factor are paired by
  // position.
  const double coff[CFsbModel::kCaseCount] = {dead, live, low, high, rf};
  for (int k = 0; k < CFsbModel::kCaseCount; ++k) {
    c->arrLoadType.Add(CFsbModel::kCaseTypes[k]);
    c->arrCoff.Add(coff[k]);
  }
  return c;
}

}  // namespace

FsbLoadFactors ReadFsbLoadFactors() {
  FsbLoadFactors f;
  if (g_strProjectPath.IsEmpty()) return f;
  const CString file = g_strProjectPath + L"\\Dravo_0";
  auto read = [&file](const wchar_t* key, const wchar_t* def) {
    wchar_t buffer[261] = {};
    GetPrivateProfileStringW(L"LoadZhuHe", key, def, buffer, 260, file);
    return dbrows::TextToDouble(CString(buffer));
  };
  // The defaults apply when the file or the key is missing. A key that is present but not numeric
  // reads as 0, which for dBlp13 adds a combination in InitLoads.
  f.dBlp1 = read(L"dBlp1", L"1.2");
  f.dBlp2 = read(L"dBlp2", L"1.4");
  f.dBlp13 = read(L"dBlp13", L"1");
  return f;
}

// The order of steps matters: the load cases must exist before their results are created, the
// names are then copied back from those results, and the combinations must be complete and
// numbered before their loads and results are created.
void CFsbReader::InitLoads(CFsbModel& f, const FsbLoadFactors& factors) {
  for (int k = 0; k < CFsbModel::kCaseCount; ++k) {
    CLoad* l = new CLoad();
    l->nSet = 0;
    l->nNumber = k;
    l->nType = CFsbModel::kCaseTypes[k];
    f.m_aLoad.Add(l);
  }
  f.CreateCaseResults();
  for (int k = 0; k < CFsbModel::kCaseCount; ++k) f.m_aLoad[k]->strName = f.m_aCaseResult[k]->strName;

  const CCalPara* p = CurCalParaPtr();
  const int ifWater = p != nullptr ? p->IF_WATER1 : 0;
  const double cwater = p != nullptr ? p->cwater : 0.0;
  const double cwaterBz = p != nullptr ? p->cwater_bz : 0.0;
  // Any nonzero IF_WATER1 brings low water into the type 1 combinations that use w1, while the
  // second type 2 combination takes it only when the value is exactly 1.
  const double w1 = ifWater != 0 ? cwater : 0.0;
  f.m_aLoadComb.Add(MakeComb(2, 1.0, 0.0, 0.0, cwaterBz, 0.0));
  f.m_aLoadComb.Add(MakeComb(2, 1.0, 1.0, ifWater == 1 ? cwaterBz : 0.0, 0.0, 0.0));
  // With the default factors this is 1.2 dead + 1.4 live + w1 low water.
  f.m_aLoadComb.Add(MakeComb(1, factors.dBlp1, factors.dBlp2, w1, 0.0, 0.0));
  // The default dBlp13 of 1 leaves this one out and gives six combinations; 0 or less gives seven
  // and moves the later ones up by one index. Code that picks combinations by number has to allow
  // for both.
  if (!(factors.dBlp13 > 0.0)) f.m_aLoadComb.Add(MakeComb(1, 1.35, 0.98, w1, 0.0, 0.0));
  f.m_aLoadComb.Add(MakeComb(1, 1.0, 0.0, 0.0, cwater, 0.0));
  f.m_aLoadComb.Add(MakeComb(1, 1.0, 0.0, w1, 0.0, 1.0));
  f.m_aLoadComb.Add(MakeComb(1, 1.0, 0.0, 0.0, cwater, 1.0));
  for (int i = 0; i < f.m_aLoadComb.GetSize(); ++i) f.m_aLoadComb[i]->nIndex = i;
  f.CreateCombLoads();
  f.CreateCombResults();
}

int CFsbReader::Read() {
  if (g_pFsbModel == nullptr) return 0;
  CString folder, path;
  GetResultPath(folder);
  path.Format(L"%s\\%s", static_cast<const wchar_t*>(folder), L"Dravo_2.MDB");
  if (folder.IsEmpty() || _waccess(path, 0) == -1) return 0;
  zorDAODatabase db;
  if (!db.Open(path, L"", L"")) {
    dbrows::Message(dbrows::InLanguage(L"无法打开数据库: ", L"cannot open the database: ") + path);
    return 0;
  }
  CFsbModel& f = *g_pFsbModel;
  // A table refused stops the read (what follows would name its elements) and fails it.
  const int failed = dbrows::FailedQueries();
  auto refused = [failed, &db] {
    if (dbrows::FailedQueries() == failed) return false;
    db.Close();
    return true;
  };
  // Each table refers to earlier ones by list position: nodes to regions, edges to nodes and
  // regions, plates also to sections. Changing the order would make valid indexes look out of
  // range.
  ReadRegions(db, f);
  if (refused()) return 0;
  CommandFunc::SetProgressBarPos(56);
  ReadNodes(db, f);
  if (refused()) return 0;
  CommandFunc::SetProgressBarPos(58);
  ReadEdges(db, f);
  if (refused()) return 0;
  CommandFunc::SetProgressBarPos(63);
  ReadPlateDefs(db, f);
  if (refused()) return 0;
  ReadPlates(db, f);
  if (refused()) return 0;
  ReadPiles(db, f);
  if (refused()) return 0;
  // Reached only when no table was refused, so loads and combinations are not built on a partial
  // mesh.
  InitLoads(f, ReadFsbLoadFactors());
  db.Close();
  return 1;
}
