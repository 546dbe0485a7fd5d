#include "checks/clsVerifyBase.h"

#include "classlib/CFile.h"
#include "data/MemberGroups.h"
#include "entities/EntityServices.h"
#include "entities/v_AppEntityBase.h"
#include "w3n/w3nDragFilterView.h"

std::vector<CheckIssue> g_CheckIssues;

bool CheckIssue::MembersExist() const {
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  if (memberA.IsErr() || db->GetBlock(memberA) == nullptr) return false;
  return memberB.IsErr() || db->GetBlock(memberB) != nullptr;
}

unsigned MemberNumber(const w3nDbBlock* block) {
  return GetEntityNumber(v_AppEntityBase::AsAppEntityBase(block));
}

void clsVerifyBase::Highlight(w3nDbBlock* member, int style) {
  if (m_view == nullptr || member == nullptr) return;
  DrawEntityHighlight(v_AppEntityBase::AsAppEntityBase(member), m_view, style, m_colour);
}

void clsVerifyBase::WriteReport(const CString& text) {
  if (m_report == nullptr) return;
  CString line = text;
  line.Replace(L"\r\n", L"\n");
  m_report->WriteString(line);
}

void clsVerifyBase::AddIssue(const w3nDbBlock* a, const w3nDbBlock* b, int kind, const wchar_t* category,
                             const CString& message) {
  if (m_issues == nullptr || a == nullptr) return;
  CheckIssue issue;
  issue.memberA = a->Getid();
  if (b != nullptr) issue.memberB = b->Getid();
  issue.kind = kind;
  issue.category = category;
  issue.message = message;
  m_issues->push_back(issue);
}
