// Foundation beams, their sections, continuous beams and the raft strips beside them.
#include "members/JCDiliang.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "classlib/CString.h"
#include "common/ComFunc.h"
#include "common/CommonGeom.h"
#include "display/JCBasePrinter.h"
#include "fea/JCSoilGDef.h"
#include "geometry/JCZivLine.h"
#include "geometry/JCZivNode.h"
#include "members/JCDijiCap.h"
#include "members/JCDiliangDef.h"
#include "members/JCDiliangMacro.h"
#include "members/JCDiliangSlab.h"
#include "members/MemberDraw.h"
#include "members/MemberModel.h"
#include "model/JCCalPara.h"
#include "model/SharedHelpers.h"
#include "results/JCDiliangResult.h"
#include "results/JCDiliangSect.h"
#include "results/JCSlabSect.h"

JCDiliang::JCDiliang() : m_pDijiCap(new JCDijiCap), m_pResult(new JCDiliangResult) {
  for (JCDiliangSect*& s : m_pSect) {
    s = new JCDiliangSect;
    s->SetJCModel(GetJCModel());
  }
}

JCDiliang::JCDiliang(const JCDiliang& o) : JCDiliang() { JCBaseEle::operator=(o); }

JCDiliang::~JCDiliang() {
  for (JCDiliangSect* s : m_pSect) delete s;
  delete m_pResult;
  delete m_pDijiCap;
  m_lstHaunch.RemoveAll();
}

JCZivNode* JCDiliang::GetBgZivPtr() const { return OwnerBaseModel(*this).m_ZivNodeArray.GetAt(m_nBgNode); }
JCZivNode* JCDiliang::GetEdZivPtr() const { return OwnerBaseModel(*this).m_ZivNodeArray.GetAt(m_nEdNode); }
JCZivLine* JCDiliang::GetZivLinePtr() const { return OwnerBaseModel(*this).m_ZivLineArray.GetAt(m_nZivLine); }
JCDiliangDef* JCDiliang::GetDefPtr() const { return OwnerBaseModel(*this).m_DiliangDefArray.GetAt(m_nDefIndex); }

JCDiliangSlab* JCDiliang::GetDiliangSlabPtr() const {
  const JCBaseModel& m = OwnerBaseModel(*this);
  if (m_nSlabIndex < 0 || m_nSlabIndex >= m.m_DiliangSlabArray.GetSize()) return nullptr;
  return m.m_DiliangSlabArray.GetAt(m_nSlabIndex);
}

double JCDiliang::GetDefB() const {
  const JCDiliangDef* d = GetDefPtr();
  return d ? d->GetBottomB() : 0.0;
}

double JCDiliang::GetDefH() const {
  const JCDiliangDef* d = GetDefPtr();
  return d ? d->Geth() : 0.0;
}

double JCDiliang::GetDefA() const {
  const JCDiliangDef* d = GetDefPtr();
  return d ? d->GetA() : 0.0;
}

double JCDiliang::GetDiliangLen() const { return m_bCircle ? m_Arc.Length() : m_Line.Length(); }

double JCDiliang::GetSoilG() const {
  if (m_nSoilGID != -1) {
    JCSoilGDef* def = nullptr;
    if (OwnerBaseModel(*this).m_mapSoilGDef.Lookup(m_nSoilGID, def) && def != nullptr) return def->m_dValue;
  }
  return m_dSoilG;
}

double JCDiliang::GetTextAngle() const {
  double a = m_bCircle ? memberdraw::ArcDirectionAt(m_Arc, 0.5) : m_Line.Direction1();
  AngleTo14(a);
  return a;
}

void JCDiliang::GetFlangeParts(double web[9], double flange[9], int ratios) const {
  const JCBaseModel& m = OwnerBaseModel(*this);
  const JCDiliangDef* def = GetDefPtr();
  const double aw = static_cast<double>(def->b * def->h);
  const double af = def->CalA() - aw;  // the two wings
  const double rhoMin = m.m_pCalPara ? m.m_pCalPara->m_dDiliangFlangeRsMin : 0.002;
  for (int i = 0; i < kStations; ++i) {
    web[i] = flange[i] = 0.0;
    const JCDiliangSect& s = *m_pSect[i];
    const double rho = s.RsdCal;
    const double f = std::fabs(rhoMin - 0.002) > 1e-6 ? rhoMin * af : rho * af;
    const double most = s.Asd > s.AsdU ? s.Asd : s.AsdU;
    const double webRatio = aw > 0.0 ? most / aw : 0.0;
    if (most > rho * aw) {
      web[i] = ratios ? webRatio : most;
      flange[i] = ratios ? rho : f;
    } else if (s.Md > 0.1001) {
      web[i] = ratios ? rho : rho * aw;
      flange[i] = ratios ? rho : f;
    } else {
      web[i] = ratios ? webRatio : most;
    }
  }
}

void JCDiliang::GetAsd_Fb_Yy(double web[9], double flange[9]) const { GetFlangeParts(web, flange, 0); }
void JCDiliang::GetRsd_Fb_Yy(double web[9], double flange[9]) const { GetFlangeParts(web, flange, 1); }

void JCDiliang::CalcuDiliangPos() {
  m_bLine = 1;
  JCBaseModel& m = OwnerBaseModel(*this);
  const JCZivLine* grid = GetZivLinePtr();
  const int arcCentre = grid->GetArcCenter();
  if (arcCentre == -1) {
    const gePoint2d p1 = GetBgZivPtr()->GetPos().To2d();
    const gePoint2d p2 = GetEdZivPtr()->GetPos().To2d();
    geLine2d axis(p1, p2);
    axis.OffsetBy(static_cast<double>(m_nEc));
    geVector2d u = axis.AsVector();
    u.Normalize();
    axis.Set(axis.Point1() - u * m_dExtL, axis.Point2() + u * m_dExtR);
    m_Line = axis;
    m_ptCenter = m_Line.PointAt(0.5);
  } else {
    m_bCircle = 1;
    const gePoint2d p1 = GetBgZivPtr()->GetPos().To2d();
    const gePoint2d p2 = GetEdZivPtr()->GetPos().To2d();
    const gePoint2d c = m.m_ZivNodeArray.GetAt(arcCentre)->GetPos().To2d();
    m_Arc.SetC2P(c, p1, p2, 0);
    m_Arc.OffsetBy(-static_cast<double>(m_nEc));
    m_Line = geLine2d(m_Arc.StartPoint(), m_Arc.EndPoint());
    m_ptCenter = m_Arc.PointAt(0.5);
  }
  const bool keep = m_bCircle ? m_Arc.IsClockwise() : IsLinePositive(m_Line, 1.0) == 1;
  if (keep) return;
  if (m_bCircle) m_Arc.InvertDirection();
  m_Line.InvertDirection();
  std::swap(m_nBgNode, m_nEdNode);
  std::swap(m_dExtL, m_dExtR);
}

void JCDiliang::SetStrY(const CString& text) {
  m_lstHaunch.RemoveAll();
  CStringArray pieces;
  int n = ReadTxt::GetAllSubString(text, L',', pieces);
  if (n > 0 && pieces[n - 1].IsEmpty()) --n;  // the comma that ends the last record
  if (n <= 0) return;
  const int records = n > 8 ? 2 : 1;
  for (int k = 0; k < records; ++k) {
    if (8 * k + 7 >= n) AfxThrowInvalidArgException();
    int v[8];
    for (int j = 0; j < 8; ++j) v[j] = static_cast<int>(std::wcstol(pieces[8 * k + j].GetString(), nullptr, 10));
    m_lstHaunch.AddTail(DiliangHaunch{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
  }
}

void JCDiliang::Draw(JCZiziRedave* dc) {
  if (dc->m_pPrinter->m_bDiliang) DrawDiliang(dc);
  if (dc->m_pPrinter->m_bDiliangID) DrawID(dc);
}

void JCDiliang::DrawDiliang(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDiliang));
  std::uint64_t id = 0;
  const int rc = m_bCircle ? memberdraw::AddArc(m_Arc, &id) : GraphicFunc::AddLine2d(m_Line, &id);
  memberdraw::Tag(rc, id, L"qz_Diliang", {m_nIndex});
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x10))
    memberdraw::DrawLineMemberAxes(dc, m_bCircle, m_Line, m_Arc);
}

void JCDiliang::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDiliangLabel));
  CString text;
  text.Format(L"DL-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 17, memberdraw::TextStyle(dc),
                       0.4 * dc->m_dTextHeight, GetTextAngle());
}

JCDiliangDef::~JCDiliangDef() = default;

void JCDiliangDef::SetZiv_CalPara(int b_, int h_, int bb_, int h1_, int h2_, int ec_) {
  b = b_, h = h_, bb = bb_, h1 = h1_, h2 = h2_, ec = ec_;
  A = CalA();
}

double JCDiliangDef::CalA() const {
  const double w = (bb - b) * 0.5;
  const double t = (h1 + h2) * 0.5;
  return (w - ec) * t + static_cast<double>(b * h) + (w + ec) * t;
}

double JCDiliangDef::GetEqualH() const {
  double d = GetBottomB();
  if (d < 1.0) d = 1.0;
  return CalA() / d;
}

JCDiliangMacro::~JCDiliangMacro() = default;

int JCDiliangMacro::InFsb() const {
  const JCBaseModel& m = OwnerBaseModel(*this);
  for (int b : m_arrDiliang)
    if (m.m_DiliangArray.GetAt(b)->m_bInFsb) return 1;
  return 0;
}

void JCDiliangMacro::CalcuPostion() {
  m_bArc = 0;
  const JCBaseModel& m = OwnerBaseModel(*this);
  if (m_arrDiliang.GetSize() == 0) AfxThrowInvalidArgException();
  for (int b : m_arrDiliang)
    if (m.m_DiliangArray.GetAt(b)->IsCircle()) {
      m_bArc = 1;
      break;
    }
  JCDiliang* first = m.m_DiliangArray.GetAt(m_arrDiliang[0]);
  JCDiliang* last = m.m_DiliangArray.GetAt(m_arrDiliang[m_arrDiliang.GetSize() - 1]);
  if (!m_bArc) {
    const geLine2d f = first->GetLine().PartOfLine(m_dStartRatio, 1.0);
    const geLine2d l = last->GetLine().PartOfLine(0.0, m_dEndRatio);
    m_line = geLine2d(f.Point1(), l.Point2());
    m_ptCenter = m_line.PointAt(0.5);
    return;
  }
  const geArc2d f = first->GetArc().PartOfArc(m_dStartRatio, 1.0);
  const geArc2d l = last->GetArc().PartOfArc(0.0, m_dEndRatio);
  m_arc.SetC2P(f.Center(), f.StartPoint(), l.EndPoint(), 0);
  m_line = geLine2d(f.StartPoint(), l.EndPoint());
  m_ptCenter = m_arc.PointAt(0.5);
}

double JCDiliangMacro::GetDLMacroLen() const { return m_bArc ? m_arc.Length() : m_line.Length(); }

double JCDiliangMacro::GetTextAngle() const {
  double a = m_bArc ? memberdraw::ArcDirectionAt(m_arc, 0.5) : m_line.Direction1();
  AngleTo14(a);
  return a;
}

void JCDiliangMacro::Draw(JCZiziRedave* dc) {
  const JCBasePrinter* p = dc->m_pPrinter;
  if (p->m_nModelScope == 0 && InFsb() == 1) return;
  if (p->m_nModelScope == 1 && InFsb() == 0) return;
  if (p->m_bDiliang) DrawMacro(dc);
  if (p->m_bDiliangID) DrawID(dc);
}

void JCDiliangMacro::DrawMacro(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDiliang));
  std::uint64_t id = 0;
  const int rc = m_bArc ? memberdraw::AddArc(m_arc, &id) : GraphicFunc::AddLine2d(m_line, &id);
  memberdraw::Tag(rc, id, L"qz_DiliangMacro", {m_nIndex});
}

void JCDiliangMacro::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDiliang));
  CString text;
  text.Format(L"JL-%d", m_nIndex + 1);
  GraphicFunc::AddText(text, m_ptCenter.x, m_ptCenter.y, nullptr, 17, memberdraw::TextStyle(dc),
                       0.4 * dc->m_dTextHeight, GetTextAngle());
}

JCDiliangSlab::JCDiliangSlab() : m_pSlabSect(new JCSlabSect) {}

JCDiliangSlab::~JCDiliangSlab() { delete m_pSlabSect; }

JCDiliang* JCDiliangSlab::GetDiliangPtr() const { return OwnerBaseModel(*this).m_DiliangArray.GetAt(m_nDiliang); }
