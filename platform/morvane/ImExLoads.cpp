/*
 * Writes the load records of nodes and grid lines to a file, or reads them back, as
 * blank-separated text or as CSV depending on the path's extension. ImEx_InitData replaces the
 * whole state, then writes the header or loads all lines and checks it. ImEx_Node and ImEx_Grid
 * then append one section each, or consume one each by moving a shared line position forward,
 * which is why nodes must be read before grid lines. ImEx_ReleaseData closes an export, reports
 * late write errors and ends the session.
 */
#include "morvane/ImExLoads.h"

#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Contains a blank, so the text header "MORVANE LOADS 1" splits into three fields while the CSV
// header keeps it as one.
constexpr const char* kMagic = "MORVANE LOADS";
constexpr int kVersion = 1;

// One parsed entry. Entries are collected here first, so that the caller's arrays stay unchanged
// unless the whole section is good. For nodes p2 keeps its default.
struct Entry {
  int number = 0;
  zorPoint3D p1, p2;
  ImExLoadRecord record;
};

// Decides by the text after the last dot, ignoring case: "A.XLSX" is CSV, while a path without a
// dot is text.
bool IsCsvPath(const std::wstring& path) {
  const std::size_t dot = path.rfind(L'.');
  if (dot == std::wstring::npos) return false;
  std::wstring ext = path.substr(dot + 1);
  for (wchar_t& c : ext) c = static_cast<wchar_t>(std::towlower(c));
  return ext == L"xls" || ext == L"xlsx" || ext == L"csv";
}

// Seventeen significant digits bring a double back exactly: 0.1 is written as 0.10000000000000001
// and reads as the same value.
std::string Num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The whole string must be a number, so "1.5x" fails. strtod also accepts "nan" and "inf", which
// the finite test refuses.
bool ParseDouble(const std::string& s, double& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  v = std::strtod(s.c_str(), &end);
  return end != nullptr && *end == '\0' && errno == 0 && std::isfinite(v);
}

// Both bounds are inclusive, and equal bounds demand one exact value. v is left alone on failure.
bool ParseInt(const std::string& s, long long lo, long long hi, int& v) {
  if (s.empty()) return false;
  errno = 0;
  char* end = nullptr;
  const long long x = std::strtoll(s.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || errno != 0 || x < lo || x > hi) return false;
  v = static_cast<int>(x);
  return true;
}

// Runs of blanks count as one separator, so no empty field can arise. A name with blanks would
// fall apart here, which is why the text format gives it a line of its own.
std::vector<std::string> SplitBlanks(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// RFC 4180 fields of one line (no line breaks inside fields).
bool SplitCsv(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      // A doubled quote inside a quoted field stands for one quote; the second is skipped so that
      // it does not close the field.
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        field += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        field += c;
      }
    } else if (c == '"' && field.empty() && !wasQuoted) {
      // A quote opens a quoted field only as its first character; further on, as in 5" pipe, it is
      // plain text.
      quoted = wasQuoted = true;
    } else if (c == ',') {
      out.push_back(field);
      field.clear();
      wasQuoted = false;
    } else {
      field += c;
    }
  }
  if (quoted) return false;
  // No comma follows the last field, so it is added here; an empty line therefore gives one empty
  // field.
  out.push_back(field);
  return true;
}

// Quotes only where a separator, quote or line break demands it: a"b becomes "a""b", the form
// SplitCsv undoes.
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string Utf8(const CString& s) { return WideToUtf8(s.GetString()); }

}  // namespace

struct ImExLoads::Impl {
  // 1 exports, 0 imports and -1 means no session, in which case ImEx_Node and ImEx_Grid refuse to
  // work.
  int mode = -1;
  bool csv = false;
  std::ofstream out;
  // Once set it stays set for the session: later sections are refused and the release of the
  // export reports failure.
  bool writeFailed = false;
  // Import: the file's lines and the parse position.
  std::vector<std::string> lines;
  // Index of the next unread line, and so also the 1-based number of the line read last, which the
  // error messages use.
  std::size_t pos = 0;
  bool headerOk = false;
  // nodeDone allows a single attempt at the node section; nodeOk opens the grid section and is
  // cleared when that is read.
  bool nodeDone = false, nodeOk = false;

  // Skips empty lines and lines starting with '#', and drops the CR that binary reading leaves on
  // files with Windows line ends. False means the lines are used up.
  bool NextLine(std::string& line) {
    while (pos < lines.size()) {
      line = lines[pos++];
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      return true;
    }
    return false;
  }

  // ---- writing ----
  void WriteEntries(const char* section, const char* tag, bool twoPoints, const zorPoint3D* p1, const zorPoint3D* p2,
                    const ImExLoadRecord* records, const int* numbers, int count, ImExLoads& owner) {
    if (csv)
      out << section << "," << count << "\n";
    else
      out << section << " " << count << "\n";
    for (int i = 0; i < count; ++i) {
      const ImExLoadRecord& r = records[i];
      // p2 is null for nodes, so it may be indexed only when there are two points.
      const zorPoint3D a = p1[i], b = twoPoints ? p2[i] : zorPoint3D();
      if (csv) {
        for (int c = 0; c < ImExLoadRecord::kComponents; ++c) {
          out << tag << "," << numbers[i] << "," << Num(a.x) << "," << Num(a.y) << "," << Num(a.z) << ",";
          if (twoPoints)
            out << Num(b.x) << "," << Num(b.y) << "," << Num(b.z);
          else
            out << ",,";
          out << "," << r.lCustom << "," << CsvField(Utf8(r.strName)) << "," << c;
          for (double v : r.dValues[c]) out << "," << Num(v);
          out << "\n";
        }
      } else {
        out << tag << " " << numbers[i] << " " << Num(a.x) << " " << Num(a.y) << " " << Num(a.z);
        if (twoPoints) out << " " << Num(b.x) << " " << Num(b.y) << " " << Num(b.z);
        out << " " << r.lCustom << "\n";
        std::string name = Utf8(r.strName);
        // The reader takes exactly one line for the name, so line breaks inside it become blanks.
        for (char& ch : name)
          if (ch == '\r' || ch == '\n') ch = ' ';
        out << "NAME " << name << "\n";
        for (int c = 0; c < ImExLoadRecord::kComponents; ++c) {
          out << "V" << c;
          for (double v : r.dValues[c]) out << " " << Num(v);
          out << "\n";
        }
      }
      owner.ImEx_Progress();
    }
    // Stream errors persist, so one test after the loop covers every write before it. Data still
    // in the buffer can fail later, at the close.
    if (!out) writeFailed = true;
  }

  // ---- reading ----
  // One section: "NODES n" / "GRIDS n" and its entries; false with a reason on any damage.
  bool ReadSection(const char* section, const char* tag, bool twoPoints, std::vector<Entry>& entries, CString& error,
                   ImExLoads& owner) {
    entries.clear();
    std::string line;
    const std::string where = std::string(section == std::string("NODES") ? "node" : "grid-line");
    auto fail = [&](const std::string& why) {
      error = Utf8ToWide("load file, " + where + " part, line " + std::to_string(pos) + ": " + why).c_str();
      return false;
    };
    if (!NextLine(line)) return fail("the part is missing");
    std::vector<std::string> f;
    if (csv) {
      if (!SplitCsv(line, f)) return fail("unclosed quote");
    } else {
      f = SplitBlanks(line);
    }
    int count = 0;
    if (f.size() != 2 || f[0] != section || !ParseInt(f[1], 0, 1LL << 31, count)) return fail("\"" + std::string(section) + " count\" expected");
    // The caller's arrays have room for kCapacity entries, so a larger count is refused before any
    // entry is read.
    if (count > kCapacity) return fail(std::to_string(count) + " entries, more than " + std::to_string(kCapacity));
    const std::size_t pointFields = twoPoints ? 6 : 3;
    for (int i = 0; i < count; ++i) {
      Entry e;
      if (csv) {
        for (int c = 0; c < ImExLoadRecord::kComponents; ++c) {
          if (!NextLine(line)) return fail("the file ends inside the part");
          if (!SplitCsv(line, f)) return fail("unclosed quote");
          // Eleven leading columns and 68 load cases make 79 fields; a shorter or longer row is
          // refused before any field is indexed.
          if (f.size() != 11 + ImExLoadRecord::kCases || f[0] != tag) return fail("an entry row expected");
          int number = 0, custom = 0, comp = -1;
          double xyz[6] = {};
          for (std::size_t k = 0; k < pointFields; ++k)
            if (!ParseDouble(f[2 + k], xyz[k])) return fail("a coordinate expected");
          if (!twoPoints && (!f[5].empty() || !f[6].empty() || !f[7].empty())) return fail("a node row has end points");
          // Passing c as both bounds makes the component column follow the row order 0 to 4, so a
          // missing or swapped row is noticed.
          if (!ParseInt(f[1], -(1LL << 31), (1LL << 31) - 1, number) || !ParseInt(f[8], -(1LL << 31), (1LL << 31) - 1, custom) ||
              !ParseInt(f[10], c, c, comp))
            return fail("number, flag or component out of order");
          // The first of the five rows supplies points, flag and name. In the later rows these
          // columns are not compared; just the number must agree.
          if (c == 0) {
            e.number = number;
            e.p1 = zorPoint3D(xyz[0], xyz[1], xyz[2]);
            if (twoPoints) e.p2 = zorPoint3D(xyz[3], xyz[4], xyz[5]);
            e.record.lCustom = custom;
            e.record.strName = Utf8ToWide(f[9]).c_str();
          } else if (number != e.number) {
            return fail("the five rows of an entry name different numbers");
          }
          for (int k = 0; k < ImExLoadRecord::kCases; ++k)
            if (!ParseDouble(f[11 + k], e.record.dValues[c][k])) return fail("a load value expected");
        }
      } else {
        if (!NextLine(line)) return fail("the file ends inside the part");
        f = SplitBlanks(line);
        // Tag, number and flag plus the coordinates: 6 fields for a node, 9 for a grid line.
        if (f.size() != 3 + pointFields || f[0] != tag) return fail("\"" + std::string(tag) + "\" entry expected");
        double xyz[6] = {};
        for (std::size_t k = 0; k < pointFields; ++k)
          if (!ParseDouble(f[2 + k], xyz[k])) return fail("a coordinate expected");
        if (!ParseInt(f[1], -(1LL << 31), (1LL << 31) - 1, e.number) ||
            !ParseInt(f.back(), -(1LL << 31), (1LL << 31) - 1, e.record.lCustom))
          return fail("number or flag expected");
        e.p1 = zorPoint3D(xyz[0], xyz[1], xyz[2]);
        if (twoPoints) e.p2 = zorPoint3D(xyz[3], xyz[4], xyz[5]);
        // Taken directly instead of through NextLine: the name must stand right after its entry,
        // with no blank or '#' line between.
        if (pos >= lines.size()) return fail("the file ends inside the part");
        std::string name = lines[pos++];
        if (!name.empty() && name.back() == '\r') name.pop_back();
        // "NAME" alone is an empty name, while a longer word such as "NAMES" is refused. What
        // follows the single blank is kept as it stands, inner blanks included.
        if (name.rfind("NAME", 0) != 0 || (name.size() > 4 && name[4] != ' ')) return fail("\"NAME\" expected");
        e.record.strName = Utf8ToWide(name.size() > 5 ? name.substr(5) : std::string()).c_str();
        for (int c = 0; c < ImExLoadRecord::kComponents; ++c) {
          if (!NextLine(line)) return fail("the file ends inside the part");
          f = SplitBlanks(line);
          if (f.size() != 1 + ImExLoadRecord::kCases || f[0] != "V" + std::to_string(c)) return fail("\"V" + std::to_string(c) + "\" values expected");
          for (int k = 0; k < ImExLoadRecord::kCases; ++k)
            if (!ParseDouble(f[1 + k], e.record.dValues[c][k])) return fail("a load value expected");
        }
      }
      entries.push_back(e);
      owner.ImEx_Progress();
    }
    return true;
  }
};

ImExLoads::ImExLoads() : m_impl(std::make_unique<Impl>()) {}

ImExLoads::~ImExLoads() = default;

// A new Impl discards whatever an earlier session left. Any mode but 1 takes the reading path, yet
// the section calls accept only 0 as import.
int ImExLoads::ImEx_InitData(int mode, LPCWSTR path, LPCWSTR modelName) {
  m_impl = std::make_unique<Impl>();
  m_error.Empty();
  Impl& d = *m_impl;
  const std::wstring wpath = path ? path : L"";
  d.mode = mode;
  d.csv = IsCsvPath(wpath);
  const std::string model = WideToUtf8(modelName ? modelName : L"");
  if (mode == 1) {
    d.out.open(ToNativePath(wpath), std::ios::binary | std::ios::trunc);
    if (!d.out) {
      m_error = (L"load file cannot be written: " + wpath).c_str();
      d.writeFailed = true;
      return 0;
    }
    if (d.csv) {
      d.out << kMagic << "," << kVersion << ",MODEL," << CsvField(model) << "\n";
      d.out << "kind,number,x1,y1,z1,x2,y2,z2,custom,name,component";
      for (int k = 0; k < ImExLoadRecord::kCases; ++k) d.out << ",case" << k;
      d.out << "\n";
    } else {
      d.out << kMagic << " " << kVersion << "\nMODEL " << model << "\n";
    }
    return 1;
  }
  // Read in binary, so line ends arrive unchanged and NextLine deals with the CR.
  std::ifstream in(ToNativePath(wpath), std::ios::binary);
  if (!in) {
    m_error = (L"load file cannot be read: " + wpath).c_str();
    return 0;
  }
  std::string line;
  while (std::getline(in, line)) d.lines.push_back(line);
  std::string first;
  if (!d.NextLine(first)) {
    m_error = L"load file is empty";
    return 0;
  }
  // A UTF-8 byte order mark would make the comparison with the magic word fail, so it is cut off
  // first.
  if (first.rfind("\xEF\xBB\xBF", 0) == 0) first = first.substr(3);
  std::vector<std::string> f;
  bool ok = false;
  if (d.csv) {
    // Only the magic word and the version are compared; the fields after them, such as the model
    // name, are not.
    ok = SplitCsv(first, f) && f.size() >= 2 && f[0] == kMagic && f[1] == std::to_string(kVersion);
    std::string header;
    ok = ok && d.NextLine(header) && header.rfind("kind,", 0) == 0;
  } else {
    f = SplitBlanks(first);
    ok = f.size() == 3 && f[0] + " " + f[1] == kMagic && f[2] == std::to_string(kVersion);
    std::string m;
    ok = ok && d.NextLine(m) && m.rfind("MODEL", 0) == 0;
  }
  if (!ok) {
    m_error = L"not a load file of this program (its first lines)";
    return 0;
  }
  d.headerOk = true;
  return 1;
}

int ImExLoads::ImEx_Node(zorPoint3D* points, ImExLoadRecord* records, int* numbers, int& count) {
  Impl& d = *m_impl;
  if (d.mode == 1) {
    // Null arrays are accepted with count 0, which writes an empty section that the import can
    // read.
    if (d.writeFailed || count < 0 || (count > 0 && (!points || !records || !numbers))) return 0;
    d.WriteEntries("NODES", "N", false, points, nullptr, records, numbers, count, *this);
    if (d.writeFailed) m_error = L"load file cannot be written";
    return d.writeFailed ? 0 : 1;
  }
  if (d.mode != 0 || !d.headerOk || d.nodeDone || !points || !records || !numbers) return 0;
  // Set before reading, because even a failed attempt has moved the line position.
  d.nodeDone = true;
  std::vector<Entry> entries;
  // On failure the caller's arrays and count are untouched.
  if (!d.ReadSection("NODES", "N", false, entries, m_error, *this)) return 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    points[i] = entries[i].p1;
    records[i] = entries[i].record;
    numbers[i] = entries[i].number;
  }
  count = static_cast<int>(entries.size());
  d.nodeOk = true;
  return 1;
}

int ImExLoads::ImEx_Grid(zorPoint3D* starts, zorPoint3D* ends, ImExLoadRecord* records, int* numbers, int& count) {
  Impl& d = *m_impl;
  if (d.mode == 1) {
    if (d.writeFailed || count < 0 || (count > 0 && (!starts || !ends || !records || !numbers))) return 0;
    d.WriteEntries("GRIDS", "G", true, starts, ends, records, numbers, count, *this);
    if (d.writeFailed) m_error = L"load file cannot be written";
    return d.writeFailed ? 0 : 1;
  }
  // The grid lines follow the nodes in the file.
  if (d.mode != 0 || !d.nodeOk || !starts || !ends || !records || !numbers) return 0;
  // Cleared before reading, so the grid section too gets one attempt.
  d.nodeOk = false;
  std::vector<Entry> entries;
  if (!d.ReadSection("GRIDS", "G", true, entries, m_error, *this)) return 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    starts[i] = entries[i].p1;
    ends[i] = entries[i].p2;
    records[i] = entries[i].record;
    numbers[i] = entries[i].number;
  }
  count = static_cast<int>(entries.size());
  return 1;
}

int ImExLoads::ImEx_ReleaseData() {
  Impl& d = *m_impl;
  int ok = 1;
  if (d.mode == 1 && d.out.is_open()) {
    // Closing flushes the buffer, so a full disk may show only here; the stream must be tested
    // after the close, not before.
    d.out.close();
    if (!d.out || d.writeFailed) ok = 0;
  }
  d.lines.clear();
  // Ends the session: section calls return 0 until the next ImEx_InitData.
  d.mode = -1;
  return ok;
}
