#pragma once
// Pick and prompt answers beyond ids and numbers: points given as "at X,Y" and words typed as keys.
#include "classlib/CString.h"

namespace kovpick {

/// Distance within which "pick at X,Y" takes an entity (drawing units).
constexpr double kPickRadius = 50.0;
/// A point, or a word typed instead ("enter"): 0 with the point, 1 with the word (lower case),
/// CMD_INPUT_CANCEL when cancelled or unanswered.
int GetPointOrWord(double& x, double& y, CString& word, const wchar_t* prompt = nullptr);
/// Point of the last pick answer that gave "at X,Y" (its last such point); false when the last
/// pick answer gave none.
bool GetLastPickPoint(double& x, double& y);
/// The word of the last pick or prompt answer that named a key ("pick enter"); "" when none.
CString GetLastInputWord();
/// Refuses the answer taken last for `why` (in the session's language): the command fails with that
/// reason and goes no further, whatever the script answers after it (those answers are withdrawn).
void RefuseAnswer(const wchar_t* why);

}  // namespace kovpick
