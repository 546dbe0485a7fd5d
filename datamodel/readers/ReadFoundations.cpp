// Data-model reader: rafts, post-cast strips, haunches, foundation members (namesake: analysis/io).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dao/zorDAODatabase.h"
#include "geometry/JCElemOnGrid.h"
#include "geometry/JCElemOnNode.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "geometry/geRect2d.h"
#include "members/JCDais.h"
#include "members/JCDaisDef.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliang.h"
#include "members/JCDiliangDef.h"
#include "members/JCDuji.h"
#include "members/JCDujiDef.h"
#include "members/JCLaliang.h"
#include "members/JCLaliangDef.h"
#include "members/JCPile.h"
#include "members/JCPileDef.h"
#include "members/JCRaft.h"
#include "members/JCRaftHjd.h"
#include "members/JCRaftJiaYe.h"
#include "members/JCTiaoji.h"
#include "members/JCTiaojiDef.h"
#include "model/JCBaseModel.h"
#include "model/JCCalPara.h"
#include "readers/JCBaseReader.h"
#include "readers/ModelDbFields.h"

using jcread::Ordered;
using jcread::Rows;

namespace {
constexpr double kPi = 3.141592653589793;

// A stored soil value above 99998 gives none: the project's value of the same role is taken.
double Soil(double stored, double project) { return stored > 99998.0 ? project : stored; }

void ReadSoil(Rows& rs, JCDijiCap& cap, const JCCalPara& p, const wchar_t* fourth) {
  cap.m_fak = Soil(rs.Real(L"fk"), p.fk);
  cap.m_amb = Soil(rs.Real(L"amb"), p.amb);
  cap.m_amd = Soil(rs.Real(L"amd"), p.amd);
  cap.m_fk_dd = Soil(rs.Real(fourth), p.fk_dd);
}

bool ValidNode(JCBaseModel& m, int n) {
  return n >= 0 && n < m.m_ZivNodeArray.GetSize() && m.m_ZivNodeArray.GetAt(n) != nullptr;
}
bool ValidLine(JCBaseModel& m, int g) {
  return g >= 0 && g < m.m_ZivLineArray.GetSize() && m.m_ZivLineArray.GetAt(g) != nullptr;
}
JCElemOnNode* OnNode(JCBaseModel& m, int n) {
  return ValidNode(m, n) ? m.m_ZivNodeArray.GetAt(n)->GetElemOnNode() : nullptr;
}
JCElemOnGrid* OnGrid(JCBaseModel& m, int g) {
  return ValidLine(m, g) ? m.m_ZivLineArray.GetAt(g)->GetElemOnGrid() : nullptr;
}
// Node z in m, 0 for a node that does not exist.
double NodeZ(JCBaseModel& m, int n) { return ValidNode(m, n) ? m.m_ZivNodeArray.GetAt(n)->GetPos().z * 0.001 : 0.0; }

// Soil weight above a member: (HSoil_dd − member height) × γ of the soil, 0 when not positive.
double SoilAbove(Rows& rs, const JCCalPara& p, double heightMm) {
  const double top = Soil(rs.Real(L"HSoil_dd"), p.Elev_InRoom);
  const double g = (top - heightMm * 0.001) * p.fSoil_GG;
  return g > 0.0 ? g : 0.0;
}

// Absolute bottom elevation (m) by "isBGAbs"; z is the node's z in m, h the member's height in m.
// Kind 0 caps and beams add the node z, kinds 2 and 3 subtract the height for caps only.
double BottomElevation(int isAbs, double bot, double z, double h, bool cap) {
  switch (isAbs) {
    case 0: return bot + z;
    case 2: return cap ? bot + z - h : bot;
    case 3: return cap ? bot - h : bot;
    default: return bot;
  }
}

// Position of the first definition whose id (field) equals id; -1 when none.
template <class Array, class Id>
int DefPos(const Array& defs, int id, Id idOf) {
  for (int i = 0; i < defs.GetSize(); ++i)
    if (defs.GetAt(i) != nullptr && idOf(*defs.GetAt(i)) == id) return i;
  return -1;
}

// Member geometry: a member naming a node, line or definition that does not exist keeps none.
template <class Fn>
void Guarded(Fn fn) {
  try {
    fn();
  } catch (...) {
  }
}
}  // namespace

void JCBaseReader::ReadRafts(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const JCCalPara& p = *m->m_pCalPara;
  for (Rows rs(db, Ordered(L"RaftSlab")); !rs.Eof(); rs.Next()) {
    auto* raft = new JCRaft();
    raft->SetJCModel(GetJCModel());
    raft->SetIndex(static_cast<int>(m->m_RaftArray.GetSize()));
    raft->m_nRaftID = rs.Int(L"lID");
    raft->m_dThick = rs.Int(L"thick");
    raft->m_nParentID = rs.Int(L"nMainRaftId");
    raft->m_nCeng = rs.Int(L"nCeng");
    raft->m_nBotH = rs.Int(L"lBotH");
    if (raft->m_nCeng == 3) {
      // An elevator pit: the stored depth below the parent's top less the parent's thickness.
      const JCRaft* parent = JCRaft::GetRaftByID(GetJCModel(), raft->m_nParentID);
      raft->m_dThick = raft->m_nBotH - (parent != nullptr ? parent->m_dThick : 0.0);
    }
    const double t = rs.Int(L"thick") * 0.001, bot = rs.Real(L"BotElevat"), endH = rs.Real(L"EndH");
    switch (rs.Int(L"isBGAbs")) {
      case 0: raft->m_dBotElev = bot + endH; break;
      case 1: raft->m_dBotElev = bot; break;
      case 2: raft->m_dBotElev = bot + endH - t; break;
      case 3: raft->m_dBotElev = bot - t; break;
      default: raft->m_dBotElev = bot; break;
    }
    raft->m_nDire = rs.Int(L"nDire");
    {
      CString sql;
      sql.Format(L"select * from %s where RaftID = %ld order by ID", L"RaftCornerPoint",
                 static_cast<long>(raft->m_nRaftID));
      Rows pts(db, sql);
      const long n = pts.Count();
      gePolygon2d poly;
      for (long k = 0; k < n && !pts.Eof(); ++k, pts.Next())
        poly.AddVertex(gePoint2d(pts.Real(L"ptx"), pts.Real(L"pty")));
      raft->SetPoly(poly);
      raft->CalcuZivPara();
    }
    raft->m_dPadd = rs.Real(L"padd");
    ReadSoil(rs, raft->DijiCap(), p, L"padd_os");
    raft->m_dFLD = rs.Real(L"FLD");
    raft->m_dFLL = rs.Real(L"FLL");
    raft->m_nOutB = rs.Int(L"lOutB");
    raft->m_dSlope = rs.Real(L"b_h");
    m->m_RaftArray.Add(raft);
  }
}

void JCBaseReader::ReadPostCastStrips(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  JCRaftHjd* strip = nullptr;
  for (Rows rs(db, Ordered(L"HouJiaoDai")); !rs.Eof(); rs.Next()) {
    const int nn = rs.Int(L"nn");
    if (strip == nullptr || nn != strip->m_nNumber) {
      strip = new JCRaftHjd();
      strip->SetJCModel(GetJCModel());
      strip->m_nNumber = nn;
      const int id = rs.Int(L"lID");
      for (int i = 0; i < m->m_RaftArray.GetSize() && strip->m_nRaft < 0; ++i)
        if (m->m_RaftArray.GetAt(i)->m_nRaftID == id) strip->m_nRaft = i;
      strip->m_nWidth = rs.Int(L"ww");
      m->m_RaftHjdArray.Add(strip);
    }
    strip->m_aPoints.Add(gePoint2d(rs.Real(L"xx"), rs.Real(L"yy")));
  }
}

void JCBaseReader::ReadRaftHaunches(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const int guard = CheckTableField(db, L"RaftYInfo", L"ID");
  if (guard == 1 || guard == 2) return;
  for (Rows rs(db, Ordered(L"RaftYInfo")); !rs.Eof(); rs.Next()) {
    auto* h = new JCRaftJiaYe();
    h->SetJCModel(GetJCModel());
    h->m_nNumber = static_cast<int>(m->m_RaftJiaYeArray.GetSize());
    h->m_ptStart = gePoint3d(rs.Real(L"x1"), rs.Real(L"y1"), rs.Real(L"z1"));
    h->m_ptEnd = gePoint3d(rs.Real(L"x2"), rs.Real(L"y2"), rs.Real(L"z2"));
    h->m_dB = rs.Real(L"B");
    h->m_dH = rs.Real(L"H");
    h->m_nDir = rs.Int(L"lDir");
    h->m_dOffsetL = rs.Real(L"dOffsetL");
    m->m_RaftJiaYeArray.Add(h);
  }
}

void JCBaseReader::ReadDaisDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"DEF_dais")); !rs.Eof(); rs.Next()) {
    auto* def = new JCDaisDef();
    def->SetJCModel(GetJCModel());
    m->m_DaisDefArray.Add(def);
    def->m_nID = rs.Int(L"lID");
    const int ns = rs.Int(L"ns");
    def->m_nShape = ns;
    def->m_nMeans = rs.Int(L"means");
    def->m_nStep = rs.Int(L"nstep");
    def->m_nPile = rs.Int(L"npile");
    def->m_nEcx = rs.Int(L"ecx");
    def->m_nEcy = rs.Int(L"ecy");
    const long flag = rs.Int(L"DaisFlag");
    CString sql;
    sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_stepH", flag);
    for (Rows h(db, sql); !h.Eof(); h.Next()) (h.Int(L"nstep") == 0 ? def->m_nH1 : def->m_nH2) = h.Int(L"H");
    if (ns != 0) {
      for (int step = 0; step < 2; ++step) {
        sql.Format(L"select * from %s where DaisFlag = %ld and nstep = %d order by ID", L"dais_pt", flag, step);
        Rows pt(db, sql);
        const long n = pt.Count();
        gePolygon2d& poly = step == 0 ? def->m_Poly1 : def->m_Poly2;
        for (long k = 0; k < n && !pt.Eof(); ++k, pt.Next()) poly.AddVertex(gePoint2d(pt.Real(L"x"), pt.Real(L"y")));
      }
    } else {
      sql.Format(L"select * from %s where DaisFlag = %ld order by ID", L"dais_Cir", flag);
      Rows cir(db, sql);
      const double d1 = cir.Eof() ? 0.0 : cir.Real(L"D");
      cir.Next();
      const double d2 = cir.Eof() ? 0.0 : cir.Real(L"D");
      def->m_dCircle1 = std::max(d1, d2);
      def->m_dCircle2 = std::min(d1, d2);
    }
    Guarded([&] { def->ChangeCirceToPoly12(); });
  }
}

void JCBaseReader::ReadDais(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const JCCalPara& p = *m->m_pCalPara;
  for (Rows rs(db, Ordered(L"app_dais")); !rs.Eof(); rs.Next()) {
    auto* cap = new JCDais();
    cap->SetJCModel(GetJCModel());
    const int index = static_cast<int>(m->m_DaisArray.GetSize());
    cap->SetIndex(index);
    m->m_DaisArray.Add(cap);
    const int def = DefPos(m->m_DaisDefArray, rs.Int(L"kind"), [](const JCDaisDef& d) { return d.m_nID; });
    JCDaisDef* d = def >= 0 ? m->m_DaisDefArray.GetAt(def) : nullptr;
    if (def >= 0) cap->m_nDef = def;
    const double h = d != nullptr ? (d->m_nH1 + d->m_nH2) * 0.001 : 0.0;
    const int nj = rs.Int(L"nj");
    cap->m_nZivNode = nj;
    if (JCElemOnNode* on = OnNode(*m, nj)) on->m_nDais = index;
    cap->m_dEx = rs.Real(L"ex");
    cap->m_dEy = rs.Real(L"ey");
    // "ang" of a cap is stored in radians, the unit the cap's geometry turns by.
    cap->m_dAngle = rs.Real(L"ang");
    cap->m_dPileLen = rs.Real(L"idaispilelen");
    ReadSoil(rs, cap->DijiCap(), p, L"fk_dd");
    double height = 0.0;
    if (d != nullptr) {
      if (d->m_nStep == 1) {
        height = d->m_nH1;
      } else {
        double area = 0.0;
        Guarded([&] { area = d->CalcuArea(1); });
        double volume = 0.0;
        Guarded([&] { volume = d->CalcuVolumn(); });
        height = volume / (area < 1.0 ? 1.0 : area);
      }
    }
    cap->m_dSoilG = SoilAbove(rs, p, height);
    cap->m_dBotElev = BottomElevation(rs.Int(L"isBGAbs"), rs.Real(L"dBotElevat"), NodeZ(*m, nj), h, true);
    if (d != nullptr && ValidNode(*m, nj)) Guarded([&] { cap->CalcuDaisPos(); });
  }
  for (int i = 0; i < m->m_DaisDefArray.GetSize(); ++i) m->m_DaisDefArray.GetAt(i)->m_nID = i;
  for (int i = 0; i < m->m_DaisArray.GetSize(); ++i) {
    JCDais* cap = m->m_DaisArray.GetAt(i);
    cap->m_dAngleRead = cap->m_dAngle;
    cap->m_dExRead = cap->m_dEx;
    cap->m_dEyRead = cap->m_dEy;
    if (cap->m_nDef < 0 || cap->m_nDef >= m->m_DaisDefArray.GetSize()) continue;
    JCDaisDef& copy = cap->DefCopy();
    copy = *m->m_DaisDefArray.GetAt(cap->m_nDef);
    copy.m_nID = i;
    double a = 0.0, a2 = 0.0;
    int shape = copy.m_nShape;
    Guarded([&] { copy.RotateToNormal(a, a2, shape); });
    if (std::fabs(a) > 0.001) cap->m_dAngle = std::fmod(std::fmod(cap->m_dAngle + a, 2 * kPi) + 2 * kPi, 2 * kPi);
  }
}

void JCBaseReader::ReadFBeamDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"DEF_fbeam")); !rs.Eof(); rs.Next()) {
    auto* def = new JCDiliangDef();
    def->SetJCModel(GetJCModel());
    m->m_DiliangDefArray.Add(def);
    def->m_nIndex = rs.Int(L"lID");
    def->SetZiv_CalPara(rs.Int(L"b"), rs.Int(L"h"), rs.Int(L"bb"), rs.Int(L"h1"), rs.Int(L"h2"), rs.Int(L"ec"));
    // A = (x − ec)(h1 + h2)/2 + b·h + (ec + x)(h1 + h2)/2 with x = (bb − b)/2.
    const double x = (def->bb - def->b) * 0.5;
    def->A = (x - def->ec) * (def->h1 + def->h2) * 0.5 + static_cast<double>(def->b) * def->h +
             (def->ec + x) * (def->h1 + def->h2) * 0.5;
  }
}

void JCBaseReader::ReadFBeams(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const JCCalPara& p = *m->m_pCalPara;
  for (Rows rs(db, Ordered(L"app_fbeam")); !rs.Eof(); rs.Next()) {
    auto* beam = new JCDiliang();
    beam->SetJCModel(GetJCModel());
    const int index = static_cast<int>(m->m_DiliangArray.GetSize());
    beam->SetIndex(index);
    m->m_DiliangArray.Add(beam);
    beam->m_nMarkCho = rs.Int(L"nMarkCho") != 0 ? 1 : 0;
    const int def = DefPos(m->m_DiliangDefArray, rs.Int(L"kind"), [](const JCDiliangDef& d) { return d.m_nIndex; });
    if (def >= 0) beam->m_nDefIndex = def;
    const int nbg = rs.Int(L"nbg"), ned = rs.Int(L"ned"), grid = rs.Int(L"ngrid");
    beam->m_nBgNode = nbg;
    beam->m_nEdNode = ned;
    for (int n : {nbg, ned})
      if (JCElemOnNode* on = OnNode(*m, n)) on->AddDiliang(index);
    beam->m_nZivLine = grid;
    if (JCElemOnGrid* on = OnGrid(*m, grid)) on->m_nDiliang = index;
    beam->m_nEc = rs.Int(L"ec");
    const double z = ValidNode(*m, nbg) && ValidNode(*m, ned) ? std::min(NodeZ(*m, nbg), NodeZ(*m, ned))
                     : ValidNode(*m, nbg)                     ? NodeZ(*m, nbg)
                                                              : NodeZ(*m, ned);
    beam->m_dBotElevat = BottomElevation(rs.Int(L"isBGAbs"), rs.Real(L"dBotElevat"), z, 0.0, false);
    beam->m_dExtL = rs.Real(L"fl_njl");
    beam->m_dExtR = rs.Real(L"fl_njr");
    if (beam->m_pDijiCap != nullptr) ReadSoil(rs, *beam->m_pDijiCap, p, L"fk_dd");
    const double h = def >= 0 ? m->m_DiliangDefArray.GetAt(def)->GetEqualH() : 0.0;
    beam->m_dSoilG = SoilAbove(rs, p, h);
    if (def >= 0 && ValidNode(*m, nbg) && ValidNode(*m, ned)) Guarded([&] { beam->CalcuDiliangPos(); });
    if (static_cast<double>(ModelDbVersion) > 2.55) {
      const CString y = rs.Text(L"strY");
      if (!y.IsEmpty()) Guarded([&] { beam->SetStrY(y); });
    }
  }
  for (int i = 0; i < m->m_DiliangDefArray.GetSize(); ++i) m->m_DiliangDefArray.GetAt(i)->m_nIndex = i;
}

void JCBaseReader::ReadLaliangDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"DEF_LL")); !rs.Eof(); rs.Next()) {
    auto* def = new JCLaliangDef();
    def->SetJCModel(GetJCModel());
    m->m_LaliangDefArray.Add(def);
    def->m_nIndex = rs.Int(L"lID");
    def->B = rs.Int(L"B");
    def->h = rs.Int(L"h");
  }
}

void JCBaseReader::ReadLaliang(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"app_LL")); !rs.Eof(); rs.Next()) {
    auto* beam = new JCLaliang();
    beam->SetJCModel(GetJCModel());
    const int index = static_cast<int>(m->m_LaliangArray.GetSize());
    beam->SetIndex(index);
    m->m_LaliangArray.Add(beam);
    const int def = DefPos(m->m_LaliangDefArray, rs.Int(L"kind"), [](const JCLaliangDef& d) { return d.m_nIndex; });
    if (def >= 0) beam->m_nDefIndex = def;
    const int nbg = rs.Int(L"nbg"), ned = rs.Int(L"ned"), grid = rs.Int(L"ngrid");
    beam->m_nBgNode = nbg;
    beam->m_nEdNode = ned;
    for (int n : {nbg, ned})
      if (JCElemOnNode* on = OnNode(*m, n)) on->AddLaliang(index);
    beam->m_nEc = rs.Int(L"ec");
    beam->m_dBotElevat = BottomElevation(rs.Int(L"isBGAbs"), rs.Real(L"dBotElevat"), NodeZ(*m, nbg), 0.0, false);
    beam->m_dAddDead = rs.Real(L"fMD");
    beam->m_dAddLive = rs.Real(L"fML");
    beam->m_nZivLine = grid;
    if (JCElemOnGrid* on = OnGrid(*m, grid)) on->m_nLaliang = index;
    if (ValidNode(*m, nbg) && ValidNode(*m, ned)) Guarded([&] { beam->CalcuLaliangPos(); });
  }
  for (int i = 0; i < m->m_LaliangDefArray.GetSize(); ++i) m->m_LaliangDefArray.GetAt(i)->m_nIndex = i;
}

void JCBaseReader::ReadTiaojiDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"DEF_TJ")); !rs.Eof(); rs.Next()) {
    auto* def = new JCTiaojiDef();
    def->SetJCModel(GetJCModel());
    m->m_TiaojiDefArray.Add(def);
    def->m_nIndex = rs.Int(L"lID");
    def->m_nKind = rs.Int(L"kind");
    int* fields[] = {&def->b,      &def->h,     &def->area,   &def->length, &def->b1,      &def->h1,
                     &def->WLb,    &def->WLh,   &def->ec,     &def->zj,     &def->BTop4,   &def->tana01,
                     &def->gj,     &def->zj_l,  &def->gj_l,   &def->HAll,   &def->BTop6,   &def->HEndL,
                     &def->HEndR,  &def->bw1,   &def->bw2,    &def->wSpace, &def->lNewFlag, &def->lIsUsed,
                     &def->lArea_b};
    const wchar_t* names[] = {L"b",     L"h",     L"area",  L"length", L"b1",     L"h1",      L"WLb",
                              L"WLh",   L"ec",    L"zj",    L"BTop4",  L"tana01", L"gj",      L"zj_l",
                              L"gj_l",  L"HAll",  L"BTop6", L"HEndL",  L"HEndR",  L"bw1",     L"bw2",
                              L"wSpace", L"lNewFlag", L"lIsUsed", L"lArea_b"};
    for (size_t k = 0; k < sizeof(names) / sizeof(names[0]); ++k) *fields[k] = rs.Int(names[k]);
    def->TakeBodyArea();
  }
}

void JCBaseReader::ReadTiaoji(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const JCCalPara& p = *m->m_pCalPara;
  for (Rows rs(db, L"select * from app_TJ where kind>0 order by ID"); !rs.Eof(); rs.Next()) {
    auto* strip = new JCTiaoji();
    strip->SetJCModel(GetJCModel());
    const int index = static_cast<int>(m->m_TiaojiArray.GetSize());
    strip->SetIndex(index);
    strip->m_nNumber = index;
    m->m_TiaojiArray.Add(strip);
    strip->m_nMarkCho = rs.Int(L"nMarkCho") != 0 ? 1 : 0;
    const int nbg = rs.Int(L"nbg"), ned = rs.Int(L"ned");
    strip->m_nBgNode = nbg;
    strip->m_nEdNode = ned;
    for (int n : {nbg, ned})
      if (JCElemOnNode* on = OnNode(*m, n)) on->AddTiaoji(index);
    strip->m_nZivLine = rs.Int(L"ngrid");
    strip->m_dEc = rs.Int(L"ec");
    strip->m_dBotElevat = BottomElevation(rs.Int(L"isBGAbs"), rs.Real(L"dBotElevat"), NodeZ(*m, nbg), 0.0, false);
    const int def = DefPos(m->m_TiaojiDefArray, rs.Int(L"kind"), [](const JCTiaojiDef& d) { return d.m_nIndex; });
    if (def >= 0) strip->m_nDefIndex = def;
    if (strip->m_pDijiCap != nullptr) ReadSoil(rs, *strip->m_pDijiCap, p, L"fk_dd");
    strip->m_dSoilG = SoilAbove(rs, p, def >= 0 ? m->m_TiaojiDefArray.GetAt(def)->h : 0.0);
  }
  for (int i = 0; i < m->m_TiaojiDefArray.GetSize(); ++i) m->m_TiaojiDefArray.GetAt(i)->m_nIndex = i;
  for (Rows rs(db, L"select * from app_TJ where kind<0 order by ID"); !rs.Eof(); rs.Next()) {
    const int kind = std::abs(rs.Int(L"kind")), grid = rs.Int(L"ngrid");
    for (int i = 0; i < m->m_TiaojiArray.GetSize(); ++i)
      if (m->m_TiaojiArray.GetAt(i)->m_nZivLine + 1 == kind) m->m_TiaojiArray.GetAt(i)->m_lstZivLine2.AddTail(grid);
  }
  for (int i = 0; i < m->m_TiaojiArray.GetSize(); ++i) {
    JCTiaoji* strip = m->m_TiaojiArray.GetAt(i);
    if (strip->m_nDefIndex >= 0 && ValidLine(*m, strip->m_nZivLine)) Guarded([&] { strip->CalcuTiaojiPos(); });
  }
}

void JCBaseReader::ReadDujiDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  for (Rows rs(db, Ordered(L"DEF_DJ")); !rs.Eof(); rs.Next()) {
    auto* def = new JCDujiDef();
    def->SetJCModel(GetJCModel());
    m->m_DujiDefArray.Add(def);
    def->m_nKind = rs.Int(L"kind");
    def->m_nIndex = rs.Int(L"lID");
    def->m_nSteps = rs.Int(L"n");
    def->ak = rs.Int(L"ak");
    def->ecx = rs.Int(L"ecx");
    def->ecy = rs.Int(L"ecy");
    // At most five steps are stored; a larger count keeps five.
    if (def->m_nSteps > JCDujiDef::kMaxSteps) def->m_nSteps = JCDujiDef::kMaxSteps;
    for (int i = 0; i < def->m_nSteps; ++i) {
      def->s[i] = rs.Int(jcread::Col(L"s", i));
      def->b[i] = rs.Int(jcread::Col(L"b", i));
      def->h[i] = rs.Int(jcread::Col(L"h", i));
    }
    if (def->m_nKind == 8) {
      def->lBeamB1 = rs.Int(L"lBeamB1");
      def->lBeamH1 = rs.Int(L"lBeamH1");
      def->lBeamBearing = rs.Int(L"lBeamBearing");
    } else if (def->m_nKind == 9) {
      def->lBeamB1 = rs.Int(L"lBeamB1");
      def->lBeamB2 = rs.Int(L"lBeamB2");
      def->lBeamH1 = rs.Int(L"lBeamH1");
      def->lBeamH2 = rs.Int(L"lBeamH2");
      def->lDis1 = rs.Int(L"lDis1");
      def->lDis2 = rs.Int(L"lDis2");
      def->lBeamBearing = rs.Int(L"lBeamBearing");
    }
  }
}

void JCBaseReader::ReadDuji(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const JCCalPara& p = *m->m_pCalPara;
  for (Rows rs(db, L"select * from app_DJ where kind>0 order by ID"); !rs.Eof(); rs.Next()) {
    auto* footing = new JCDuji();
    footing->SetJCModel(GetJCModel());
    const int index = static_cast<int>(m->m_DujiArray.GetSize());
    footing->SetIndex(index);
    m->m_DujiArray.Add(footing);
    const int nj = rs.Int(L"nj");
    footing->m_nZivNode = nj;
    if (JCElemOnNode* on = OnNode(*m, nj)) on->m_nDuji = index;
    const int def = DefPos(m->m_DujiDefArray, rs.Int(L"kind"), [](const JCDujiDef& d) { return d.m_nIndex; });
    if (def >= 0) footing->m_nDefIndex = def;
    footing->m_dEx = rs.Real(L"ex");
    footing->m_dEy = rs.Real(L"ey");
    footing->m_dAngle = rs.Real(L"ang") / 180.0 * kPi;
    footing->m_dBotElevat = BottomElevation(rs.Int(L"isBGAbs"), rs.Real(L"dBotElevat"), NodeZ(*m, nj), 0.0, false);
    if (footing->m_pDijiCap != nullptr) ReadSoil(rs, *footing->m_pDijiCap, p, L"fk_dd");
    double height = 0.0;
    if (def >= 0) {
      const JCDujiDef* d = m->m_DujiDefArray.GetAt(def);
      if (d->m_nSteps == 1) {
        height = d->h[0];
      } else {
        const double base = d->s[0] * d->b[0];
        height = d->GetVolumn() / (base < 1.0 ? 1.0 : base);
      }
    }
    footing->m_dSoilPress = SoilAbove(rs, p, height);
    if (def >= 0 && ValidNode(*m, nj)) {
      Guarded([&] { footing->CalcuDujiPos(); });
      Guarded([&] { footing->CalcuDujiLiangPara(); });
    }
  }
  for (int i = 0; i < m->m_DujiDefArray.GetSize(); ++i) m->m_DujiDefArray.GetAt(i)->m_nIndex = i;
  for (Rows rs(db, L"select * from app_DJ where kind<0 order by ID"); !rs.Eof(); rs.Next()) {
    const int kind = std::abs(rs.Int(L"kind")), nj = rs.Int(L"nj");
    for (int i = 0; i < m->m_DujiArray.GetSize(); ++i)
      if (m->m_DujiArray.GetAt(i)->m_nZivNode + 1 == kind) m->m_DujiArray.GetAt(i)->m_lstColumn.AddTail(nj);
  }
  for (int i = 0; i < m->m_DujiArray.GetSize(); ++i) {
    JCDuji* footing = m->m_DujiArray.GetAt(i);
    if (!footing->m_lstColumn.IsEmpty() || footing->GetPoly().NumVerts() < 3) continue;
    const gePolygon2d& outline = footing->GetPoly();
    const geRect2d box = outline.RectBound();
    for (int n = 0; n < m->m_ZivNodeArray.GetSize(); ++n) {
      if (n == footing->m_nZivNode) continue;
      JCZivNode* node = m->m_ZivNodeArray.GetAt(n);
      const gePoint2d at(node->GetPos().x, node->GetPos().y);
      if (!box.PtIn(at, xTol::kTolApprox) || !outline.PtIn(at, xTol::kTolApprox)) continue;
      if (node->GetElemOnNode()->m_nColumn < 0) continue;
      footing->m_lstColumn.AddTail(n);
    }
  }
}

void JCBaseReader::ReadPileDefs(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  const bool weight = CheckTableField(db, L"DEF_PILE", L"weight") != 2;
  for (Rows rs(db, Ordered(L"DEF_PILE")); !rs.Eof(); rs.Next()) {
    auto* def = new JCPileDef();
    def->SetJCModel(GetJCModel());
    m->m_PileDefArray.Add(def);
    def->m_nID = rs.Int(L"lID");
    def->m_nB = rs.Int(L"B");
    def->m_nH = rs.Int(L"H");
    def->m_nMeans = rs.Int(L"means");
    def->m_nTopD = rs.Int(L"topd");
    def->m_nTopH[0] = rs.Int(L"toph_u");
    def->m_nTopH[1] = rs.Int(L"toph_m");
    def->m_nTopH[2] = rs.Int(L"toph_b");
    def->m_dF0 = rs.Real(L"F0");
    def->m_dF1 = rs.Real(L"F1");
    def->m_dF2 = rs.Real(L"F2");
    if (weight) def->m_dWeight = rs.Real(L"weight");
    if (def->m_nMeans == 7) {
      const int b = def->m_nB, h = def->m_nH;
      def->m_nB = 2 * std::max(b, h);
      def->m_nH = 2 * std::min(b, h);
    }
  }
}

void JCBaseReader::ReadPiles(zorDAODatabase& db) {
  JCBaseModel* m = Base();
  auto add = [&](Rows& rs, JCDais* cap, int capNo) {
    auto* pile = new JCPile();
    pile->SetJCModel(GetJCModel());
    pile->SetIndex(static_cast<int>(m->m_PileArray.GetSize()));
    m->m_PileArray.Add(pile);
    pile->SetLocalPos(rs.Real(L"x"), rs.Real(L"y"));
    if (cap != nullptr) {
      pile->m_bFea = cap->m_nFea;
      pile->m_nDais = capNo;
      pile->m_nOwnerID = capNo + 10000;
      cap->m_arrPile.Add(pile->GetIndex());
    }
    const int def = DefPos(m->m_PileDefArray, rs.Int(L"kind"), [](const JCPileDef& d) { return d.m_nID; });
    if (def >= 0) pile->m_nDef = def;
    pile->m_dAngle = rs.Real(L"ang");
    pile->m_dLength = rs.Real(L"idaispilelen");
    if (def >= 0) Guarded([&] { pile->CalcuPilePos(cap != nullptr ? 1 : 0); });
  };
  for (Rows rs(db, L"select * from app_Pile where daisflag = -1 order by ID"); !rs.Eof(); rs.Next())
    add(rs, nullptr, -1);
  for (int c = 0; c < m->m_DaisArray.GetSize(); ++c) {
    JCDais* cap = m->m_DaisArray.GetAt(c);
    CString sql;
    sql.Format(L"select * from %s where daisflag = %d order by ID", L"app_Pile", cap->m_nDef);
    for (Rows rs(db, sql); !rs.Eof(); rs.Next()) add(rs, cap, c);
  }
  for (int i = 0; i < m->m_PileDefArray.GetSize(); ++i) m->m_PileDefArray.GetAt(i)->m_nID = i;
}
