#include "readers/GeologyFileCheck.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <cwchar>
#include <cwctype>
#include <string>

#include "classlib/CFile.h"
#include "winapi/PathMap.h"

namespace {

constexpr double kMaxSoilModulus = 2.0e5;
constexpr double kLevelTolerance = 0.01;  // m: a layer thinner than this counts as absent
constexpr std::uintmax_t kMaxGeologyBytes = std::uintmax_t{64} << 20;

bool IsSeparator(wchar_t c) { return c == L' ' || c == L'\t' || c == L',' || c == L'\r' || c == L'\n' || c == L';'; }

// The numbers of one line in order; a word that is not a number ends them.
class LineNumbers {
 public:
  explicit LineNumbers(const CString& line) : m_text(line.GetString()) {}
  // False when no number is left or the next word is not one.
  bool Real(double& value) {
    while (m_pos < m_text.size() && IsSeparator(m_text[m_pos])) ++m_pos;
    if (m_pos >= m_text.size()) return false;
    std::size_t end = m_pos;
    while (end < m_text.size() && !IsSeparator(m_text[end])) ++end;
    const std::wstring word = m_text.substr(m_pos, end - m_pos);
    wchar_t* stop = nullptr;
    value = std::wcstod(word.c_str(), &stop);
    if (stop != word.c_str() + word.size() || !std::isfinite(value)) return false;
    m_pos = end;
    return true;
  }
  bool Int(int& value) {
    double v = 0.0;
    if (!Real(v)) return false;
    v = std::trunc(v);
    if (!(v >= -2147483648.0 && v <= 2147483647.0)) return false;
    value = static_cast<int>(v);
    return true;
  }
  bool Reals(long long n) {
    double v = 0.0;
    for (long long k = 0; k < n; ++k)
      if (!Real(v)) return false;
    return true;
  }

 private:
  std::wstring m_text;
  std::size_t m_pos = 0;
};

class Checker {
 public:
  Checker(CStdioFile& file, GeologyFileFault* fault) : m_file(file), m_fault(fault) {}

  // The next line; false (the fault set) when the file has ended.
  bool Next(CString& line, const wchar_t* zh, const wchar_t* en) {
    line.Empty();
    if (!m_ended && m_file.ReadString(line)) {
      ++m_line;
      return true;
    }
    m_ended = true;
    CString z, e;
    z.Format(L"文件已结束，缺少%s", zh);
    e.Format(L"the file ends where %s should be", en);
    return Fail(m_line + 1, z, e);
  }
  // The next line when there is one (an optional block's header).
  bool Peek(CString& line) {
    line.Empty();
    if (m_ended || !m_file.ReadString(line)) return m_ended = true, false;
    ++m_line;
    return true;
  }
  bool Bad(const wchar_t* zh, const wchar_t* en) { return Fail(m_line, zh, en); }
  int Line() const { return m_line; }
  bool Fail(int line, const CString& zh, const CString& en) {
    if (m_fault != nullptr) {
      m_fault->line = line;
      m_fault->reasonZh = zh;
      m_fault->reasonEn = en;
    }
    return false;
  }

 private:
  CStdioFile& m_file;
  GeologyFileFault* m_fault;
  int m_line = 0;
  bool m_ended = false;
};

bool CheckText(Checker& in, bool moduli) {
  CString line;
  if (!in.Next(line, L"首行（钻孔、三角形和土层数）", L"the header line (boreholes, triangles, soil types)")) return false;
  LineNumbers header(line);
  int holes = 0, triangles = 0, types = 0;
  if (!header.Int(holes) || !header.Int(triangles) || !header.Int(types))
    return in.Bad(L"钻孔、三角形或土层数不是整数", L"the borehole, triangle or soil-type count is not an integer");
  if (holes < 0 || triangles < 0 || types < 0)
    return in.Bad(L"钻孔、三角形或土层数为负", L"a borehole, triangle or soil-type count is negative");
  if (!header.Reals(4))
    return in.Bad(L"缺少基准标高、两个参数或曲线标志", L"the reference elevation, two values or the curve flag are missing");
  for (int t = 0; t < triangles; ++t) {
    if (!in.Next(line, L"三角形", L"a triangle")) return false;
    LineNumbers n(line);
    int number = 0, a = 0, b = 0, c = 0;
    if (!n.Int(number) || !n.Int(a) || !n.Int(b) || !n.Int(c))
      return in.Bad(L"三角形不是序号和三个钻孔号", L"the triangle is not a number and three borehole numbers");
    for (int hole : {a, b, c})
      if (hole < 1 || hole > holes) return in.Bad(L"三角形钻孔号超出范围", L"a borehole number of the triangle is out of range");
  }
  for (int s = 0; s < types; s += 16) {
    if (!in.Next(line, L"土层类别", L"the soil types")) return false;
    LineNumbers n(line);
    int code = 0;
    for (int k = s; k < types && k < s + 16; ++k)
      if (!n.Int(code)) return in.Bad(L"土层类别不全或不是整数", L"a soil type is missing or not an integer");
  }
  for (int b = 0; b < holes; ++b) {
    if (!in.Next(line, L"钻孔", L"a borehole")) return false;
    double hole[5] = {};
    LineNumbers holeNumbers(line);
    for (double& x : hole)
      if (!holeNumbers.Real(x))
        return in.Bad(L"钻孔缺少序号、坐标、孔口标高或水位", L"the borehole lacks its number, position, top or water level");
    double top = hole[3];  // each layer starts at the bottom of the one above, the first at the borehole's top
    for (int s = 0; s < types; ++s) {
      if (!in.Next(line, L"钻孔土层", L"a layer of a borehole")) return false;
      LineNumbers n(line);
      double v[7] = {};
      for (double& x : v)
        if (!n.Real(x)) return in.Bad(L"钻孔土层不是七个数", L"the borehole layer does not hold seven numbers");
      // Number, bottom, Es (MPa), γ, state, φ, c: no soil or rock has a modulus of zero or less,
      // nor one above steel's.
      if (moduli && !(v[2] > 0.0 && v[2] <= kMaxSoilModulus)) {
        CString zh, en;
        zh.Format(L"第%d个钻孔第%d层的压缩模量Es=%g MPa不可能（应大于0且不大于%g MPa）", b + 1, s + 1, v[2], kMaxSoilModulus);
        en.Format(L"borehole %d, layer %d: a modulus Es of %g MPa is impossible (above 0 and at most %g MPa)", b + 1, s + 1,
                  v[2], kMaxSoilModulus);
        return in.Fail(in.Line(), zh, en);
      }
      // A bottom above the layer's top is no layer: the soil above would be taken to run on below it.
      if (moduli && v[1] > top + kLevelTolerance) {
        CString zh, en;
        zh.Format(L"第%d个钻孔第%d层的层底标高%g m高于其层顶%g m（层底应逐层向下）", b + 1, s + 1, v[1], top);
        en.Format(L"borehole %d, layer %d: its bottom level %g m lies above its top %g m (each bottom lies below the one above)",
                  b + 1, s + 1, v[1], top);
        return in.Fail(in.Line(), zh, en);
      }
      top = v[1];
    }
  }
  // Optional blocks, each tested on the next line whether or not it matches.
  if (!in.Peek(line)) return true;
  if (line.Find(L"Fs,Fp") >= 0) {
    for (int s = 0; s < types; ++s) {
      if (!in.Next(line, L"Fs,Fp土层", L"a line of the \"Fs,Fp\" block")) return false;
      if (!LineNumbers(line).Reals(9)) return in.Bad(L"Fs,Fp数据不是九个数", L"the \"Fs,Fp\" line does not hold nine numbers");
    }
  }
  if (!in.Peek(line)) return true;
  if (line.Find(L"e-p") >= 0) {
    for (int s = 0; s < types; ++s) {
      if (!in.Next(line, L"e-p土层", L"a line of the \"e-p\" block")) return false;
      if (!LineNumbers(line).Reals(2)) return in.Bad(L"e-p数据不是两个数", L"the \"e-p\" line does not hold two numbers");
    }
  }
  if (!in.Peek(line)) return true;
  if (line.Find(L"e-log") >= 0) {
    for (int s = 0; s < types; ++s) {
      if (!in.Next(line, L"e-log曲线", L"an \"e-log\" curve")) return false;
      LineNumbers n(line);
      int points = 0;
      if (!n.Int(points) || points < 0) return in.Bad(L"e-log曲线点数不是整数", L"the \"e-log\" point count is not an integer");
      if (!n.Reals(2LL * points))  // a count near INT_MAX is no overflow
        return in.Bad(L"e-log曲线点少于其点数", L"the \"e-log\" curve holds fewer points than its count");
    }
  }
  return true;
}

// The layered-surface form: after its first line, "WATER level", "SURFACE kind" and seven values,
// and the points "x y z" of the surface above them; "#" begins a comment. At least one surface, each
// with a point: a file of none would be read as no soil at all.
bool CheckSurfaceText(Checker& in) {
  CString line;
  in.Peek(line);  // the "Y" line
  int surfaces = 0, points = 0, surfaceLine = 0;
  while (in.Peek(line)) {
    const int hash = line.Find(L'#');
    if (hash >= 0) line = line.Left(hash);
    CString word = line;
    word.Trim();
    if (word.IsEmpty()) continue;
    const int space = word.FindOneOf(L" \t,;");
    CString key = space >= 0 ? word.Left(space) : word;
    key.MakeUpper();
    if (key == L"WATER") {
      double level = 0.0;
      if (!LineNumbers(word.Mid(key.GetLength())).Real(level)) return in.Bad(L"水位不是数", L"the water level is not a number");
    } else if (key == L"SURFACE") {
      if (surfaces > 0 && points == 0) return in.Fail(surfaceLine, L"层面没有点", L"the surface has no points");
      LineNumbers n(word.Mid(key.GetLength()));
      int kind = 0;
      if (!n.Int(kind) || !n.Reals(7))
        return in.Bad(L"层面缺少土层类别或七个数", L"the surface lacks its soil type or its seven values");
      ++surfaces;
      points = 0;
      surfaceLine = in.Line();
    } else {
      if (surfaces == 0) return in.Bad(L"第一个层面（SURFACE）之前有数据", L"data before the first surface (SURFACE)");
      if (!LineNumbers(word).Reals(3)) return in.Bad(L"层面点不是三个数（x y z）", L"the surface point is not three numbers (x y z)");
      ++points;
    }
  }
  if (surfaces == 0) return in.Fail(1, L"层面文件没有层面（SURFACE）", L"the layered-surface file holds no surface (SURFACE)");
  if (points == 0) return in.Fail(surfaceLine, L"层面没有点", L"the surface has no points");
  return true;
}

}  // namespace

CString GeologyFileFault::Message(const CString& path, bool english) const {
  CString text;
  if (english) {
    if (line > 0)
      text.Format(L"Geological data file %s, line %d: %s; not read", path.GetString(), line, reasonEn.GetString());
    else
      text.Format(L"Geological data file %s: %s; not read", path.GetString(), reasonEn.GetString());
  } else if (line > 0) {
    text.Format(L"地质资料文件%s第%d行：%s，未读取", path.GetString(), line, reasonZh.GetString());
  } else {
    text.Format(L"地质资料文件%s%s，未读取", path.GetString(), reasonZh.GetString());
  }
  return text;
}

bool CheckGeologyFileReadsWhole(const CString& path, GeologyFileFault* fault, bool moduli) {
  CStdioFile file;
  auto unopened = [fault] {
    if (fault != nullptr) {
      fault->line = 0;
      fault->reasonZh = L"无法打开";
      fault->reasonEn = L"it cannot be opened";
    }
    return false;
  };
  // A device or a pipe would be read without end or wait for ever; no geology file is that large.
  std::error_code ec;
  const std::filesystem::path native = ToNativePath(path.GetString());
  const bool regular = std::filesystem::is_regular_file(native, ec);
  if (std::filesystem::exists(native, ec) && (!regular || std::filesystem::file_size(native, ec) > kMaxGeologyBytes)) {
    if (fault != nullptr) {
      fault->line = 0;
      fault->reasonZh = regular ? L"大于64 MB" : L"不是普通文件";
      fault->reasonEn = regular ? L"is larger than 64 MB" : L"is not a regular file";
    }
    return false;
  }
  if (!file.Open(path.GetString(), CFile::modeRead | CFile::typeText)) return unopened();
  CString first;
  const bool any = file.ReadString(first) != FALSE;
  first.TrimLeft();
  file.Close();
  const bool surfaces = any && !first.IsEmpty() && std::towupper(first[0]) == L'Y';
  if (!file.Open(path.GetString(), CFile::modeRead | CFile::typeText)) return unopened();
  Checker in(file, fault);
  const bool ok = surfaces ? CheckSurfaceText(in) : CheckText(in, moduli);
  file.Close();
  return ok;
}
