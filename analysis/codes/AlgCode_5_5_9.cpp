#include "codes/AlgCode_5_5_9.h"

#include <cmath>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "session/ProjectFiles.h"

AlgCode_5_5_9* g_pCode559 = nullptr;

namespace {
constexpr double kSpacing[5] = {2, 3, 4, 5, 6};
constexpr double kLength[13] = {5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr double kAspect[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// Index i of the listed value at or below v (the first or last beyond the ends) and the weight w of
// value i + 1; w is 0 at a listed value, so that table entries read back exactly.
int Bracket(double v, const double* list, int n, double& w) {
  w = 0.0;
  if (!(v > list[0])) return 0;
  if (v >= list[n - 1]) return n - 1;
  int i = 0;
  while (v >= list[i + 1]) ++i;
  w = (v - list[i]) / (list[i + 1] - list[i]);
  return i;
}

double Between(double a, double b, double w) { return w > 0.0 ? a + w * (b - a) : a; }
}  // namespace

AlgCode_5_5_9::AlgCode_5_5_9() {
  CString folder;
  GetExeFolder(folder);
  Load(folder + L"\\qeljc\\code5_5_9.dat");
}

AlgCode_5_5_9::AlgCode_5_5_9(const wchar_t* path) { Load(path); }

AlgCode_5_5_9::AlgCode_5_5_9(std::nullptr_t) {}

void AlgCode_5_5_9::SetEntry(int entry, double c0, double c1, double c2) {
  if (entry < 0 || entry >= kEntries) return;
  m_C0[entry] = c0;
  m_C1[entry] = c1;
  m_C2[entry] = c2;
}

void AlgCode_5_5_9::GetEntry(int entry, double& c0, double& c1, double& c2) const {
  if (entry < 0 || entry >= kEntries) return;
  c0 = m_C0[entry];
  c1 = m_C1[entry];
  c2 = m_C2[entry];
}

AlgCode_5_5_9::~AlgCode_5_5_9() = default;

void AlgCode_5_5_9::Load(const wchar_t* path) {
  CFile file;
  if (file.Open(path, CFile::modeRead | CFile::typeBinary)) {
    double c0[kEntries], c1[kEntries], c2[kEntries];
    try {
      CArchive ar(&file, CArchive::load, 4096);
      for (int i = 0; i < kEntries; ++i) ar >> c0[i] >> c1[i] >> c2[i];
      ar.Close();
      // A value that is not a number (a damaged file) would make ψe NaN: the table is not taken.
      bool finite = true;
      for (int i = 0; i < kEntries; ++i)
        finite = finite && std::isfinite(c0[i]) && std::isfinite(c1[i]) && std::isfinite(c2[i]);
      for (int i = 0; finite && i < kEntries; ++i) {
        m_C0[i] = c0[i];
        m_C1[i] = c1[i];
        m_C2[i] = c2[i];
      }
      m_bLoaded = finite;
    } catch (CArchiveException* e) {
      e->Delete();
    }
    file.Close();
  }
  if (!m_bLoaded) {
    // Without the table every group counts as a single pile (ψe = 1).
    const CString line = CString(L"桩基等效沉降系数表文件缺失或不完整: ") + path + L"，等效沉降系数ψe取1.0";
    CommandFunc::RefPrint(line.GetString(), 1);
  }
}

void AlgCode_5_5_9::GetCoeff(double sad, double ld, double lcbc, double* C0, double* C1, double* C2) const {
  double c0 = 1.0, c1 = 0.0, c2 = HUGE_VAL;
  if (m_bLoaded) {
    // Linear between the listed values in each of the three, ends held (Appendix E allows interpolation).
    double ws = 0, wl = 0, wr = 0;
    const int s = Bracket(sad, kSpacing, 5, ws), l = Bracket(ld, kLength, 13, wl), r = Bracket(lcbc, kAspect, 10, wr);
    const auto at = [&](const double* v) {
      const auto row = [&](int si, int li) {
        const int e = 130 * si + 10 * li + r;
        return Between(v[e], v[e + (wr > 0 ? 1 : 0)], wr);
      };
      const auto plane = [&](int si) { return Between(row(si, l), row(si, l + (wl > 0 ? 1 : 0)), wl); };
      return Between(plane(s), plane(s + (ws > 0 ? 1 : 0)), ws);
    };
    c0 = at(m_C0), c1 = at(m_C1), c2 = at(m_C2);
  }
  if (C0) *C0 = c0;
  if (C1) *C1 = c1;
  if (C2) *C2 = c2;
}

void CreateCode559Table() { g_pCode559 = new AlgCode_5_5_9; }

Code559Use::Code559Use() {
  if (g_pCode559 != nullptr) return;
  m_own = std::make_unique<AlgCode_5_5_9>();
  g_pCode559 = m_own.get();
}

Code559Use::~Code559Use() {
  if (m_own != nullptr && g_pCode559 == m_own.get()) g_pCode559 = nullptr;
}
