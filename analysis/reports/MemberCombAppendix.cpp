#include "reports/MemberCombAppendix.h"

#include "model/CBaseModel.h"
#include "model/CLoadComb.h"
#include "model/CResult.h"
#include "common/ReportText.h"

#include <cstring>
#include <string>
#include <utility>

std::string EnglishCombName(std::string name) {
  static const std::pair<const char*, const char*> kWords[] = {{"Floate_dbkf", "Buoyancy(high water)"},
                                                               {"Flotage", "Buoyancy(low water)"}};
  for (const auto& [key, words] : kWords)
    for (std::size_t at = name.find(key); at != std::string::npos; at = name.find(key, at + std::strlen(words)))
      name.replace(at, std::strlen(key), words);
  return name;
}

std::string EnglishCombinationName(const CBaseModel& model, const CResult& r) {
  const CLoadCombArray& combs = model.m_aLoadComb;
  CString text = r.strName;
  if (r.nSet == 1 && r.nNumber >= 0 && r.nNumber < combs.GetSize() && combs[r.nNumber] != nullptr)
    combs[r.nNumber]->GetFormulaTextEN(text, 0);
  return EnglishCombName(ReportText(text));
}

void WriteMemberCombAppendix(const CBaseModel& model, FILE* f, const MemberCombAppendixTexts& t) {
  if (f == nullptr) return;
  WriteSectionHeading(f, t.title);
  ReportPrintf(f, t.format, t.number, t.type, t.comb);
  WriteReportLine(f, BoxBorder(80));
  for (int kind : {3, 2, 1}) {
    const char* name = kind == 3 ? t.quasi : kind == 2 ? t.standard : t.basic;
    for (const CResult* r : model.m_aCombResult)
      if (r != nullptr && r->nSet == 1 && r->nType == kind)
        ReportPrintf(f, t.format, ReportFormat("(%-2d)", r->nNumber + 1).c_str(), name,
                     (t.english ? EnglishCombinationName(model, *r) : ReportText(r->strName)).c_str());
  }
}
