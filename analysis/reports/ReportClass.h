#pragma once
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
// Choice of the report routine or class by host language and code edition.

/// The host language selects the English reports (language code 1).
bool IsEnglishReport();

class CBaseModel;

/// Code edition of model (0 Chinese codes, 1 Eurocode 2, 2 ACI 318M-14); the host's setting without one.
int ReportCodeEdition(const CBaseModel* model);

/// The time line of the edition (WriteReportTimeEU for 1, WriteReportTimeUS for 2, else the Chinese one).
void WriteReportTimeOfEdition(FILE* file, int edition);

/// Position of a member in its model list, or fallback when the list does not hold it.
template <class Array, class T>
int ReportListIndex(const Array& list, const T* member, int fallback) {
  for (int i = 0; i < static_cast<int>(list.GetSize()); ++i)
    if (list[i] == member) return i;
  return fallback;
}

/// Makes the report object of the edition on the stack and hands it to fn: edition 1 the EU
/// class, 2 the US class, any other the root.
template <class Root, class Eu, class Us, class Fn>
void WithEditionClass(int edition, Fn&& fn) {
  if (edition == 1) {
    Eu txt;
    fn(txt);
  } else if (edition == 2) {
    Us txt;
    fn(txt);
  } else {
    Root txt;
    fn(txt);
  }
}

/// The same across both languages: the Chinese family, then the English one (names _EN).
template <class Cn, class CnEu, class CnUs, class En, class EnEu, class EnUs, class Fn>
void WithReportClass(bool english, int edition, Fn&& fn) {
  if (english)
    WithEditionClass<En, EnEu, EnUs>(edition, fn);
  else
    WithEditionClass<Cn, CnEu, CnUs>(edition, fn);
}

/// The English items of the factors the Chinese books list under the Chinese codes: γRE of GB 50010-2010
/// 11.1.6 (bending 0.75, shear 0.85; with checks also punching 0.85, local compression 1.0) numbered reNo,
/// and γd of GB 50038-2005 4.2.3 (steel by its grade, concrete by its grade) numbered dNo. Each pair is a
/// label ("" on a continuation line) and its value.
std::vector<std::pair<std::string, std::string>> GbFactorItemsEn(int reNo, int dNo, int steelGrade, int concreteGrade,
                                                                 bool checks);
