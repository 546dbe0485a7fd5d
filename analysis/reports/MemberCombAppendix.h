#pragma once
// Load-combination appendix of the member reports: quasi-permanent, then standard, then basic combination
// results of the model, each group in model order.
#include <cstdio>
#include <string>

class CBaseModel;
class CResult;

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

/// A combination's name with the keys of the buoyancy cases in words ("1.0Dead+1.0Floate_dbkf").
std::string EnglishCombName(std::string name);
/// A combination result's name in English words: its formula under the session's English load names, the
/// buoyancy cases in words (the stored name when the model holds no such combination).
std::string EnglishCombinationName(const CBaseModel& model, const CResult& result);

/// Title, column heads, the 80-column rule and one line per combination result; nothing after the last line.
void WriteMemberCombAppendix(const CBaseModel& model, FILE* file, const MemberCombAppendixTexts& texts);
