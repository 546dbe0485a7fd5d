#pragma once
// Load-combination appendix of the member reports: quasi-permanent, then standard, then basic combination
// results of the model, each group in model order.
#include <cstdio>

class CBaseModel;

struct MemberCombAppendixTexts {
  const char* title;
  const char* format;  ///< "  %-10s%-20s%-50s\n" and the like
  const char* number;
  const char* type;
  const char* comb;
  const char* quasi;
  const char* standard;
  const char* basic;
  /// The English appendix: the load cases' keys of a stored combination name in words.
  bool english = false;
};

/// Title, column heads, the 80-column rule and one line per combination result; nothing after the last line.
void WriteMemberCombAppendix(const CBaseModel& model, FILE* file, const MemberCombAppendixTexts& texts);
