/*
 * Turns a grade number into its names, code and default colour through tables indexed by that
 * number, and copies and archives the definition holding it. Names and code share one
 * bounds-checked lookup, while the colours sit in a separate table that has to keep the same grade
 * order.
 */
#include "model/CRfGradeDef.h"

#include <new>

#include "classlib/CArchive.h"

namespace {
struct RfGradeNames {
  const wchar_t* cn;
  const wchar_t* en;
  const wchar_t* code;
};

constexpr RfGradeNames kGrades[] = {
    {L"非人防", L"NO", L"NRF"},           {L"4级(核)", L"4(Nuclear)", L"H4"},
    {L"4B级(核)", L"4B(Nuclear)", L"H4B"}, {L"5级(核)", L"5(Nuclear)", L"H5"},
    {L"5级(常规)", L"5(Normal)", L"C5"},   {L"6级(核)", L"6(Nuclear)", L"H6"},
    {L"6级(常规)", L"6(Normal)", L"C6"},   {L"6B级(核)", L"6B(Nuclear)", L"H6B"},
};
constexpr RfGradeNames kUnknown = {L"未知", L"Unknown", L"NRF"};

// Grades 0 to 7 index kGrades directly; -1 or 8 gives kUnknown, whose code equals that of grade 0,
// so the code alone cannot tell the two apart.
const RfGradeNames& NamesOf(int grade) {
  return grade >= 0 && grade < static_cast<int>(sizeof kGrades / sizeof kGrades[0]) ? kGrades[grade] : kUnknown;
}
}  // namespace

CRfGradeDef::~CRfGradeDef() = default;

CRfGradeDef* CRfGradeDef::clone() const { return new (std::nothrow) CRfGradeDef(*this); }

void CRfGradeDef::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << m_nID << m_nGrade << static_cast<int>(m_nColor);
  } else {
    // Read through an int so that loading takes the same type that storing wrote.
    int color = 0;
    ar >> m_nID >> m_nGrade >> color;
    m_nColor = static_cast<COLORREF>(color);
  }
}

CString CRfGradeDef::GetRfGradeName() const { return NamesOf(m_nGrade).cn; }

CString CRfGradeDef::GetRfGradeNameEN() const { return NamesOf(m_nGrade).en; }

CString GetRfGradeShortName(int grade) { return NamesOf(grade).code; }

COLORREF RfGradeDefaultColor(int grade) {
  static const COLORREF kColors[8] = {0x969696, 0xC800C8, 0x0000FF, 0x0080FF, 0xFFAA00, 0x00D4FF, 0xFF0000, 0x00FF80};
  return grade >= 0 && grade < 8 ? kColors[grade] : 0x969696;
}
