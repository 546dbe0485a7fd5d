/*
 * Keeps the support reactions of the waterproof-slab analysis, lists selected load combinations as
 * text, and passes a pressure calculation on to an external library. The reactions are parsed from
 * a text file into one global array that the two polygon sums scan, so a read must come before
 * them; with nothing read they return 0. Both list writers share one routine and differ only in
 * the object that supplies the titles.
 */
#include "precalc/CalcSupport.h"

#include "precalc/CalcWorkPath.h"
#include "precalc/ClassJCCom.h"
#include "precalc/PreCalLoadComb.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

int g_nFsbSupports = 0;
FsbSupportRow* g_pFsbSupports = nullptr;

namespace {

// The waterproof-slab analysis writes one support point a line; its count stays far below this.
constexpr long kMaxSupports = 10000000;

bool Fail(CString* error, const CString& text) {
  if (error != nullptr) *error = text;
  FreeFsbSupport();
  return false;
}

// A decimal number filling the whole token.
bool ParseReal(const std::string& token, double& value) {
  if (token.empty()) return false;
  // strtod sets errno on overflow but does not clear it, so an older error would reject a good
  // number. With this reset, only a value such as 1e999 is refused for its range.
  errno = 0;
  char* end = nullptr;
  value = std::strtod(token.c_str(), &end);
  return errno == 0 && end != nullptr && *end == '\0';
}

}  // namespace

bool ReadFsbSupport(CString* error) {
  return ReadFsbSupportFile(g_CalWorkPathBuffer + L"基础计算及结果输出\\FSBSUPPORT.txt", error);
}

// A missing or empty file counts as success with no rows; false means malformed contents. Earlier
// rows are freed in either case, and new ones are published only after all announced lines have
// parsed.
bool ReadFsbSupportFile(const CString& path, CString* error) {
  FreeFsbSupport();
  if (error != nullptr) error->Empty();
  std::ifstream in(ToNativePath(static_cast<const wchar_t*>(path)), std::ios::binary);
  if (!in) return true;  // no waterproof-slab results: no support reactions
  CString text;
  std::string line;
  if (!std::getline(in, line)) return true;
  std::istringstream head(line);
  std::string countToken, rest;
  head >> countToken;
  char* end = nullptr;
  const long count = std::strtol(countToken.c_str(), &end, 10);
  if (countToken.empty() || *end != '\0' || (head >> rest) || count < 0 || count > kMaxSupports) {
    text.Format(L"支座反力文件 %s 的点数无效!", static_cast<const wchar_t*>(path));
    return Fail(error, text);
  }
  std::vector<FsbSupportRow> rows;
  // The reservation is capped, so a wrongly large count does not claim memory before its lines are
  // found missing.
  rows.reserve(static_cast<std::size_t>(std::min<long>(count, 100000)));
  for (long i = 0; i < count; ++i) {
    if (!std::getline(in, line)) {
      text.Format(L"支座反力文件 %s 只有%ld个点，应有%ld个!", static_cast<const wchar_t*>(path), i, count);
      return Fail(error, text);
    }
    std::istringstream fields(line);
    double v[7];
    std::string token;
    int n = 0;
    // A bad token stops the loop before n is raised, so the n < 7 test catches both short lines
    // and unreadable numbers.
    for (; n < 7 && (fields >> token); ++n)
      if (!ParseReal(token, v[n])) break;
    if (n < 7) {
      text.Format(L"支座反力文件 %s 第%ld个点的数据不全!", static_cast<const wchar_t*>(path), i + 1);
      return Fail(error, text);
    }
    rows.push_back({v[0], v[1], v[2] + v[3] + v[4], v[5]});
  }
  if (!rows.empty()) {
    g_pFsbSupports = new FsbSupportRow[rows.size()];
    std::copy(rows.begin(), rows.end(), g_pFsbSupports);
  }
  g_nFsbSupports = static_cast<int>(rows.size());
  return true;
}

void FreeFsbSupport() {
  delete[] g_pFsbSupports;
  g_pFsbSupports = nullptr;
  g_nFsbSupports = 0;
}

namespace {

float SumSupports(int n, const float* xs, const float* ys, bool valueB) {
  if (n <= 0 || xs == nullptr || ys == nullptr) return 0;
  n = std::min(n, 1000);
  // The distance is the sum of both offsets: a last point 0.04 and 0.05 away gives 0.09 and is
  // dropped, as the first point already stands for it.
  if (n > 1 && std::fabs(xs[n - 1] - xs[0]) + std::fabs(ys[n - 1] - ys[0]) < 0.1f) --n;  // closing point
  std::vector<ClassGeometory::Point> poly;
  for (int i = 0; i < n; ++i) poly.emplace_back(xs[i], ys[i], 0);
  float sum = 0;
  for (int i = 0; i < g_nFsbSupports; ++i) {
    const FsbSupportRow& r = g_pFsbSupports[i];
    if (ClassGeometory::IsPointInPolygon(n, poly.data(), ClassGeometory::Point(r.x, r.y, 0)) != 0)
      sum += static_cast<float>(valueB ? r.valueB : r.sumA);
  }
  return sum;
}

}  // namespace

float ClassJCCom::SumSupportSumA(int n, const float* xs, const float* ys) { return SumSupports(n, xs, ys, false); }
float ClassJCCom::SumSupportValueB(int n, const float* xs, const float* ys) { return SumSupports(n, xs, ys, true); }

namespace {

// Kind -1 selects all rows, 2 those of nType 2, 3 those with nEarthQuk 1; another kind writes a
// count of 0 and no titles. The same test drives both passes, so the count matches the title lines
// that follow.
void WriteCombinations(FILE* file, int kind, ClassPreCalComb& titles) {
  if (file == nullptr) return;
  auto selected = [&](int r) {
    const PreCalLoadCombRow& row = g_PreCalLoadComb.rows[r];
    return kind == -1 || (kind == 2 && row.nType == 2) || (kind == 3 && row.nEarthQuk == 1);
  };
  const int n = std::min(g_nPreCalLoadCombs, kPreCalCombRows);
  int count = 0;
  for (int r = 0; r < n; ++r) count += selected(r) ? 1 : 0;
  // Narrow output in the book's encoding, so that the caller's own writes may go before and after.
  std::fprintf(file, "%12d\n", count);
  wchar_t title[304];
  for (int r = 0; r < n; ++r) {
    if (!selected(r)) continue;
    titles.GetPreCalCombTitle(r, title, 304);
    std::fputs((WideToUtf8(title) + "\n").c_str(), file);
  }
}

}  // namespace

void ClassJCCom::WriteCombinationList(FILE* file, int kind) { WriteCombinations(file, kind, g_PreCalComb); }

std::string ClassJCCom::CombinationListText(int kind) {
  std::string text;
  if (FILE* list = std::tmpfile()) {
    WriteCombinationList(list, kind);
    std::rewind(list);
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, list)) > 0) text.append(buffer, got);
    std::fclose(list);
  }
  return text;
}

void ClassJCCom::WriteCombinationListOwnTitles(FILE* file, int kind) {
  ClassPreCalComb titles;
  WriteCombinations(file, kind, titles);
}

// If the library or its function cannot be found, the outputs stay untouched, so callers must give
// them starting values.
void CallCalcuDujiPress(int widthMm, int lengthMm, double N, double M1, double M2, double* pmax, double* pavg,
                        double* pmin, double* zeroAreaRatio) {
  HMODULE lib = LoadLibraryW(L"qelZoroZari.dll");
  if (lib == nullptr) return;
  using Press = int (*)(double, double, double, double, double, double*, double*, double*, double*);
  const auto press = ProcAs<Press>(GetProcAddress(lib, "CalcuDujiPress"));
  if (press == nullptr) {
    FreeLibrary(lib);
    return;
  }
  double out[4] = {0, 0, 0, 0};
  press(N, M1, M2, static_cast<double>(widthMm), static_cast<double>(lengthMm), &out[0], &out[1], &out[2], &out[3]);
  if (pmax != nullptr) *pmax = out[0];
  // The results are taken in the order maximum, minimum, average, unlike the pmax, pavg, pmin
  // order of this function's parameters.
  if (pmin != nullptr) *pmin = out[1];
  if (pavg != nullptr) *pavg = out[2];
  if (zeroAreaRatio != nullptr) *zeroAreaRatio = out[3];
  FreeLibrary(lib);
}
