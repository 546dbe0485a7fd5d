/*
 * Turns the least R/S gathered while a punching view is drawn into a multi-line Chinese or English
 * title. Offer records the governing value with its point and member index; DrawTitle or
 * DrawTitle_EN then joins heading, legend and governing position with "\P" and hands the text to
 * WriteTitleLines. The member's label is looked up only at that moment, through the run bound to
 * the drawer, so the index must still refer to the same punching member list. Without a label the
 * title falls back to a position sentence that has none.
 */
#include "drawing/CDrawTitle.h"

#include <cwchar>

#include "drawing/CZiziRedave.h"
#include "hostapi/VezaHost.h"
#include "graphics/GraphicFunc.h"
#include "model/CPunchMember.h"
#include "model/CBaseModel.h"

// Returns null for a kind without a punching title, which CreatePunchTitle takes as the sign to
// leave the drawer's block alone.
std::unique_ptr<CDrawTitle> CDrawTitle::Create(int kind) {
  switch (kind) {
    case 601: return std::make_unique<CTitleColumnPunch>(kind);
    case 602: return std::make_unique<CTitleColumnPierPunch>(kind);
    case 603: return std::make_unique<CTitleBotPunchReversePunch>(kind);
    case 604: return std::make_unique<CTitlePilePunch>(kind);
    default: return nullptr;
  }
}

void CDrawTitle::Offer(double ratio, const gePoint2d& at, int member) {
  // A tie within 1e-6 goes to the later offer: with 0.85 held, a second 0.85 moves the point and
  // member to the newcomer. Ratios clearly above the starting 50.0 are not recorded, so m_nMember
  // can stay -1.
  if (m_dMinRatio > ratio - 0.000001) {
    m_dMinRatio = ratio;
    m_ptWorst = at;
    m_nMember = member;
  }
}

namespace {
const CPunchMember* TitleMember(const RunContext* run, int index) {
  const CBaseModel* m = run != nullptr ? &run->model : nullptr;
  // The index may be the initial -1 or lie past the list; both give null, which the label methods
  // turn into an empty label.
  if (m == nullptr || index < 0 || index >= m->m_aPunchMember.GetSize()) return nullptr;
  return m->m_aPunchMember[index];
}

// Prints only the first id, raised by one because ids are stored from zero: a list starting with 4
// gives "Z-5". An empty list gives an empty string, so the title omits the label.
std::wstring TitleNumbered(const wchar_t* fmt, const CIntArray& ids) {
  if (ids.GetSize() == 0) return std::wstring();
  wchar_t buf[64];
  std::swprintf(buf, 64, fmt, ids[0] + 1);
  return buf;
}

// Without a run the edition counts as 0, which selects the single-line legend.
int TitleEdition(const RunContext* run) { return run != nullptr ? run->edition : 0; }

// Fills a position sentence in the fixed order x, y, ratio, label. The format must contain a %s
// exactly when the label is not empty; callers ensure this by choosing kPosZh or kPosEn for an
// empty label.
std::wstring TitleFormat(const wchar_t* fmt, const CDrawTitle& t, const std::wstring& label) {
  std::wstring f(fmt);
  // In a standard wide format %s means a narrow string, while the label is wide, so each %s
  // becomes %ls. The search resumes three characters on, just past the replacement.
  for (std::size_t i = f.find(L"%s"); i != std::wstring::npos; i = f.find(L"%s", i + 3)) f.replace(i, 2, L"%ls");
  // fmt now points into f, so f must stay alive and unchanged until the text is formatted.
  fmt = f.c_str();
  wchar_t buf[512];
  if (label.empty())
    std::swprintf(buf, 512, fmt, t.m_ptWorst.x, t.m_ptWorst.y, t.m_dMinRatio);
  else
    std::swprintf(buf, 512, fmt, t.m_ptWorst.x, t.m_ptWorst.y, t.m_dMinRatio, label.c_str());
  return buf;
}

// Quotes the two terms around a slash: "R/S - ", "Punch Capacity" and "Pile punch force" give R/S
// - "Punch Capacity"/"Pile punch force", followed by the suffix.
std::wstring TitleLegendEn(const wchar_t* prefix, const wchar_t* a, const wchar_t* b, const wchar_t* suffix) {
  return std::wstring(prefix) + L"\"" + a + L"\"/\"" + b + L"\"" + suffix;
}

// Writes the lines on the failing layer below 0.995, else on the result layer.
void WriteTitleLines(CZiziRedave* d, const CDrawTitle& t, const std::wstring& text) {
  if (d == nullptr) return;
  // The limit 0.995 agrees with the two decimals printed: 0.996 reads 1.00 and stays on the result
  // layer, 0.994 reads 0.99 and goes to the failing one. The layer is set first because
  // AddTitleText writes on the current layer.
  GraphicFunc::SetCurrentLayer(t.m_dMinRatio < 0.995 ? d->layer->failLayer : d->layer->resultLayer);
  d->AddTitleText(CString(text.c_str()));
}

const wchar_t kPosZh[] = L"最不利位置(x,y)=(%.0f,%.0f)，R/S=%.2f";
const wchar_t kPosEn[] = L"The governing position (x,y)=(%.0f,%.0f), R/S=%.2f";
const wchar_t kPsEn[] = L"Note: DJ, CT and JHQ number the footings, pile caps and thickened raft zones";
}  // namespace

// Each kind reads its own id list. Kind 0 is not handled here but in GetColumnWallLabel, so such a
// member yields no label.
std::wstring CDrawTitle::GetBearingLabel(const RunContext* run) const {
  const CPunchMember* p = TitleMember(run, m_nMember);
  if (p == nullptr) return std::wstring();
  switch (p->m_nKind) {
    case 1: return TitleNumbered(L"Z-%d", p->m_aColumn);
    case 6: return TitleNumbered(L"DJ-%d", p->m_aDuji);
    case 7: return TitleNumbered(L"CT-%d", p->m_aDais);
    case 8: return TitleNumbered(L"JHQ-%d", p->m_aRaft);
    default: return std::wstring();
  }
}

std::wstring CTitleColumnPunch::GetColumnWallLabel(const RunContext* run) const {
  const CPunchMember* p = TitleMember(run, m_nMember);
  if (p == nullptr) return std::wstring();
  switch (p->m_nKind) {
    case 0: return TitleNumbered(L"Z-%d", p->m_aColumn);
    case 2: return TitleNumbered(L"W-%d", p->m_aWall);
    case 3:
    case 4:
      // A group is named after its first wall if it has one, otherwise after its first column;
      // "etc." stands for the rest. If both lists are empty the label is empty too.
      if (p->m_aWall.GetSize() > 0)
        return TitleNumbered(QGetLanguageCode() == 1 ? L"wall group W-%d etc." : L"组合墙 W-%d 等", p->m_aWall);
      return TitleNumbered(QGetLanguageCode() == 1 ? L"column group C-%d etc." : L"组合柱 C-%d 等", p->m_aColumn);
    default: return std::wstring();
  }
}

std::wstring CTitlePilePunch::GetPileLabel(const RunContext* run) const {
  const CPunchMember* p = TitleMember(run, m_nMember);
  // Pile ids are read for kind 5 only; other members leave the title without a pile number.
  if (p == nullptr || p->m_nKind != 5) return std::wstring();
  return TitleNumbered(L"ZH-%d", p->m_aPile);
}

void CTitleColumnPunch::DrawTitle(CZiziRedave* d) const {
  std::wstring s = L"柱(墙)冲板验算结果(R/S)";
  // Edition 1 explains two value lines, punching and direct shear; other editions explain the
  // single R/S value.
  if (TitleEdition(d->run) == 1)
    s += L"\\P第1行: R1/S1 - 抗冲切承载力/柱冲切力，当R/S<1.0时显红色\\P第2行: R2/S2 - 柱面直剪承载力/柱轴力，当R/S<1.0时显红色";
  else
    s += L"\\PR/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色";
  const std::wstring label = GetColumnWallLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosZh : L"最不利位置(x,y)=(%.0f,%.0f)，R/S=%.2f，对应柱(墙)编号 %s", *this, label);
  WriteTitleLines(d, *this, s);
}

void CTitleColumnPunch::DrawTitle_EN(CZiziRedave* d) const {
  const wchar_t* suffix = L", shown red when R/S<1.0";
  std::wstring s = L"Result of column(wall) punch (R/S)";
  if (TitleEdition(d->run) == 1) {
    s += L"\\P" + TitleLegendEn(L"Line1: R1/S1 - ", L"Punch Capacity", L"Column punch force", suffix);
    s += L"\\P" + TitleLegendEn(L"Line2: R2/S2 - ", L"Direct shear capacity", L"Column axial force", suffix);
  } else {
    s += L"\\P" + TitleLegendEn(L"R/S - ", L"Punch Capacity", L"Column punch force", suffix);
  }
  const std::wstring label = GetColumnWallLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosEn : L"The governing position (x,y)=(%.0f,%.0f), R/S=%.2f, the column (wall) is %s", *this, label);
  WriteTitleLines(d, *this, s);
}

namespace {
// Shared by both pier views, which differ only in heading and legend; the label may name a column,
// footing, cap or thickened zone.
void DrawPierTitleZh(CZiziRedave* d, const CDrawTitle& t, const wchar_t* title, const wchar_t* legend) {
  std::wstring s = std::wstring(title) + L"\\P" + legend;
  const std::wstring label = t.GetBearingLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosZh : L"最不利位置(x,y)=(%.0f,%.0f)，R/S=%.2f，对应柱(或独基、承台、加厚区)编号 %s", t, label);
  WriteTitleLines(d, t, s);
}

void DrawPierTitleEn(CZiziRedave* d, const CDrawTitle& t, const wchar_t* title) {
  std::wstring s = std::wstring(title) + L"\\P" +
                   TitleLegendEn(L"R/S - ", L"Punch Capacity", L"Column pier punch force", L", shown red when R/S<1.0");
  const std::wstring label = t.GetBearingLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosEn : L"The governing position (x,y)=(%.0f,%.0f), R/S=%.2f, the column index is %s", t, label);
  s += L"\\P";
  // The English sentence speaks only of a column index, so this note explains the DJ, CT and JHQ
  // prefixes that GetBearingLabel can return.
  s += kPsEn;
  WriteTitleLines(d, t, s);
}
}  // namespace

void CTitleColumnPierPunch::DrawTitle(CZiziRedave* d) const {
  DrawPierTitleZh(d, *this, L"柱墩冲切验算结果(R/S)", L"R/S - 抗冲切承载力/柱(墙)冲切力，当R/S<1.0时显红色");
}
void CTitleColumnPierPunch::DrawTitle_EN(CZiziRedave* d) const {
  DrawPierTitleEn(d, *this, L"Result of column pier punch (R/S)");
}
void CTitleBotPunchReversePunch::DrawTitle(CZiziRedave* d) const {
  DrawPierTitleZh(d, *this, L"下柱墩反向冲切验算结果(R/S)", L"R/S - 抗冲切承载力/冲切力，当R/S<1.0时显红色");
}
void CTitleBotPunchReversePunch::DrawTitle_EN(CZiziRedave* d) const {
  DrawPierTitleEn(d, *this, L"Result of bottom column pier punch (R/S)");
}

void CTitlePilePunch::DrawTitle(CZiziRedave* d) const {
  std::wstring s = L"桩冲板验算结果(R/S)";
  if (TitleEdition(d->run) == 1)
    s += L"\\P第1行: R1/S1 - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色\\P第2行: R2/S2 - 直剪承载力/桩轴力，当R/S<1.0时显红色";
  else
    s += L"\\PR/S - 抗冲切承载力/桩冲切力，当R/S<1.0时显红色";
  const std::wstring label = GetPileLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosZh : L"最不利位置(x,y)=(%.0f,%.0f)，R/S=%.2f，对应桩编号 %s", *this, label);
  WriteTitleLines(d, *this, s);
}

void CTitlePilePunch::DrawTitle_EN(CZiziRedave* d) const {
  std::wstring s = L"Result of pile punch (R/S)";
  if (TitleEdition(d->run) == 1) {
    s += L"\\P" + TitleLegendEn(L"Line1: R1/S1 - ", L"Punch capacity", L"Pile punch force", L", sshown red when R/S<1.0");
    s += L"\\P" + TitleLegendEn(L"Line2: R2/S2 - ", L"Direct shear capacity", L"Pile axial force", L", sshown red when R/S<1.0");
  } else {
    s += L"\\P" + TitleLegendEn(L"R/S - ", L"Punch capacity", L"Pile punch force", L", shown red when R/S<1.0");
  }
  const std::wstring label = GetPileLabel(d->run);
  s += L"\\P" + TitleFormat(label.empty() ? kPosEn : L"The governing position (x,y)=(%.0f,%.0f), R/S=%.2f, the pile index is %s", *this, label);
  WriteTitleLines(d, *this, s);
}
