/*
 * Loads the soil text file of the current model into borehole, triangle and layer tables, answers
 * what the ground looks like at a plan point, and supplies table and material strength helpers.
 * The source flag and the borehole data are read by separate calls, and the flag decides where
 * GetSoilColumn takes its answer from: the Ziv library or the stored tables. In library mode each
 * query rewrites the object's layer count and records, so layer data then belongs to the last
 * point asked. The levels it returns are what FindHorizontalLayerRange expects, and the layer
 * numbers found there index the same records for GetHorizontalCoefRange.
 */
#include "precalc/qzReadMesh.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

#include "classlib/CFile.h"
#include "data/clsJcModelDb.h"
#include "geometry/Ziv.h"
#include "precalc/CalcModel.h"
#include "readers/GeologyFileCheck.h"
#include "hostapi/VezaHost.h"
#include "session/ModellerGlobals.h"
#include "winapi/WinUser.h"

namespace {

// Characters past this length are dropped but still consumed, so the rest of an overlong number is
// not taken for the next one.
constexpr int kMaxToken = 49;

// Also decides which characters continue a number, so a sign does not end one: "12-3" is a single
// token and converts to 12.
bool IsNumberStart(wchar_t c) { return c == L'+' || c == L'-' || c == L'.' || (c >= L'0' && c <= L'9'); }

// The token at pos (after the separators) of the characters accepted; false at the end of the line.
bool ScanToken(int& pos, const CString& line, bool real, std::wstring& token) {
  const int n = line.GetLength();
  while (pos < n && !IsNumberStart(line[pos])) ++pos;
  if (pos >= n) return false;
  token.clear();
  while (pos < n) {
    const wchar_t c = line[pos];
    // An exponent letter is accepted only inside a real number. It cannot start one, because the
    // skip loop passes over it. In integer mode a dot ends the token, so "3.5" yields 3 and pos
    // stays on the dot.
    const bool accept = IsNumberStart(c) && (real || c != L'.') ? true : real && (c == L'E' || c == L'e');
    if (!accept) break;
    if (static_cast<int>(token.size()) < kMaxToken) token.push_back(c);
    ++pos;
  }
  return true;
}

// The geological data file of the loaded model, else the one named by the current model database
// ("Ver".strPath); a bare name lies beside the database.
CString CurrentSoilFilePath() {
  CString path = g_CalZivFilePath;
  if (path.IsEmpty()) {
    clsJcModelDb db;
    // Without a database the path stays empty, which the readers treat as no file.
    if (g_CurDbName.IsEmpty() || db.Open(g_CurDbName, 1) == 0) return path;
    path = db.ReadPathFromVer();
    db.Close();
  }
  if (!path.IsEmpty() && path.Find(L'\\') < 0 && path.Find(L'/') < 0) {
    // ReverseFind gives -1 for a separator that does not occur, so the larger result is the last
    // separator of either kind. With the database D:\job\a.mdb, the bare name soil.txt becomes
    // D:\job\soil.txt.
    const int slash = std::max(g_CurDbName.ReverseFind(L'\\'), g_CurDbName.ReverseFind(L'/'));
    if (slash >= 0) path = g_CurDbName.Left(slash + 1) + path;
  }
  return path;
}

// Line reader that counts what it read.
class SoilFileLines {
 public:
  explicit SoilFileLines(CStdioFile& file) : m_file(file) {}
  bool Next(CString& line) {
    if (!m_file.ReadString(line)) return false;
    // Counts only lines really read, so an error about a missing line carries the number of the
    // last line present.
    ++m_count;
    return true;
  }
  int Count() const { return m_count; }

 private:
  CStdioFile& m_file;
  int m_count = 0;
};

}  // namespace

qzReadMesh::qzReadMesh() = default;
qzReadMesh::~qzReadMesh() = default;

void qzReadMesh::ReadSoilSourceFlag() { ReadSoilSourceFlag(CurrentSoilFilePath()); }

void qzReadMesh::ReadSoilSourceFlag(const CString& path) {
  // Cleared first, so an empty path or a file that does not open selects the stored boreholes.
  // Only a first line starting with Y or y, after leading blanks, selects the library.
  m_dUseZivLibrary = 0.0;
  CStdioFile file;
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText)) return;
  CString first;
  if (file.ReadString(first)) {
    first.TrimLeft();
    if (!first.IsEmpty() && std::towupper(first[0]) == L'Y') m_dUseZivLibrary = 1.0;
  }
  file.Close();
}

bool qzReadMesh::ReadBoreholeFile() {
  CString error;
  const bool ok = ReadBoreholeFile(CurrentSoilFilePath(), &error);
  // An empty path or a file that cannot be opened fails without a message, since the error text is
  // filled only for a file that was opened and then refused.
  if (!ok && !error.IsEmpty())
    MessageBoxW(QGetMainhWnd(), error.GetString(), (QGetLanguageCode() == 1 ? L"Geology" : L"地质资料"),
                MB_OK | MB_ICONEXCLAMATION);
  return ok;
}

bool qzReadMesh::ReadBoreholeFileQuietly() {
  CString error;
  return ReadBoreholeFile(CurrentSoilFilePath(), &error);
}

bool qzReadMesh::ReadBoreholeFile(const CString& path, CString* error) {
  // The old data goes before anything can fail, so a false return leaves an empty model and not
  // the previous file's. The library flag is not touched here.
  m_nBoreholes = m_nTriangles = m_nLayers = 0;
  m_BoreholeLevels.clear();
  m_Triangles.clear();
  m_Boreholes.clear();
  m_Layers.fill(SoilLayerRecord{});
  if (error != nullptr) error->Empty();
  CStdioFile file;
  if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::typeText)) return false;
  // A file that does not read whole is refused as the analysis refuses it.
  if (GeologyFileFault fault; !CheckGeologyFileReadsWhole(path, &fault)) {
    file.Close();
    if (error != nullptr) *error = fault.Message(path, QGetLanguageCode() == 1);
    return false;
  }
  SoilFileLines lines(file);
  CString line;
  // Every refusal after this point goes through here, so no half-filled tables remain for
  // GetSoilColumn to use.
  auto fail = [&](const wchar_t* what) {
    file.Close();
    m_nBoreholes = m_nTriangles = m_nLayers = 0;
    m_BoreholeLevels.clear();
    m_Triangles.clear();
    m_Boreholes.clear();
    m_Layers.fill(SoilLayerRecord{});
    if (error != nullptr) error->Format(L"地质资料文件第%d行%s", lines.Count(), what);
    return false;
  };
  if (!lines.Next(line)) return fail(L"缺少孔数、三角形数和土层数");
  int pos = 0;
  const int nb = ReadInteger(pos, line), nt = ReadInteger(pos, line), nl = ReadInteger(pos, line);
  // ReadInteger returns -1 when the line has no further number, so this also catches a header with
  // fewer than three counts.
  if (nb < 0 || nt < 0 || nl < 0) return fail(L"无法读取");
  std::wstring rest;
  // Looks ahead on a copy of pos. Without the test a missing base would be read as -1 and shift
  // every level by 1.
  int probe = pos;
  // The base is subtracted from the borehole top, the water level and every layer level: with base
  // 50, a top of 48.5 is stored as -1.5.
  const double base = ScanToken(probe, line, true, rest) ? ReadNumber(pos, line) : 0.0;
  if (nb > kMaxBoreholes || nt > kMaxTriangles || nl > kMaxLayers) return fail(L"的孔数、三角形数或土层数超出范围");
  m_nBoreholes = nb;
  m_nTriangles = nt;
  m_nLayers = nl;
  m_Triangles.assign(nt, {0, 0, 0});
  for (int t = 0; t < nt; ++t) {
    if (!lines.Next(line)) return fail(L"缺少三角形");
    pos = 0;
    // The leading integer of the line is read only to move pos past it; rows are stored in file
    // order.
    ReadInteger(pos, line);
    for (int k = 0; k < 3; ++k) {
      const int b = ReadInteger(pos, line);
      if (b < 1 || b > nb) return fail(L"的三角形孔号超出范围");
      // Borehole numbers stay 1-based here, and GetSoilColumn subtracts 1 when it uses them.
      m_Triangles[t][k] = b;
    }
  }
  // Sixteen kinds stand on a line, rounded up: 20 layers take two lines, with 16 and then 4 kinds,
  // and 0 layers take none.
  const int kindLines = (nl + 15) / 16;
  for (int l = 0; l < kindLines; ++l) {
    if (!lines.Next(line)) return fail(L"缺少土层类别");
    pos = 0;
    const int count = l + 1 < kindLines ? 16 : nl - 16 * l;
    for (int k = 0; k < count; ++k) m_Layers[16 * l + k].kind = ReadInteger(pos, line);
  }
  // Per borehole and layer: property 1, unit weight, state parameter, property 4, property 5.
  std::vector<std::array<double, 5>> props(static_cast<std::size_t>(nb) * nl, {0, 0, 0, 0, 0});
  std::vector<bool> read(nb, false);
  m_Boreholes.assign(nb, BoreholeRecord{});
  m_BoreholeLevels.assign(nb, {});
  bool ended = false;
  // The file may end before a borehole's first line, which keeps the boreholes read so far. Ending
  // among a borehole's layers is an error.
  for (int i = 0; i < nb && !ended; ++i) {
    if (!lines.Next(line)) {
      ended = true;  // the boreholes not read take no part in the means
      break;
    }
    pos = 0;
    ReadInteger(pos, line);
    BoreholeRecord& b = m_Boreholes[i];
    b.x = ReadNumber(pos, line);
    b.y = ReadNumber(pos, line);
    b.top = ReadNumber(pos, line) - base;
    b.water = ReadNumber(pos, line) - base;
    for (int j = 0; j < nl; ++j) {
      if (!lines.Next(line)) return fail(L"缺少钻孔土层");
      pos = 0;
      ReadInteger(pos, line);
      // This is the lower boundary of layer j. The upper boundary of the first layer is the
      // borehole's top.
      m_BoreholeLevels[i][j] = ReadNumber(pos, line) - base;
      for (int k = 0; k < 5; ++k) props[static_cast<std::size_t>(i) * nl + j][k] = ReadNumber(pos, line);
    }
    read[i] = true;
  }
  if (ended) {
    // A borehole missing at the end keeps no place in the triangles or the nearest search.
    int kept = 0;
    while (kept < nb && read[kept]) ++kept;
    for (const auto& t : m_Triangles)
      for (int c : t)
        if (c > kept) return fail(L"的三角形引用了缺少的钻孔");
    // Only the borehole tables shrink. The property table keeps its size and its stride of nl, and
    // the means below stop at the new count.
    m_nBoreholes = kept;
    m_Boreholes.resize(kept);
    m_BoreholeLevels.resize(kept);
  }
  // The block is optional: if the line is absent or different, the layers keep the qsk and qpk
  // given by the reset at the start.
  if (!ended && lines.Next(line) && line.Find(L"Fs,Fp") >= 0) {
    for (int j = 0; j < nl; ++j) {
      if (!lines.Next(line)) return fail(L"缺少Fs,Fp");
      pos = 0;
      ReadInteger(pos, line);
      m_Layers[j].qsk = ReadNumber(pos, line);
      m_Layers[j].qpk = ReadNumber(pos, line);
    }
  }
  file.Close();
  for (int j = 0; j < nl; ++j) {
    double mean[5] = {};
    for (int k = 0; k < 5; ++k) {
      double sum = 0.0;
      int n = 0;
      for (int i = 0; i < m_nBoreholes; ++i) {
        const double v = props[static_cast<std::size_t>(i) * nl + j][k];
        // Only positive values count, which leaves out zeros and the -1 of a missing number.
        // Values of 18, 0 and 20 give a mean of 19, and no positive value gives 0.
        if (v > 0.0) {
          sum += v;
          ++n;
        }
      }
      mean[k] = n > 0 ? sum / n : 0.0;
    }
    m_Layers[j].property1 = mean[0];
    m_Layers[j].gamma = mean[1];
    m_Layers[j].state = mean[2];
    m_Layers[j].property4 = mean[3];
    m_Layers[j].property5 = mean[4];
  }
  return true;
}

// One layer with a value between 0.01 and 100 causes all layers to be multiplied, so their ratios
// stay the same. Returning at once keeps it to a single scaling per call.
void qzReadMesh::ScaleFirstLayerProperty() {
  for (int j = 0; j < m_nLayers; ++j)
    if (m_Layers[j].property1 > 0.01 && m_Layers[j].property1 < 100.0) {
      for (int k = 0; k < m_nLayers; ++k) m_Layers[k].property1 *= 1000.0;
      return;
    }
}

void qzReadMesh::ExtendBottomLayers() {
  if (m_nLayers < 1) return;
  for (int i = 0; i < m_nBoreholes; ++i) {
    // Climbs from the last layer past those thinner than 0.1, so the lowest layer of real
    // thickness is the one deepened. Levels of 0, -5 and -5 change to 0, -1005 and -5. A second
    // call would lower it again.
    int j = m_nLayers - 1;
    while (j > 0 && std::fabs(m_BoreholeLevels[i][j] - m_BoreholeLevels[i][j - 1]) < 0.1) --j;
    m_BoreholeLevels[i][j] -= 1000.0;
  }
}

// The caller's array must hold one entry more than there are layers, and up to 49 in library mode.
// Entry 0 is the ground surface and entry k the bottom of the k-th layer.
void qzReadMesh::GetSoilColumn(double x, double y, double* levels, double& water) {
  if (m_dUseZivLibrary >= 0.001) {
    int n = 0, aux[50] = {}, kinds[50] = {};
    double surface[50] = {}, qsk[50] = {}, qpk[50] = {}, p1[50] = {}, gamma[50] = {}, state[50] = {}, p4[50] = {},
           p5[50] = {};
    water = 0.0;
    ZivSoilSurfaceLevels(x, y, n, surface, aux, kinds, qsk, qpk, p1, gamma, state, p4, p5, water);
    // The library's arrays are used from index 1, so at most 49 levels fit in 50 elements.
    n = std::clamp(n, 0, 49);
    for (int k = 0; k < n; ++k) levels[k] = surface[k + 1] / 1000.0;
    // Levels bound layers, so 4 levels make 3 layers, and fewer than 2 make none.
    m_nLayers = n < 2 ? 0 : n - 1;
    for (int e = 0; e < m_nLayers; ++e) {
      SoilLayerRecord& r = m_Layers[e];
      r.kind = kinds[e + 1];
      r.qsk = qsk[e + 1];
      r.qpk = qpk[e + 1];
      r.property1 = p1[e + 1];
      r.gamma = gamma[e + 1];
      r.state = state[e + 1];
      r.property4 = p4[e + 1];
      r.property5 = p5[e + 1];
    }
    return;
  }
  // Zeros are the answer when there are no boreholes.
  water = 0.0;
  for (int k = 0; k <= m_nLayers; ++k) levels[k] = 0.0;
  if (m_nBoreholes <= 0) return;
  // Twice the signed area, positive when the corners run counterclockwise. The inside test relies
  // on that order, so a clockwise triangle is passed over.
  auto area = [](double xa, double ya, double xb, double yb, double xc, double yc) {
    return (yb - yc) * xa + (yc - ya) * xb + (ya - yb) * xc;
  };
  for (int t = 0; t < m_nTriangles; ++t) {
    const BoreholeRecord& p1 = m_Boreholes[m_Triangles[t][0] - 1];
    const BoreholeRecord& p2 = m_Boreholes[m_Triangles[t][1] - 1];
    const BoreholeRecord& p3 = m_Boreholes[m_Triangles[t][2] - 1];
    const double a1 = area(x, y, p2.x, p2.y, p3.x, p3.y);
    const double a2 = area(p1.x, p1.y, x, y, p3.x, p3.y);
    const double a3 = area(p1.x, p1.y, p2.x, p2.y, x, y);
    // Zero is allowed, so a point on an edge or corner counts as inside, and the first triangle
    // that holds it is used.
    if (a1 < 0.0 || a2 < 0.0 || a3 < 0.0) continue;
    const double T = area(p1.x, p1.y, p2.x, p2.y, p3.x, p3.y);
    if (T <= 0.0) continue;  // degenerate: the point is on it only when all areas are 0
    const auto& l1 = m_BoreholeLevels[m_Triangles[t][0] - 1];
    const auto& l2 = m_BoreholeLevels[m_Triangles[t][1] - 1];
    const auto& l3 = m_BoreholeLevels[m_Triangles[t][2] - 1];
    // The three part areas add up to T, so the weights sum to 1. At the first corner a1 equals T
    // and the result is exactly v1.
    auto mix = [&](double v1, double v2, double v3) { return (a1 * v1 + a2 * v2 + a3 * v3) / T; };
    water = mix(p1.water, p2.water, p3.water);
    levels[0] = mix(p1.top, p2.top, p3.top);
    for (int k = 0; k < m_nLayers; ++k) levels[k + 1] = mix(l1[k], l2[k], l3[k]);
    return;
  }
  // Outside every triangle the nearest borehole's column is taken as it is, without interpolation.
  // On equal distances the earlier borehole wins.
  int nearest = 0;
  double best = 0.0;
  for (int i = 0; i < m_nBoreholes; ++i) {
    const double d = std::hypot(m_Boreholes[i].x - x, m_Boreholes[i].y - y);
    if (i == 0 || d < best) {
      best = d;
      nearest = i;
    }
  }
  water = m_Boreholes[nearest].water;
  levels[0] = m_Boreholes[nearest].top;
  for (int k = 0; k < m_nLayers; ++k) levels[k + 1] = m_BoreholeLevels[nearest][k];
}

void qzReadMesh::GetHorizontalCoefRange(int layer, int pileFlag, double& low, double& high) const {
  // JGJ 94-2008 Table 5.7.5: precast; cast-in-place.
  static const double kPrecast[6][2] = {{2, 4.5}, {4.5, 6}, {6, 10}, {10, 22}, {22, 22}, {20, 20}};
  static const double kCast[6][2] = {{2.5, 6}, {6, 14}, {14, 35}, {35, 100}, {100, 300}, {20, 20}};
  const int k = m_Layers[layer].kind;
  const double v = m_Layers[layer].state;
  // The row number is 1-based, and row 6 stays for kinds that no test below matches. The order of
  // the tests matters: kinds 1 and 71 must be handled before the general test up to 71. For kind 4
  // with state 0.8, row 2 gives 4.5 to 6 for pileFlag 1 and 6 to 14 for any other flag.
  int r = 6;
  if (k == 2 || k == 3) r = 1;
  else if (k == 4) r = v > 0.75 ? 2 : 3;
  else if (k == 6) r = v > 0.9 ? 2 : 3;
  else if (k == 71) r = v <= 15 ? 2 : v <= 20 ? 3 : 4;
  else if (k == 72) r = v <= 15 ? 2 : v <= 20 ? 6 : 5;
  else if (k == 1) r = v <= 1.001 ? 2 : v <= 20 ? 3 : 4;
  else if (k <= 71) r = v <= 20 ? 3 : 4;
  else if (k >= 73 && k <= 79) r = v > 20 ? 5 : 6;
  const double(*table)[2] = pileFlag == 1 ? kPrecast : kCast;
  low = table[r - 1][0];
  high = table[r - 1][1];
}

void qzReadMesh::FindHorizontalLayerRange(const double* levels, double topLevel, double lowLevel, int pileFlag,
                                          double width, int& topLayer, int& firstLayer, double& startLevel,
                                          int& lastLayer, int& lowLayer) const {
  (void)pileFlag;
  // Levels must fall from entry 0 to entry n. The layer containing a level is the one above the
  // first boundary lying below it: for levels 0, -3, -8 a top at -4 gives layer 1. A top above the
  // surface gives -1, one below every boundary gives n.
  const int n = m_nLayers;
  topLayer = n;
  for (int k = 0; k <= n; ++k)
    if (topLevel > levels[k]) {
      topLayer = k - 1;
      break;
    }
  // The depth 2(d + 1) within which JGJ 94-2008 looks at the soil beside the pile: a width of 0.6
  // gives 3.2. With levels 0, -3, -8 and a start at 0, layer 0 ends within it and layer 1 is the
  // last.
  const double H = 2.0 * (width + 1.0);
  if (topLevel > levels[0] - 0.001) {
    firstLayer = 0;
    startLevel = levels[0];
    lastLayer = n;
    for (int e = 0; e < n; ++e)
      if (levels[0] - levels[e + 1] > H) {
        lastLayer = e;
        break;
      }
  } else if (topLayer < n) {
    firstLayer = topLayer;
    startLevel = topLevel;
    lastLayer = n;
    for (int e = std::max(topLayer, 0); e < n; ++e)
      if (topLevel - levels[e + 1] > H) {
        lastLayer = e;
        break;
      }
  } else {
    // Here the top lies below all layers, and firstLayer and startLevel keep whatever the caller
    // put in them.
    lastLayer = n;
  }
  lowLayer = n;
  for (int k = 1; k <= n; ++k)
    if (lowLevel > levels[k]) {
      lowLayer = k - 1;
      break;
    }
  // The range never goes deeper than the layer that contains lowLevel.
  lastLayer = std::min(lastLayer, lowLayer);
}

void qzReadMesh::InterpolateTable(int n, const double* xs, const double* ys, double x, double& out, int rowLength,
                                  int row) {
  if (n <= 0) return;
  // Rows are numbered from 1 and lie one after another, so row 3 with a length of 5 starts at
  // index 10.
  const double* y = ys + static_cast<std::ptrdiff_t>(row - 1) * rowLength;
  if (n == 1) {
    out = y[0];
    return;
  }
  // The direction is judged from the two ends alone, so xs must run steadily one way. Outside the
  // table the end value is held, not extrapolated, and 0.001 absorbs rounding.
  const bool descending = xs[0] > xs[n - 1];
  if (descending) {
    if (x > xs[0] - 0.001) return void(out = y[0]);
    if (x < xs[n - 1] + 0.001) return void(out = y[n - 1]);
  } else {
    if (x < xs[0] + 0.001) return void(out = y[0]);
    if (x > xs[n - 1] - 0.001) return void(out = y[n - 1]);
  }
  for (int i = 1; i < n; ++i)
    if (descending ? x > xs[i] - 0.001 : x < xs[i] + 0.001) {
      // Linear between neighbours: with x values 10 and 20 and y values 1 and 3, an x of 15 gives
      // 2.
      out = y[i - 1] + (y[i] - y[i - 1]) * (x - xs[i - 1]) / (xs[i] - xs[i - 1]);
      return;
    }
  out = y[n - 1];
}

void qzReadMesh::GetConcreteStrengths(const double& fcu, double& fc, double& ft, double& fck, double& ftk,
                                      double& Ec) {
  // GB 50010-2010 4.1.3 commentary: fck = 0.88·αc1·αc2·fcu,k; ftk = 0.88·0.395·fcu^0.55·(1 − 1.645δ)^0.45·αc2.
  const double a1 = std::clamp(0.76 + 0.06 * (fcu - 50.0) / 30.0, 0.76, 0.82);
  const double a2 = std::clamp(1.0 - 0.13 * (fcu - 40.0) / 40.0, 0.87, 1.0);
  // In N/mm². For fcu = 30 the clamps give a1 = 0.76 and a2 = 1, so fck is about 20.06 and fc
  // about 14.33.
  fck = 0.88 * a1 * a2 * fcu;
  fc = fck / 1.4;
  static const double kDelta[11] = {0.24, 0.21, 0.18, 0.16, 0.14, 0.13, 0.12, 0.12, 0.11, 0.11, 0.10};
  // Steps of 5 starting at 10, with the ends held: 30 takes entry 4 (0.14), 33 truncates to the
  // same entry, and 60 and above take the last.
  const int i = std::clamp(static_cast<int>(fcu / 5.0) - 2, 0, 10);
  const double delta = std::clamp(kDelta[i], 0.10, 0.24);
  ftk = 0.3476 * std::pow(fcu, 0.55) * std::pow(1.0 - 1.645 * delta, 0.45) * a2;
  ft = ftk / 1.4;
  Ec = 100000.0 / (2.2 + 34.7 / fcu);
}

// The output arguments come in a different order from GetConcreteStrengths, and all are doubles,
// so a mix-up would compile.
void qzReadMesh::GetConcreteStrengthsKPa(double fcu, double& Ec, double& fck, double& fc, double& ftk, double& ft) {
  GetConcreteStrengths(fcu, fc, ft, fck, ftk, Ec);
  // Ec takes a factor of a million and ends in N/m², while the strengths take a thousand and end
  // in kN/m².
  Ec *= 1.0e6;
  fck *= 1000.0;
  fc *= 1000.0;
  ftk *= 1000.0;
  ft *= 1000.0;
}

// Accepts either a short class number or the grade itself. An unknown code leaves the outputs
// unchanged, so the caller must set them beforehand.
void qzReadMesh::GetRebarStrengths(int code, double& fy, double& fyc, double& Es) {
  switch (code) {
    case 1: case 235: fy = 210; fyc = 210; Es = 210000; break;
    case 2: case 300: fy = 270; fyc = 270; Es = 210000; break;
    case 3: case 335: fy = 300; fyc = 300; Es = 200000; break;
    case 4: case 400: fy = 360; fyc = 360; Es = 200000; break;
    case 5: case 500: fy = 435; fyc = 410; Es = 200000; break;
    case 6: fy = 500; fyc = 400; Es = 200000; break;
    default: break;
  }
}

// With b = 120 and c = 60, S starts at 240. A width of 200 gives (240 - 200) / 2 = 20, and a width
// of 400 gives b at once. For 500 the loop takes 60 (S = 360), then 120 (S = 600), and ends with
// 120.
void qzReadMesh::GetStripStepWidth(double width, double b, double c, double& out) {
  double S = 4.0 * c;
  if (S > width) {
    out = (S - width) / 2.0;
    return;
  }
  double e = b;
  out = e;
  bool nextC = true;
  // Each step widens both sides; a step of no width would never end.
  while (width + 0.001 > S + 2.0 * e && (b > 0.0 || c > 0.0)) {
    e = nextC ? c : b;
    nextC = !nextC;
    out = e;
    S += 2.0 * e;
  }
}

double qzReadMesh::ReadNumber(int& pos, const CString& line) {
  std::wstring token;
  // The -1 for a line with no number left cannot be told from a real -1, so callers that care must
  // probe first, as the header's base does.
  if (!ScanToken(pos, line, true, token)) return -1.0;
  return std::wcstod(token.c_str(), nullptr);
}

int qzReadMesh::ReadInteger(int& pos, const CString& line) {
  std::wstring token;
  if (!ScanToken(pos, line, false, token)) return -1;
  const long long v = std::wcstoll(token.c_str(), nullptr, 10);
  // Values too large for an int are held at its limits instead of wrapping, so a huge count still
  // fails the range checks.
  return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX));
}
