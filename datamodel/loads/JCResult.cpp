#include "loads/JCResult.h"

#include "classlib/CException.h"
#include "loads/JCLoadComb.h"
#include "model/JCBaseModel.h"
#include "model/JCFsbModel.h"

namespace {
struct CodeNames {
  int code;
  const wchar_t* name;
  const wchar_t* shortChs;
  const wchar_t* shortEng;
};
// Load-type codes of the analysis: case name, short Chinese and short English names.
constexpr CodeNames kNames[] = {
    {1, L"", L"基本组合", L"BasicComb"},
    {2, L"", L"标准组合", L"StandComb"},
    {3, L"", L"准永久组合", L"QuasiComb"},
    {101, L"恒载", L"恒", L"Dead"},
    {102, L"活载", L"活", L"Live"},
    {103, L"X风", L"风x", L"WindX"},
    {104, L"Y风", L"风y", L"WindY"},
    {105, L"X地震", L"震x", L"EX"},
    {106, L"Y地震", L"震y", L"EY"},
    {107, L"竖向地震", L"竖震", L"EV"},
    {108, L"人防荷载", L"人防", L"RF"},
    {109, L"平面恒载", L"平面恒", L"PmDead"},
    {110, L"平面活载", L"平面活", L"PmLive"},
    {111, L"水浮力（最低水位）", L"浮(低)", L"Flotage"},
    {112, L"水浮力（最高水位）", L"浮(高)", L"Floate_dbkf"},
    {113, L"恒载（不计自重和覆土重）", L"恒", L"DeadEx"},
    {114, L"平面恒载（不计自重和覆土重）", L"平面恒", L"PmDeadEx"},
    {201, L"吊1", L"吊1", L"DC1"},
    {202, L"吊2", L"吊2", L"DC2"},
    {203, L"吊3", L"吊3", L"DC3"},
    {204, L"吊4", L"吊4", L"DC4"},
    {205, L"吊震1", L"吊震1", L"DCE1"},
    {206, L"吊震2", L"吊震2", L"DCE2"},
    {207, L"吊震3", L"吊震3", L"DCE3"},
    {208, L"吊震4", L"吊震4", L"DCE4"},
    {500, L"自定义恒载", L"自定义恒", L"UserD"},
    {501, L"自定义活载", L"自定义活", L"UserL"},
    {502, L"自定义风载", L"自定义风", L"UserW"},
    {504, L"自定义水平地震", L"自定义水平地震", L"UserQH"},
    {506, L"自定义竖向地震", L"自定义竖向地震", L"UserQV"},
    {507, L"自定义人防", L"自定义人防", L"UserRF"},
    {508, L"侧向土压力", L"侧向土压力", L"UserSoil"},
    {509, L"侧向水压力", L"侧向水压力", L"UserWater"},
};

const CodeNames* Find(int code) {
  for (const CodeNames& n : kNames)
    if (n.code == code) return &n;
  return nullptr;
}
}  // namespace

JCResult& JCResult::operator=(const JCResult& o) {
  if (this == &o) return *this;
  JCObject::operator=(o);
  m_nIndex = o.m_nIndex;
  m_nType1 = o.m_nType1;
  m_nKind = o.m_nKind;
  return *this;
}

JCResult::~JCResult() = default;

CString JCResult::GetCaseName(int code) {
  const CodeNames* n = Find(code);
  return n ? CString(n->name) : CString();
}

void JCResult::GetShortNameChs(int code, CString& name) {
  const CodeNames* n = Find(code);
  name = n ? n->shortChs : L"未知";
}

void JCResult::GetShortNameEng(int code, CString& name) {
  const CodeNames* n = Find(code);
  name = n ? n->shortEng : L"Unknown";
}

void JCResult::InitialName(int fsb) {
  m_strName.Empty();
  if (m_nType1 == 0) {
    m_strName = GetCaseName(m_nKind);
    return;
  }
  if (m_nType1 != 1) return;
  JCLoadCombArray* combs = nullptr;
  if (fsb != 0) {
    if (JCFsbModel* m = GetFsbModel()) combs = &m->m_LoadCombArray;
  } else if (JCBaseModel* m = GetBaseModel()) {
    combs = &m->m_LoadCombArray;
  }
  if (combs == nullptr) return;
  combs->GetAt(m_nIndex)->GetCombName(m_strName, fsb != 0 ? 1 : 0);
}
