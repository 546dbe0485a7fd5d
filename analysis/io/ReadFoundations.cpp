// Analysis reader: rafts, foundation members and mesh piles (namesake: datamodel/readers/ReadFoundations.cpp).
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/CurCalPara.h"
#include "dao/zorDAODatabase.h"
#include "geometry/StripSection.h"
#include "io/CBaseReader.h"
#include "model/CCalPara.h"
#include "io/DbRows.h"
#include "io/ReaderRefs.h"
#include "members/dais/CDais.h"
#include "members/dais/CDaisSectEdition.h"
#include "model/CDijiCap.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CZivLine.h"
#include "model/CZivNode.h"

using dbrows::Rows;
using namespace readerrefs;

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegToRad = kPi / 180.0;
constexpr double kNotSet = 99998.0;  // member values above it take the project's value

// The comparison is strict: a stored 99999 gives the project's value, while 99998 itself still
// counts as the member's own.
double OrProject(double value, double project) { return value > kNotSet ? project : value; }

// A member's "fk" (kPa), "amb" (ηb, or the cohesion ck in kPa) or "amd" (ηd): none is negative.
double SoilValue(Rows& rs, const wchar_t* column, double project) {
  // The range has no upper limit because the not-set marker above kNotSet must pass it and reach
  // OrProject. A stored 99999 then gives the project's value, and a stored 180 is kept.
  return OrProject(rs.DblWithin(column, 0.0, HUGE_VAL), project);
}

// "fk", "amb", "amd", "fk_dd" of a member row into its bearing-capacity record.
void ReadSoilValues(Rows& rs, CDijiCap* cap) {
  // Without a record the row's soil columns are not read at all. The depth "fk_dd" goes through
  // plain Dbl instead of SoilValue, so the lower limit of zero does not apply to it.
  if (cap == nullptr) return;
  const CCalPara& p = CurCalPara();
  cap->fk = SoilValue(rs, L"fk", p.fk);
  cap->amb = SoilValue(rs, L"amb", p.amb);
  cap->amd = SoilValue(rs, L"amd", p.amd);
  cap->dd = OrProject(rs.Dbl(L"fk_dd"), p.fk_dd);
}

// Soil cover on a member of height heightMm: max(0, (cover - h) · γ), kPa.
double CoverLoad(Rows& rs, double heightMm) {
  // The cover is in metres and the height in millimetres, hence the 0.001. A cover of 1.5 m over a
  // member 800 mm high with a soil weight of 20 gives (1.5 - 0.8) · 20 = 14 kPa; a member higher
  // than its cover gives 0.
  const CCalPara& p = CurCalPara();
  const double cover = OrProject(rs.Dbl(L"HSoil_dd"), p.Elev_InRoom);
  return std::max(0.0, (cover - heightMm * 0.001) * p.fSoil_GG);
}

// The index goes straight into the node array without a range check, so callers pass it through
// RefCheck's Node test first. The result is in millimetres.
double NodeElevation(int node) { return g_pCurModel->m_aZivNode[node]->GetPos().z; }

// Bottom elevation (m) by mode: 0 relative to the node, 1 absolute, 2 relative less the member
// height, 3 absolute less the member height.
double BottomElevation(int mode, double value, double nodeElevMm, double heightM) {
  // With the node at -200 mm, a value of -1.3 and a height of 0.8 m, mode 0 gives -1.5, mode 1
  // gives -1.3, mode 2 gives -2.3 and mode 3 gives -2.1. A mode outside 0 to 3 is treated as
  // absolute.
  switch (mode) {
    case 0: return nodeElevMm * 0.001 + value;
    case 2: return nodeElevMm * 0.001 + value - heightM;
    case 3: return value - heightM;
    default: return value;
  }
}


// The format must take the table name first and the number second; both are passed in that fixed
// order.
CString Where(const wchar_t* fmt, const wchar_t* table, int value) {
  CString s;
  s.Format(fmt, table, value);
  return s;
}

}  // namespace

// Main rafts, pits and other sub-regions share one table and are read in one pass. A pit looks its
// main raft up among the rafts added so far, so the main raft's row has to come first. Post-cast
// strips find their raft by lID and therefore have to be read after this.
void CBaseReader::ReadRafts(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  const CCalPara& p = CurCalPara();
  // The layout is examined once before the loop. RfGrade and RfLoad count as present only
  // together; with one of them missing, every raft takes both values from the project.
  const bool hasAngle = CheckDbField(db, L"RaftSlab", L"RebarAngle") == 0;
  const bool hasRf = CheckDbField(db, L"RaftSlab", L"RfGrade") == 0 && CheckDbField(db, L"RaftSlab", L"RfLoad") == 0;
  const bool hasRfPara = CheckDbField(db, L"RaftSlab", L"bRfPara") == 0;
  Rows rs(db, dbrows::Ordered(L"RaftSlab"), L"RaftSlab");
  // The older layout holds lID, thick, nMainRaftId, nCeng, BotElevat, isBGAbs and fk.
  rs.Optional({L"EndH", L"lOutB", L"lBotH", L"b_h", L"nDire", L"padd", L"amb", L"amd", L"padd_os", L"FLD", L"FLL"});
  for (; !rs.Eof(); rs.Next()) {
    CRaft* r = new CRaft();
    // The size before Add is the position the raft will get, so index and position agree.
    r->m_nIndex = static_cast<int>(m.m_aRaft.GetSize());
    r->lID = rs.Int(L"lID");
    r->thick = rs.Dbl(L"thick");
    r->nMainRaftId = rs.Int(L"nMainRaftId");
    r->nCeng = rs.Int(L"nCeng");
    // A pit takes its depth from "lBotH" below; a sub-region thinner than 0.1 that is neither a pit nor a
    // thickened zone of level 2 is an opening (the modeller stores it with thickness 0).
    const bool opening = r->GetRaftType() == 3 && r->thick >= 0.0;
    // The test is a negated "greater than" so that a NaN thickness is reported along with zero and
    // negative ones. Pits are let through because their thickness is replaced further down.
    if (r->nCeng != 3 && !opening && !(r->thick > 0.0)) {
      CString what;
      what.Format(dbrows::InLanguage(L"=%g不是正的板厚，未读取", L"= %g is not a positive thickness: not read"), r->thick);
      dbrows::Message(dbrows::CellText(L"RaftSlab", rs.RowId(), L"thick", what));
      dbrows::CountFailure();
    }
    r->lOutB = rs.Int(L"lOutB");
    r->lBotH = rs.Int(L"lBotH");
    r->b_h = rs.Dbl(L"b_h");
    if (r->nCeng == 3) {  // pit: its depth below the main raft's bottom
      const CRaft* parent = GetRaftByID(m, r->nMainRaftId);
      // An lBotH of 1500 under a main raft 600 thick gives 900; without a main raft the whole
      // lBotH is taken. This has to come before the bottom elevation, which subtracts the
      // thickness in modes 2 and 3.
      r->thick = r->lBotH - (parent != nullptr ? parent->thick : 0.0);
    }
    const double bot = rs.Dbl(L"BotElevat"), endH = rs.Dbl(L"EndH");
    // Elevations are in metres, the thickness in millimetres. With BotElevat -3, EndH 0.5 and a
    // thickness of 600, mode 0 gives -2.5, mode 2 gives -3.1, mode 3 gives -3.6 and any other mode
    // -3. EndH counts in the relative modes 0 and 2 alone.
    switch (rs.Int(L"isBGAbs")) {
      case 0: r->dBotElevat = bot + endH; break;
      case 2: r->dBotElevat = bot + endH - r->thick * 0.001; break;
      case 3: r->dBotElevat = bot - r->thick * 0.001; break;
      default: r->dBotElevat = bot; break;
    }
    r->nDire = rs.Int(L"nDire");
    CString sql;
    // Corner points belong to the raft by its lID, not by its position in the list. Ordering by ID
    // gives the outline its vertex sequence.
    sql.Format(L"select * from %s where RaftID = %ld order by ID", L"RaftCornerPoint", static_cast<long>(r->lID));
    std::vector<double> xy;
    for (Rows pts(db, sql, L"RaftCornerPoint"); !pts.Eof(); pts.Next()) {
      xy.push_back(pts.Dbl(L"ptx"));
      xy.push_back(pts.Dbl(L"pty"));
    }
    // The vector holds x and y in turn, so half its size is the vertex count: 8 numbers make 4
    // corners.
    r->SetOutline(xy.data(), static_cast<int>(xy.size() / 2));
    // Fewer than three vertices enclose no area, so centre and area are then left as they were
    // after construction.
    if (r->m_poly.NumVerts() >= 3) {
      r->m_pt = r->m_poly.BaryCenter();
      r->dArea = r->m_poly.Area();
    }
    r->padd = rs.Dbl(L"padd");
    // ReadSoilValues does not fit here because this table keeps the depth in "padd_os" instead of
    // "fk_dd". The project's fallback depth is the same.
    r->pDijiCap->fk = SoilValue(rs, L"fk", p.fk);
    r->pDijiCap->amb = SoilValue(rs, L"amb", p.amb);
    r->pDijiCap->amd = SoilValue(rs, L"amd", p.amd);
    r->pDijiCap->dd = OrProject(rs.Dbl(L"padd_os"), p.fk_dd);
    r->FLD = rs.Dbl(L"FLD");
    r->FLL = rs.Dbl(L"FLL");
    r->dRebarAngle = 0.0;
    if (hasAngle) {
      const double a = rs.Dbl(L"RebarAngle");
      // A value below -9998 is a marker and not an angle. It is set to exactly -9999 and kept out
      // of the conversion, which would turn it into about -174.5 and make it look like an angle.
      // An ordinary 90 becomes 1.5708.
      r->dRebarAngle = a < -9998.0 ? -9999.0 : a * kDegToRad;
    }
    r->RfGrade = hasRf ? rs.Int(L"RfGrade") : p.rfdj;
    r->RfLoad = hasRf ? rs.Dbl(L"RfLoad") : p.iRFHZRaft;
    // Applied last because a nonzero bRfPara overrides the raft's own two values with the
    // project's.
    if (hasRfPara && rs.Int(L"bRfPara") != 0) {
      r->RfGrade = p.rfdj;
      r->RfLoad = p.iRFHZRaft;
    }
    m.m_aRaft.Add(r);
  }
}

// A run of consecutive rows with the same nn makes one strip, and each row adds a vertex to its
// line. Rows of one nn that are separated by another nn would make two strips, so the row order
// matters. Raft and width are taken from the first row of a run; a strip whose raft is not found
// gets nRaft -1 and is still added.
void CBaseReader::ReadPostCastStrips(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  CRaftHjd* strip = nullptr;
  for (Rows rs(db, dbrows::Ordered(L"HouJiaoDai"), L"HouJiaoDai"); !rs.Eof(); rs.Next()) {
    const int nn = rs.Int(L"nn");
    if (strip == nullptr || strip->lID != nn) {
      strip = new CRaftHjd();
      strip->m_nIndex = static_cast<int>(m.m_aRaftHjd.GetSize());
      strip->lID = nn;
      const CRaft* raft = GetRaftByID(m, rs.Ref(L"lID"));
      strip->nRaft = raft != nullptr ? raft->m_nIndex : -1;
      strip->dWidth = rs.Int(L"ww");
      // The strip joins the list before its vertices are known; the rows that follow go on filling
      // it through the pointer.
      m.m_aRaftHjd.Add(strip);
    }
    strip->m_poly.Add(gePoint2d(rs.Dbl(L"xx"), rs.Dbl(L"yy")));
  }
}

void CBaseReader::ReadHaunches(zorDAODatabase& db) {
  const int answer = CheckDbField(db, L"RaftYInfo", L"ID");
  // With answer 1 or 2 the table is not queried. The model then simply has no haunches, and no
  // failure is counted here.
  if (answer == 1 || answer == 2) return;
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"RaftYInfo"), L"RaftYInfo"); !rs.Eof(); rs.Next()) {
    CRaftJiaYe* h = new CRaftJiaYe();
    h->m_nIndex = static_cast<int>(m.m_aRaftJiaYe.GetSize());
    h->pt1 = gePoint3d(rs.Dbl(L"x1"), rs.Dbl(L"y1"), rs.Dbl(L"z1"));
    h->pt2 = gePoint3d(rs.Dbl(L"x2"), rs.Dbl(L"y2"), rs.Dbl(L"z2"));
    h->B = rs.Dbl(L"B");
    h->H = rs.Dbl(L"H");
    h->lDir = rs.Int(L"lDir");
    h->dOffsetL = rs.Dbl(L"dOffsetL");
    // The plan line is built from the two ends with z left out. Code that moves pt1 or pt2 later
    // has to rebuild it.
    h->m_line = geLine2d(h->pt1.To2d(), h->pt2.To2d());
    h->m_bLine = 1;
    m.m_aRaftJiaYe.Add(h);
  }
}

// A definition is pieced together from its own row and, through DaisFlag, from the tables of step
// heights, outline points or circles. ReadDais matches "kind" against m_nId, so the definitions
// have to be read before the caps.
void CBaseReader::ReadDaisDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_dais"), L"DEF_dais"); !rs.Eof(); rs.Next()) {
    CDaisDef* d = new CDaisDef();
    d->m_nId = rs.Int(L"lID");
    d->ns = rs.Int(L"ns");
    d->means = rs.Int(L"means");
    d->nstep = rs.Int(L"nstep");
    d->npile = rs.Int(L"npile");
    d->ecx = rs.Int(L"ecx");
    d->ecy = rs.Int(L"ecy");
    const int flag = rs.Int(L"DaisFlag");
    // A row with nstep 0 sets the first height, any other nstep the second. If a step has several
    // rows, the one with the highest ID stays.
    for (Rows h(db, Where(L"select * from %s where DaisFlag = %ld order by ID", L"dais_stepH", flag), L"dais_stepH");
         !h.Eof(); h.Next())
      (h.Int(L"nstep") == 0 ? d->m_nHeight1 : d->m_nHeight2) = h.Int(L"H");
    if (d->ns != 0) {
      // Each of the two steps has its own outline. A clockwise one is reversed, so that later code
      // finds the same orientation whatever the stored point order was.
      for (int i = 0; i < 2; ++i) {
        CString sql;
        sql.Format(L"select * from %s where DaisFlag = %ld and nstep = %d order by ID", L"dais_pt",
                   static_cast<long>(flag), i);
        for (Rows pt(db, sql, L"dais_pt"); !pt.Eof(); pt.Next()) d->m_aStep[i].Add(gePoint2d(pt.Dbl(L"x"), pt.Dbl(L"y")));
        if (d->m_aStep[i].IsClockwise()) d->m_aStep[i].Reverse();
      }
    } else {
      // The two values may be stored in either order: 800 and then 1200 gives m_dD 1200 and m_dD2
      // 800. A single row leaves m_dD2 at 0. Both must be set before the circles are turned into
      // polygons.
      Rows c(db, Where(L"select * from %s where DaisFlag = %ld order by ID", L"dais_Cir", flag), L"dais_Cir");
      const double d1 = c.Eof() ? 0.0 : c.Dbl(L"D");
      c.Next();
      const double d2 = c.Eof() ? 0.0 : c.Dbl(L"D");
      d->m_dD = std::max(d1, d2);
      d->m_dD2 = std::min(d1, d2);
      d->ChangeCirceToPoly12();
    }
    m.m_aDaisDef.Add(d);
  }
}

// Nodes and cap definitions have to be in the model already. A row with a bad node or definition
// ends the loop and not just its own turn, so the caps after it are not read. Those before it
// stay, and the steps after the loop still run for them.
void CBaseReader::ReadDais(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_dais");
  for (Rows rs(db, dbrows::Ordered(L"app_dais"), L"app_dais"); !rs.Eof(); rs.Next()) {
    const int node = rs.Ref(L"nj");
    // "kind" holds the definition's database id; FindDef turns it into a position in the
    // definition list.
    const int def = FindDef(m.m_aDaisDef, rs.Ref(L"kind"), &CDaisDef::m_nId);
    if (!ref.Node(node) || !ref.Def(def)) break;
    const CDaisDef* d = m.m_aDaisDef[def];
    CDais* c = new CDais();
    // The additional section record belongs to code types 2 and 1; under another code type neither
    // is created here.
    if (m.m_nCodeType == 2) c->m_pSectUS = new CDaisSectUS();
    if (m.m_nCodeType == 1) c->m_pSectEU = new CDaisSectEU();
    c->m_nIndex = static_cast<int>(m.m_aDais.GetSize());
    c->m_nDef = def;
    c->m_pDef = m.m_aDaisDef[def];
    c->m_nHeight1 = d->m_nHeight1;
    c->m_nHeight2 = d->m_nHeight2;
    const double height = (d->m_nHeight1 + d->m_nHeight2) * 0.001;
    c->m_nZivNode = node;
    // The node receives the index that the cap will have after Add below. Nothing between the two
    // may skip the row, or the node would refer to the wrong cap.
    m.m_aZivNode[node]->AddDaisToNode(c->m_nIndex);
    // "ang" is stored in radians.
    c->m_dEx = c->m_dEx0 = rs.Dbl(L"ex");
    c->m_dEy = c->m_dEy0 = rs.Dbl(L"ey");
    // m_dAng0 keeps the angle as stored; ReadPiles adds it to the angles of the piles under this
    // cap.
    c->m_dAng = c->m_dAng0 = rs.Dbl(L"ang");
    c->m_dPileLen = rs.Dbl(L"idaispilelen");
    ReadSoilValues(rs, c->m_pDijiCap);
    // Soil lies over the whole plan area, so a stepped cap counts with its mean height: a volume
    // of 2.4e9 over an area of 4e6 gives 600 mm. The lower limits of 1 prevent a division by zero
    // and a zero height. The bottom elevation below uses the full height of both steps instead.
    const double memberHeight = d->nstep <= 1 ? d->m_nHeight1 : std::max(1.0, d->GetVolume() / std::max(1.0, d->GetArea()));
    c->m_dSoilG = CoverLoad(rs, memberHeight);
    c->m_dBotElevat = BottomElevation(rs.Int(L"isBGAbs"), rs.Dbl(L"dBotElevat"), NodeElevation(node), height);
    c->m_nBaseFlag = 0;
    // Comes after node, definition, offsets and angle have been set, since these determine where
    // the cap lies.
    c->CalcuDaisPos(*g_pCurModel);
    m.m_aDais.Add(c);
  }
  // Has to wait until the last row is matched, because it works on the very id that FindDef
  // compares with "kind".
  RenumberDefs(m.m_aDaisDef, &CDaisDef::m_nId);
  // Each cap turns its own copy of its definition.
  for (CDais* c : m.m_aDais)
    if (c != nullptr && c->m_nDef >= 0 && c->m_nDef < m.m_aDaisDef.GetSize()) c->MakeOwnDefinition(*m.m_aDaisDef[c->m_nDef]);
}

// The stored lID stays in m_nId as the key by which ReadBeams finds the section.
void CBaseReader::ReadBeamDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_fbeam"), L"DEF_fbeam"); !rs.Eof(); rs.Next()) {
    CDiliangDef* d = new CDiliangDef();
    d->m_nId = rs.Int(L"lID");
    d->SetSectPara(rs.Int(L"b"), rs.Int(L"h"), rs.Int(L"bb"), rs.Int(L"h1"), rs.Int(L"h2"), rs.Int(L"ec"));
    m.m_aDiliangDef.Add(d);
  }
}

// Nodes, grid lines and beam definitions must be loaded first. As with the caps, the first bad
// reference ends the reading of beams, and the beams already added are kept.
void CBaseReader::ReadBeams(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_fbeam");
  for (Rows rs(db, dbrows::Ordered(L"app_fbeam"), L"app_fbeam"); !rs.Eof(); rs.Next()) {
    const int nbg = rs.Ref(L"nbg"), ned = rs.Ref(L"ned"), grid = rs.Ref(L"ngrid");
    const int def = FindDef(m.m_aDiliangDef, rs.Ref(L"kind"), &CDiliangDef::m_nId);
    if (!ref.Node(nbg) || !ref.Node(ned) || !ref.Line(grid) || !ref.Def(def)) break;
    CDiliang* b = new CDiliang();
    b->m_nIndex = static_cast<int>(m.m_aDiliang.GetSize());
    b->m_nFlag = rs.Int(L"nMarkCho") != 0 ? 1 : 0;
    b->m_nDef = def;
    b->m_nBg = nbg;
    b->m_nEd = ned;
    b->ngrid = grid;
    b->ec = rs.Int(L"ec");
    b->m_dBotElevat = rs.Dbl(L"dBotElevat");
    // A relative level is measured from the lower of the two end nodes: ends at 0 and -500 mm with
    // a stored -1.5 give -2.0. A nonzero isBGAbs leaves the stored level unchanged.
    if (rs.Int(L"isBGAbs") == 0) b->m_dBotElevat += std::min(NodeElevation(nbg), NodeElevation(ned)) * 0.001;
    b->fl_njl = rs.Dbl(L"fl_njl");
    b->fl_njr = rs.Dbl(L"fl_njr");
    ReadSoilValues(rs, b->m_pDijiCap);
    b->m_dSoilG = CoverLoad(rs, m.m_aDiliangDef[def]->GetMeanHeight());
    SetMemberAxis(*b, nbg, ned, grid);
    // The column is asked for only above database version 2.55, and an empty text leaves the beam
    // as it is.
    if (static_cast<double>(g_fDbVersion) > 2.55) {
      const CString y = rs.Str(L"strY");
      if (!y.IsEmpty()) b->SetStrY(y);
    }
    m.m_aDiliang.Add(b);
    // Both end nodes and the grid line record the beam's index, so that the beam can be found from
    // any of them.
    m.m_aZivNode[nbg]->AddDiliangToNode(b->m_nIndex);
    m.m_aZivNode[ned]->AddDiliangToNode(b->m_nIndex);
    m.m_aZivLine[grid]->AddDiliangToGrid(b->m_nIndex);
  }
  RenumberDefs(m.m_aDiliangDef, &CDiliangDef::m_nId);
}

void CBaseReader::ReadTieBeamDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_LL"), L"DEF_LL"); !rs.Eof(); rs.Next()) {
    CLaliangDef* d = new CLaliangDef();
    d->m_nID = rs.Int(L"lID");
    d->B = rs.Int(L"B");
    d->h = rs.Int(L"h");
    m.m_aLaliangDef.Add(d);
  }
}

// The row checks are those of ReadBeams, but a relative level is measured from the begin node
// alone: with that node at 0 and the other at -500 mm, a stored -1.5 stays -1.5. Dead and live
// additions are read here, while soil values and cover load are not.
void CBaseReader::ReadTieBeams(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  // Answer 2 to the field check makes every tie beam take 0 for its hinge instead of querying the
  // column.
  const bool hasHinge = CheckDbField(db, L"app_LL", L"iHinge") != 2;
  RefCheck ref(L"app_LL");
  for (Rows rs(db, dbrows::Ordered(L"app_LL"), L"app_LL"); !rs.Eof(); rs.Next()) {
    const int nbg = rs.Ref(L"nbg"), ned = rs.Ref(L"ned"), grid = rs.Ref(L"ngrid");
    const int def = FindDef(m.m_aLaliangDef, rs.Ref(L"kind"), &CLaliangDef::m_nID);
    if (!ref.Node(nbg) || !ref.Node(ned) || !ref.Line(grid) || !ref.Def(def)) break;
    CLaliang* t = new CLaliang();
    t->m_nIndex = static_cast<int>(m.m_aLaliang.GetSize());
    t->m_nDefIndex = def;
    t->m_nNodeBg = nbg;
    t->m_nNodeEd = ned;
    t->m_nEc = rs.Int(L"ec");
    t->m_dBotElevat = rs.Dbl(L"dBotElevat");
    if (rs.Int(L"isBGAbs") == 0) t->m_dBotElevat += NodeElevation(nbg) * 0.001;
    t->m_dAddDead = rs.Dbl(L"fMD");
    t->m_dAddLive = rs.Dbl(L"fML");
    t->m_nGrid = grid;
    t->m_nHinge = hasHinge ? rs.Int(L"iHinge") : 0;
    t->m_nBaseFlag = 1;
    t->CalcuLaliangPos(m);
    m.m_aLaliang.Add(t);
    m.m_aZivNode[nbg]->AddLaliangToNode(t->m_nIndex);
    m.m_aZivNode[ned]->AddLaliangToNode(t->m_nIndex);
    m.m_aZivLine[grid]->AddLaliangToGrid(t->m_nIndex);
  }
  RenumberDefs(m.m_aLaliangDef, &CLaliangDef::m_nID);
}

void CBaseReader::ReadStripDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_TJ"), L"DEF_TJ"); !rs.Eof(); rs.Next()) {
    CTiaojiDef* d = new CTiaojiDef();
    d->m_nId = rs.Int(L"lID");
    d->m_nKind = rs.Int(L"kind");
    d->b = rs.Int(L"b");
    d->h = rs.Int(L"h");
    // Remains in force only where BodyArea gives no positive area; otherwise it is overwritten
    // below.
    d->m_dArea = rs.Int(L"area");
    d->length = rs.Int(L"length");
    d->b1 = rs.Int(L"b1");
    d->h1 = rs.Int(L"h1");
    d->WLb = rs.Int(L"WLb");
    d->WLh = rs.Int(L"WLh");
    d->ec = rs.Int(L"ec");
    d->zj = rs.Int(L"zj");
    d->BTop4 = rs.Int(L"BTop4");
    d->tana01 = rs.Int(L"tana01");
    d->gj = rs.Int(L"gj");
    d->zj_l = rs.Int(L"zj_l");
    d->gj_l = rs.Int(L"gj_l");
    d->HAll = rs.Int(L"HAll");
    d->BTop6 = rs.Int(L"BTop6");
    d->HEndL = rs.Int(L"HEndL");
    d->HEndR = rs.Int(L"HEndR");
    d->bw1 = rs.Int(L"bw1");
    d->bw2 = rs.Int(L"bw2");
    d->wSpace = rs.Int(L"wSpace");
    d->lNewFlag = rs.Int(L"lNewFlag");
    d->lIsUsed = rs.Int(L"lIsUsed");
    d->lArea_b = rs.Int(L"lArea_b");
    // Weighed by its own body, the brick step-outs of its wall left out: a stored area is only a copy of it
    // (older projects stored the whole outline with the step-outs).
    if (const double area = d->BodyArea(); area > 0.0) d->m_dArea = area;
    m.m_aTiaojiDef.Add(d);
  }
}

// The table mixes two sorts of rows. A positive kind is a strip and names its definition; a
// negative kind attaches a further grid line to a strip. The strips therefore have to be complete
// before the second pass, and their positions are worked out last, when the additional grid lines
// are known.
void CBaseReader::ReadStrips(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_TJ");
  for (Rows rs(db, L"select * from app_TJ where kind>0 order by ID", L"app_TJ"); !rs.Eof(); rs.Next()) {
    const int nbg = rs.Ref(L"nbg"), ned = rs.Ref(L"ned"), grid = rs.Ref(L"ngrid");
    const int def = FindDef(m.m_aTiaojiDef, rs.Ref(L"kind"), &CTiaojiDef::m_nId);
    if (!ref.Node(nbg) || !ref.Node(ned) || !ref.Line(grid) || !ref.Def(def)) break;
    CTiaoji* t = new CTiaoji();
    t->m_nIndex = static_cast<int>(m.m_aTiaoji.GetSize());
    t->m_nFlag = rs.Int(L"nMarkCho");
    t->m_nBg = nbg;
    t->m_nEd = ned;
    t->ngrid = grid;
    t->ec = rs.Int(L"ec");
    t->m_dBotElevat = rs.Dbl(L"dBotElevat");
    if (rs.Int(L"isBGAbs") == 0) t->m_dBotElevat += NodeElevation(nbg) * 0.001;
    t->m_nDef = def;
    // A temporary record is filled because the strip holds the values twice, in its own fields and
    // in its capacity record. Reading once makes both start out equal.
    CDijiCap soil;
    ReadSoilValues(rs, &soil);
    t->fk = soil.fk;
    t->amb = soil.amb;
    t->amd = soil.amd;
    t->fk_dd = soil.dd;
    *t->m_pDijiCap = soil;
    t->m_dSoilG = CoverLoad(rs, m.m_aTiaojiDef[def]->h);
    m.m_aTiaoji.Add(t);
    m.m_aZivNode[nbg]->AddTiaojiToNode(t->m_nIndex);
    m.m_aZivNode[ned]->AddTiaojiToNode(t->m_nIndex);
    m.m_aZivLine[grid]->AddTiaojiToGrid(t->m_nIndex);
  }
  RenumberDefs(m.m_aTiaojiDef, &CTiaojiDef::m_nId);
  for (Rows rs(db, L"select * from app_TJ where kind<0 order by ID", L"app_TJ"); !rs.Eof(); rs.Next()) {
    const int kind = rs.Ref(L"kind"), grid = rs.Ref(L"ngrid");
    // A bad reference here skips its own row and the pass goes on, unlike the first pass, where it
    // ends the loop.
    if (kind == dbrows::kBadRef || grid == dbrows::kBadRef) continue;
    // The owner is given by its grid line counted from 1: kind -13 adds the line to the strips
    // whose ngrid is 12. If several strips lie on that line, each receives it; if none does, the
    // row has no effect.
    const int owner = -kind;
    for (CTiaoji* t : m.m_aTiaoji)
      if (t->ngrid + 1 == owner) t->m_aExtraGrid.Add(grid);
  }
  for (CTiaoji* t : m.m_aTiaoji) t->CalcuTiaojiPos(m);
}

void CBaseReader::ReadFootingDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  for (Rows rs(db, dbrows::Ordered(L"DEF_DJ"), L"DEF_DJ"); !rs.Eof(); rs.Next()) {
    CDujiDef* d = new CDujiDef();
    d->m_nKind = rs.Int(L"kind");
    d->m_nID = rs.Int(L"lID");
    d->m_nSteps = rs.Int(L"n");
    // The count bounds the loop over the step arrays below, so it is held to 0 to 5: 7 becomes 5
    // and -1 becomes 0. The change is reported, but not counted as a failure here.
    if (d->m_nSteps > 5 || d->m_nSteps < 0) {
      CString text;
      text.Format(dbrows::InLanguage(L"独立基础定义%d的台阶数%d超出0至5，按%d读取",
                                     L"isolated footing definition %d: %d steps, beyond 0 to 5: read as %d"),
                  d->m_nID, d->m_nSteps, d->m_nSteps > 5 ? 5 : 0);
      dbrows::Message(text);
      d->m_nSteps = d->m_nSteps > 5 ? 5 : 0;
    }
    d->m_nAk = rs.Int(L"ak");
    d->m_nEcx = rs.Int(L"ecx");
    d->m_nEcy = rs.Int(L"ecy");
    for (int i = 0; i < d->m_nSteps; ++i) {
      d->m_dS[i] = rs.Int(Rows::Name(L"s", i));
      d->m_dB[i] = rs.Int(Rows::Name(L"b", i));
      d->m_dH[i] = rs.Int(Rows::Name(L"h", i));
    }
    // Kinds 8 and 9 have a beam, and kind 9 adds a second beam and two distances. For other kinds
    // these columns are not read.
    if (d->m_nKind == 8 || d->m_nKind == 9) {
      d->m_nBeamB1 = rs.Int(L"lBeamB1");
      d->m_nBeamH1 = rs.Int(L"lBeamH1");
      d->m_nBeamBearing = rs.Int(L"lBeamBearing");
    }
    if (d->m_nKind == 9) {
      d->m_nBeamB2 = rs.Int(L"lBeamB2");
      d->m_nBeamH2 = rs.Int(L"lBeamH2");
      d->m_nDis1 = rs.Int(L"lDis1");
      d->m_nDis2 = rs.Int(L"lDis2");
    }
    m.m_aDujiDef.Add(d);
  }
}

// Rows with a positive kind are footings, rows with a negative kind add nodes to them. A third
// pass then looks for nodes geometrically, which is why it must come after the stored nodes have
// been assigned.
void CBaseReader::ReadFootings(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  RefCheck ref(L"app_DJ");
  for (Rows rs(db, L"select * from app_DJ where kind>0 order by ID", L"app_DJ"); !rs.Eof(); rs.Next()) {
    const int node = rs.Ref(L"nj");
    const int def = FindDef(m.m_aDujiDef, rs.Ref(L"kind"));
    if (!ref.Node(node) || !ref.Def(def)) break;
    const CDujiDef* d = m.m_aDujiDef[def];
    CDuji* f = new CDuji();
    f->m_nIndex = static_cast<int>(m.m_aDuji.GetSize());
    f->m_nNode = node;
    m.m_aZivNode[node]->AddDujiToNode(f->m_nIndex);
    f->m_nDef = def;
    f->m_dEx = rs.Dbl(L"ex");
    f->m_dEy = rs.Dbl(L"ey");
    // This table stores degrees, whereas the angle of a cap is taken over as radians.
    f->m_dAng = rs.Dbl(L"ang") * kDegToRad;
    f->m_dBotElev = rs.Dbl(L"dBotElevat");
    if (rs.Int(L"isBGAbs") == 0) f->m_dBotElev += NodeElevation(node) * 0.001;
    ReadSoilValues(rs, f->m_pDijiCap);
    double height = d->m_dH[0];
    // A stepped footing counts with its mean height, the volume over the plan area of the first
    // step: 1.6e9 over 2000 · 2000 gives 400 mm. The limit of 1 prevents a division by zero.
    if (d->m_nSteps > 1) height = d->GetVolumn() / std::max(1.0, d->m_dS[0] * d->m_dB[0]);
    f->m_dSoilG = CoverLoad(rs, height);
    f->CalcuDujiPos(*g_pCurModel);
    f->CalcuDujiLiangPara(*g_pCurModel);
    if (m.m_nCodeType == 2) f->m_pSectUS = new CDujiSectUS();
    if (m.m_nCodeType == 1) f->m_pSectEU = new CDujiSectEU();
    m.m_aDuji.Add(f);
  }
  RenumberDefs(m.m_aDujiDef, &CDujiDef::m_nID);
  for (Rows rs(db, L"select * from app_DJ where kind<0 order by ID", L"app_DJ"); !rs.Eof(); rs.Next()) {
    const int kind = rs.Ref(L"kind"), node = rs.Ref(L"nj");
    if (kind == dbrows::kBadRef || node == dbrows::kBadRef) continue;
    // The owner is the footing's node counted from 1: kind -5 adds this row's node to the footings
    // on node index 4.
    const int owner = -kind;
    for (CDuji* f : m.m_aDuji)
      if (f->m_nNode + 1 == owner) f->m_lstNode.Add(node);
  }
  // Without stored nodes a footing takes the column nodes inside its outline.
  for (CDuji* f : m.m_aDuji) {
    if (f->m_lstNode.GetSize() > 0) continue;
    // The bounding box is a cheap filter that spares most distant nodes the outline test; nodes
    // inside it are decided by the outline.
    const geRect2d box = f->m_poly.RectBound();
    for (const CZivNode* n : m.m_aZivNode) {
      const gePoint3d p = n->GetPos();
      // The footing's own node is not listed again, and a negative column index means that the
      // node has no column.
      if (n->GetIndex() == f->m_nNode || n->GetElemOnNode()->m_nColumn < 0) continue;
      if (p.x < box.left || p.x > box.right || p.y < box.bottom || p.y > box.top) continue;
      if (f->IsPointInOutline(p.x, p.y, xTol::kTolApprox) != 0) f->m_lstNode.Add(n->GetIndex());
    }
  }
}

void CBaseReader::ReadPileDefs(zorDAODatabase& db) {
  CBaseModel& m = *g_pCurModel;
  const bool hasWeight = CheckDbField(db, L"DEF_PILE", L"weight") != 2;
  for (Rows rs(db, dbrows::Ordered(L"DEF_PILE"), L"DEF_PILE"); !rs.Eof(); rs.Next()) {
    CPileDef* d = new CPileDef();
    // The id is kept twice: RenumberDefs is later given m_nID, while m_nDbId is not passed to it
    // and keeps the database id.
    d->m_nID = d->m_nDbId = rs.Int(L"lID");
    d->B = rs.Int(L"B");
    d->H = rs.Int(L"H");
    d->means = rs.Int(L"means");
    d->topd = rs.Int(L"topd");
    d->toph_u = rs.Int(L"toph_u");
    d->toph_m = rs.Int(L"toph_m");
    d->toph_b = rs.Int(L"toph_b");
    d->F0 = rs.Dbl(L"F0");
    d->F1 = rs.Dbl(L"F1");
    d->F2 = rs.Dbl(L"F2");
    d->weight = hasWeight ? rs.Dbl(L"weight") : 0.0;
    // For this shape both sizes are doubled and ordered so that B is the larger one: stored 300
    // and 500 become B 1000 and H 600. The copies are needed because B is overwritten before H is
    // computed.
    if (d->means == 7) {
      const int b = d->B, h = d->H;
      d->B = 2 * std::max(b, h);
      d->H = 2 * std::min(b, h);
    }
    d->m_nShape = d->means;  // the section shape of the outline
    // Set after the change for shape 7, so that d follows the final B.
    d->d = d->B;
    m.m_aPileDef.Add(d);
  }
}

// The rows come from the mesh database, while caps and pile definitions come from the model and
// must be loaded first. A kind without a definition does not end the loop: the pile is still
// added, but gets no outline.
void CBaseReader::ReadPiles(zorDAODatabase& meshDb) {
  CBaseModel& m = *g_pCurModel;
  const bool fea = CurCalPara().nGrid_Mark_New == 0;
  for (Rows rs(meshDb, dbrows::Ordered(L"Pile_All"), L"Pile_All"); !rs.Eof(); rs.Next()) {
    CPile* p = new CPile();
    p->m_nIndex = static_cast<int>(m.m_aPile.GetSize());
    p->m_nOwner = rs.Int(L"nRaft_CT");
    // Owner numbers from 10000 to 19999 name a cap by its position, so 10003 is cap 3; any other
    // number gives -1. A position beyond the cap list stays in m_nDais, but the pile is then
    // treated as having no cap.
    p->m_nDais = p->m_nOwner >= 10000 && p->m_nOwner <= 19999 ? p->m_nOwner - 10000 : -1;
    const CDais* cap = p->m_nDais >= 0 && p->m_nDais < m.m_aDais.GetSize() ? m.m_aDais[p->m_nDais] : nullptr;
    // With nGrid_Mark_New 0 a pile follows its cap's m_bFea and takes 1 without a cap. Otherwise
    // the field is not touched here.
    if (fea) p->m_bFea = cap != nullptr ? cap->m_bFea : 1;
    p->m_pt = gePoint2d(rs.Dbl(L"xx"), rs.Dbl(L"yy"));
    p->m_dKc = p->m_dKt = rs.Dbl(L"fKn");  // one stored stiffness serves compression and tension
    p->m_dKm = rs.Dbl(L"fKm");
    p->m_dALFQ = rs.Dbl(L"fALFQ");
    p->m_dAngle = rs.Dbl(L"ang");
    p->m_dLength = rs.Dbl(L"len");
    p->m_nDef = FindDef(m.m_aPileDef, rs.Ref(L"kind"));
    // The stored angle is relative to the cap, so the cap's rotation is added. This must be done
    // before the outline is computed.
    if (cap != nullptr) p->m_dAngle += cap->m_dAng0;
    m.m_aPile.Add(p);
    if (p->m_nDef >= 0) p->CalcuOutline(*g_pCurModel);
  }
  RenumberDefs(m.m_aPileDef, &CPileDef::m_nID);
}
