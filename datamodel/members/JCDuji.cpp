// Isolated footings, their definitions and footing beams.
#include "members/JCDuji.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "classlib/CString.h"
#include "common/CommonGeom.h"
#include "display/JCBasePrinter.h"
#include "geometry/JCElemOnNode.h"
#include "geometry/JCZivNode.h"
#include "members/JCColumn.h"
#include "members/JCDijiCap.h"
#include "members/JCDujiDef.h"
#include "members/JCDujiLiang.h"
#include "members/MemberDraw.h"
#include "members/MemberModel.h"
#include "model/JCCalPara.h"
#include "results/JCDujiLiangSect.h"
#include "results/JCDujiResult.h"
#include "results/JCDujiSect.h"

namespace {

// Counter-clockwise rotation of (x, y) by a.
gePoint2d Rotated(double x, double y, double a) {
  const double c = std::cos(a), s = std::sin(a);
  return gePoint2d(x * c - y * s, x * s + y * c);
}

bool IsTaperedKind(int kind) { return kind == 0 || kind == 1 || kind == 4 || kind == 5; }

struct DujiKindName {
  const wchar_t* cn;
  const wchar_t* en;
};

const DujiKindName kDujiKinds[] = {
    {L"锥形现浇", L"Pyramid Shape & Cast-In-situ"},    {L"锥形杯口", L"Pyramid Shape & Cup-Like"},
    {L"阶形现浇", L"Step Shape & Cast-In-situ"},       {L"阶形杯口", L"Step Shape & Cup-Like"},
    {L"锥形短柱", L"Pyramid Shape & Short Column"},    {L"锥形高杯", L"Pyramid Shape & High-Cup-Like"},
    {L"阶形短柱", L"Step Shape & Short Column"},       {L"阶形高杯", L"Step Shape & High-Cup-Like"},
    {L"双柱单梁", L"Two Columns & One Beam"},          {L"四柱双梁", L"Four Columns & Two Beams"},
};

}  // namespace

JCDujiDef::~JCDujiDef() = default;

double JCDujiDef::GetTotH() const {
  double t = 0.0;
  for (int i = 0; i < std::min(m_nSteps, kMaxSteps); ++i) t += h[i];
  return t;
}

double JCDujiDef::GetVolumn() const {
  double v = 0.0;
  for (int i = 0; i < std::min(m_nSteps, kMaxSteps); ++i) v += s[i] * b[i] * h[i];
  if (Step2IsConical()) {  // frustum V = h/3 (A0 + A1 + √(A0 A1)) in place of the prism of step 1
    const double a0 = s[0] * b[0], a1 = s[1] * b[1];
    v += -h[1] * a1 + h[1] / 3.0 * (a0 + a1 + std::sqrt(a0 * a1));
  }
  return v;
}

double JCDujiDef::GetEqualH() const {
  if (m_nSteps == 1) return h[0];
  return GetVolumn() / std::max(s[0] * b[0], 1.0);
}

void JCDujiDef::GetZuofa(CString& text) const {
  if (m_nKind >= 0 && m_nKind <= 9) text = kDujiKinds[m_nKind].cn;
}

void JCDujiDef::GetZuofa_EN(CString& text) const {
  if (m_nKind >= 0 && m_nKind <= 9) text = kDujiKinds[m_nKind].en;
}

int JCDujiDef::Step2IsConical() const { return m_nSteps >= 2 && IsTaperedKind(m_nKind) ? 1 : 0; }

void JCDujiDef::SecPara(const double* w, int n, double& area, double& width, double& h0) const {
  const JCBaseModel* m = GetBaseModel();
  const int cover = m && m->m_pCalPara ? m->m_pCalPara->nBHC0 : 50;
  n = std::clamp(n, 0, kMaxSteps);
  area = 0.0;
  double height = 0.0;
  for (int i = 0; i < n; ++i) {
    area += w[i] * h[i];
    height += h[i];
  }
  if (n > 1 && Step2IsConical()) area += -h[1] * w[1] + (w[0] + w[1]) * h[1] / 2.0;
  h0 = height - (cover + 10);
  width = (area - (cover + 10) * w[0]) / h0;
}

void JCDujiDef::CalcuSecMxPara(int n, double& area, double& width, double& h0) const { SecPara(b, n, area, width, h0); }
void JCDujiDef::CalcuSecMyPara(int n, double& area, double& width, double& h0) const { SecPara(s, n, area, width, h0); }

JCDuji::JCDuji() : m_pSect(new JCDujiSect), m_pResult(new JCDujiResult), m_pDijiCap(new JCDijiCap) {}

JCDuji::JCDuji(const JCDuji& o) : JCDuji() { JCBaseEle::operator=(o); }

JCDuji::~JCDuji() {
  delete m_pDujiLiang;
  delete m_pSect;
  delete m_pResult;
  delete m_pDijiCap;
  m_lstColumn.RemoveAll();
}

JCDujiDef* JCDuji::GetDefPtr() const { return OwnerBaseModel(*this).m_DujiDefArray.GetAt(m_nDefIndex); }
double JCDuji::CalcuBaseArea() const { return GetDefPtr()->GetBotArea(); }
double JCDuji::GetDefH() const { return GetDefPtr()->GetTotH(); }
double JCDuji::GetEqualDefH() const { return GetDefPtr()->GetEqualH(); }
int JCDuji::IsFea() const { return m_pResult->m_nFea; }

void JCDuji::CalcuDujiPos() {
  JCBaseModel& m = OwnerBaseModel(*this);
  JCZivNode* node = m.m_ZivNodeArray.GetAt(m_nZivNode);
  const JCDujiDef* def = GetDefPtr();
  const gePoint2d p = node->GetPos().To2d();
  const JCElemOnNode* on = node->GetElemOnNode();
  const JCColumn* column = on && on->m_nColumn >= 0 ? m.m_ColumnArray.GetAt(on->m_nColumn) : nullptr;
  gePoint2d centre;
  if (column != nullptr && !column->IsFromBrace()) {
    m_dAngle += column->GetAngle();
    const gePoint2d e = Rotated(m_dEx, m_dEy, m_dAngle);
    centre = gePoint2d(column->m_ptCenter.x + e.x, column->m_ptCenter.y + e.y);
    const gePoint2d local = Rotated(centre.x - p.x, centre.y - p.y, -m_dAngle);
    m_dEx = local.x;
    m_dEy = local.y;
  } else {
    const gePoint2d e = Rotated(m_dEx, m_dEy, m_dAngle);
    centre = gePoint2d(p.x + e.x, p.y + e.y);
  }
  const double hs = def->s[0] / 2, hb = def->b[0] / 2;
  double corners[4][2] = {{hs, hb}, {-hs, hb}, {-hs, -hb}, {hs, -hb}};
  SetCenterAndPosArray(centre, corners, 4, m_dAngle);
}

void JCDuji::GetBoundPlyGon(int k, gePolygon2d& polygon) const {
  const JCBaseModel* m = GetBaseModel();
  if (m == nullptr || m_nDefIndex < 0 || m_nDefIndex >= m->m_DujiDefArray.GetSize()) return;
  const JCDujiDef* def = m->m_DujiDefArray.GetAt(m_nDefIndex);
  if (def == nullptr || k < 0 || k >= std::min(def->m_nSteps, JCDujiDef::kMaxSteps)) return;
  const double hs = def->s[k] / 2, hb = def->b[k] / 2;
  const double a = std::fabs(m_dAngle) > 1e-6 ? m_dAngle : 0.0;
  polygon.RemoveAll();
  for (auto [x, y] : {std::pair{hs, hb}, {-hs, hb}, {-hs, -hb}, {hs, -hb}}) {
    const gePoint2d r = Rotated(x, y, a);
    polygon.AddVertex(gePoint2d(r.x + m_ptCenter.x + def->ecx, r.y + m_ptCenter.y + def->ecy));
  }
}

void JCDuji::CalcuDujiLiangPara() {
  const JCDujiDef* def = GetDefPtr();
  if (!def->IsBeamStyle()) return;
  delete m_pDujiLiang;
  m_pDujiLiang = new JCDujiLiang;
  m_pDujiLiang->SetJCModel(GetJCModel());
  m_pDujiLiang->m_nDuji = m_nIndex;
  m_pDujiLiang->m_nBeam = def->m_nKind == 8 ? 1 : 2;
  auto place = [&](double x1, double y1, double x2, double y2) {
    const gePoint2d a = Rotated(x1, y1, m_dAngle), b = Rotated(x2, y2, m_dAngle);
    return geLine2d(gePoint2d(a.x + m_ptCenter.x, a.y + m_ptCenter.y), gePoint2d(b.x + m_ptCenter.x, b.y + m_ptCenter.y));
  };
  const double hs = def->s[0] / 2, hb = def->b[0] / 2;
  if (def->m_nKind == 8) {
    if (def->lBeamBearing == 0) m_pDujiLiang->m_line1 = place(-hs, 0, hs, 0);
    if (def->lBeamBearing == 1) m_pDujiLiang->m_line1 = place(0, -hb, 0, hb);
    return;
  }
  if (def->lBeamBearing == 0) {
    m_pDujiLiang->m_line1 = place(-hs, hb - def->lDis1, hs, hb - def->lDis1);
    m_pDujiLiang->m_line2 = place(-hs, def->lDis2 - hb, hs, def->lDis2 - hb);
  } else if (def->lBeamBearing == 1) {
    m_pDujiLiang->m_line1 = place(def->lDis1 - hs, -hb, def->lDis1 - hs, hb);
    m_pDujiLiang->m_line2 = place(hs - def->lDis2, -hb, hs - def->lDis2, hb);
  }
}

void JCDuji::Draw(JCZiziRedave* dc) {
  const JCBasePrinter* p = dc->m_pPrinter;
  if ((p->m_nFeaDujiFilter == 1 && IsFea() != 0) || (p->m_nFeaDujiFilter == 2 && IsFea() == 0)) return;
  if (p->m_bDuji) DrawDuji(dc);
  if (p->m_bDujiID) DrawID(dc);
}

void JCDuji::DrawDuji(JCZiziRedave* dc) {
  const JCDujiDef* def = GetDefPtr();
  const wchar_t* tag = def->IsBeamStyle() ? L"qz_DujiLiang" : L"qz_Duji";
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDuji));
  std::uint64_t id = 0;
  memberdraw::Tag(memberdraw::AddOutline(m_Poly, &id), id, tag, {m_nIndex});
  for (int k = 1; k <= 3 && k < def->m_nSteps; ++k) {
    gePolygon2d step;
    GetBoundPlyGon(k, step);
    memberdraw::Tag(memberdraw::AddOutline(step, &id), id, tag, {m_nIndex});
    if (k == 1 && def->Step2IsConical() && step.NumVerts() > 0 && step.NumVerts() == m_Poly.NumVerts())
      for (int i = 0; i < step.NumVerts(); ++i)
        memberdraw::Tag(GraphicFunc::AddLine2d(step[i], m_Poly[i], &id), id, tag, {m_nIndex});
  }
  if (def->IsBeamStyle() && m_pDujiLiang != nullptr) m_pDujiLiang->DrawDujiLiang(dc);
  if (dc->m_bDrawLocalSystem && (dc->m_nLocalSystemMask & 0x80)) {
    const double c = std::cos(m_dAngle), s = std::sin(m_dAngle);
    dc->DrawLocalSystem(m_ptCenter, geVector2d(c, s), geVector2d(-s, c), 200.0);
  }
}

void JCDuji::DrawID(JCZiziRedave* dc) {
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDujiLabel));
  CString text;
  text.Format(L"DJ-%d", m_nIndex + 1);
  double theta = m_dAngle;
  AngleTo14(theta);
  gePoint2d at = m_ptCenter;
  if (m_Poly.NumVerts() >= 4) at = std::fabs(std::fabs(theta - m_dAngle) - std::numbers::pi) < 0.1 ? m_Poly[1] : m_Poly[3];
  GraphicFunc::AddText(text, at.x, at.y, nullptr, 18, memberdraw::TextStyle(dc), 0.7 * dc->m_dTextHeight, theta);
}

JCDujiLiang::JCDujiLiang() {
  for (int i = 0; i < 3; ++i) {
    m_pSect1[i] = new JCDujiLiangSect;
    m_pSect2[i] = new JCDujiLiangSect;
  }
}

JCDujiLiang::JCDujiLiang(const JCDujiLiang& o) : JCDujiLiang() { CopyFrom(o); }

JCDujiLiang& JCDujiLiang::operator=(const JCDujiLiang& o) {
  if (this != &o) CopyFrom(o);
  return *this;
}

void JCDujiLiang::CopyFrom(const JCDujiLiang& o) {
  JCObject::operator=(o);
  m_nDuji = o.m_nDuji;
  m_nBeam = o.m_nBeam;
  m_line1 = o.m_line1;
  m_line2 = o.m_line2;
  for (int i = 0; i < 3; ++i) {
    *m_pSect1[i] = *o.m_pSect1[i];
    *m_pSect2[i] = *o.m_pSect2[i];
  }
}

JCDujiLiang::~JCDujiLiang() {
  for (int i = 0; i < 3; ++i) {
    delete m_pSect1[i];
    delete m_pSect2[i];
  }
}

JCDuji* JCDujiLiang::GetDujiPtr() const { return OwnerBaseModel(*this).m_DujiArray.GetAt(m_nDuji); }

void JCDujiLiang::DrawDujiLiang(JCZiziRedave* dc) {
  const JCDujiDef* def = GetDujiPtr()->GetDefPtr();
  GraphicFunc::SetCurrentLayer(memberdraw::Layer(dc, JCBaseLayer::kDiliang));
  std::uint64_t id = 0;
  if (def->m_nKind != 8 && def->m_nKind != 9) return;
  memberdraw::Tag(GraphicFunc::AddLine2d(m_line1, &id), id, L"qz_DujiLiang_L", {m_nDuji, def->lBeamB1, def->lBeamH1});
  if (def->m_nKind == 9)
    memberdraw::Tag(GraphicFunc::AddLine2d(m_line2, &id), id, L"qz_DujiLiang_L", {m_nDuji, def->lBeamB2, def->lBeamH2});
}

namespace {

template <class F>
float MaxOfThree(JCDujiLiangSect* const (&sects)[3], F get) {
  return std::max({(sects[0]->*get)(), (sects[1]->*get)(), (sects[2]->*get)()});
}

// Stirrup ratio of a footing beam: the largest section ratio over the beam width; 0 without width.
float RsvOverWidth(float rsv, int width) { return width > 0 ? rsv / static_cast<float>(width) : 0.0f; }

}  // namespace

float JCDujiLiang::GetBeam1_Asu() const { return MaxOfThree(m_pSect1, &JCDujiLiangSect::GetAsu); }
float JCDujiLiang::GetBeam1_Asd() const { return MaxOfThree(m_pSect1, &JCDujiLiangSect::GetAsd); }
float JCDujiLiang::GetBeam1_Asv() const { return MaxOfThree(m_pSect1, &JCDujiLiangSect::GetAsv); }
float JCDujiLiang::GetBeam1_Rsu() const { return MaxOfThree(m_pSect1, &JCDujiLiangSect::GetRsu); }
float JCDujiLiang::GetBeam1_Rsd() const { return MaxOfThree(m_pSect1, &JCDujiLiangSect::GetRsd); }
float JCDujiLiang::GetBeam1_Rsv() const {
  return RsvOverWidth(MaxOfThree(m_pSect1, &JCDujiLiangSect::GetRsv), GetDujiPtr()->GetDefPtr()->lBeamB1);
}
float JCDujiLiang::GetBeam2_Asu() const { return MaxOfThree(m_pSect2, &JCDujiLiangSect::GetAsu); }
float JCDujiLiang::GetBeam2_Asd() const { return MaxOfThree(m_pSect2, &JCDujiLiangSect::GetAsd); }
float JCDujiLiang::GetBeam2_Asv() const { return MaxOfThree(m_pSect2, &JCDujiLiangSect::GetAsv); }
float JCDujiLiang::GetBeam2_Rsu() const { return MaxOfThree(m_pSect2, &JCDujiLiangSect::GetRsu); }
float JCDujiLiang::GetBeam2_Rsd() const { return MaxOfThree(m_pSect2, &JCDujiLiangSect::GetRsd); }
float JCDujiLiang::GetBeam2_Rsv() const {
  return RsvOverWidth(MaxOfThree(m_pSect2, &JCDujiLiangSect::GetRsv), GetDujiPtr()->GetDefPtr()->lBeamB2);
}
