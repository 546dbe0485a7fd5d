#include "reports/LoadCombAppendix.h"

#include "reports/MemberCombAppendix.h"

void WriteLoadCombAppendix(const CBaseModel& model, FILE* file, const char* heading) {
  const MemberCombAppendixTexts texts = {heading, "  %-10s%-20s%-50s\n", "编号", "类型", "组合项",
                                                "准永久组合", "标准组合", "基本组合"};
  WriteMemberCombAppendix(model, file, texts);
}

void WriteLoadCombAppendix_EN(const CBaseModel& model, FILE* file, const char* heading) {
  const MemberCombAppendixTexts texts = {heading, "  %-10s%-35s%-50s\n", "No.",
                                                "Type", "Combination", "Quasi-permanent combination",
                                                "Standard combination", "Basic combination", true};
  WriteMemberCombAppendix(model, file, texts);
}
