/*
 * Turns the text form of the results file into builder records, and faults into messages in
 * Chinese or English. The parser walks the text line by line, gives each line a fresh reader that
 * notes at most one fault, and carries the defined cases, the current member and the cases already
 * loaded on it from line to line. Order therefore matters: the version comes first, a CASE before
 * the LOAD or COMB that uses it, and a LOAD after its COLUMN or WALL. A bad record is skipped and
 * reading goes on, so one pass reports many faults.
 */
#include "loads/UpperResultsText.h"

#include "winapi/TextCodec.h"

#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace {

// One row per kind word: the kind and load code put into the records, and the name used when a
// CASE line gives none.
struct CaseKind {
  const char* word;
  int kind, code;
  const char* name;
};

// Kind and load code of the binary file per kind word.
constexpr CaseKind kKinds[] = {
    {"dead", 1, 100, "恒载"},     {"live", 2, 101, "活载"},     {"windX", 3, 41, "X向风"},
    {"windY", 3, 51, "Y向风"},    {"quakeX", 4, 1, "X向地震"},  {"quakeY", 4, 21, "Y向地震"},
    {"quakeZ", 5, 104, "竖向地震"}, {"defence", 6, 105, "人防"},
};

// Default limit of a number, used for angles and combination factors. It lies below the largest
// float (about 3.4e38), so the later casts to float stay finite.
constexpr float kLargest = 1e30f;
constexpr double kLargestCoordinate = 1e7;  // mm
constexpr double kLargestLoad = 1e8;        // kN, kN·m, kN/m

// Checks each lead byte and the continuation bytes it calls for. Leads 80 to C1 and F5 to FF are
// refused, as no UTF-8 character starts with them.
bool ValidUtf8(const std::string& s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t more = 0;
    if (c < 0x80) more = 0;
    else if (c >= 0xC2 && c <= 0xDF) more = 1;
    else if (c >= 0xE0 && c <= 0xEF) more = 2;
    else if (c >= 0xF0 && c <= 0xF4) more = 3;
    else return false;
    // A character cut off by the line's end is refused before its bytes are read: with E6 as the
    // last byte, 1 byte is left and more is 2.
    if (s.size() - i <= more) return false;
    for (std::size_t k = 1; k <= more; ++k)
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
    i += more + 1;
  }
  return true;
}

// Runs of blanks count as one separator, so no field is ever empty and a blank line gives an empty
// list.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; in >> f;) out.push_back(f);
  return out;
}

// Checks the fields of one line. It holds a reference to the caller's fault list, which must
// outlive it.
class LineReader {
 public:
  LineReader(int line, std::vector<UpperTextFault>& faults) : m_line(line), m_faults(faults) {}

  // Only the first fault of a line is kept, so later checks on the same line can't add to it. The
  // result is always false, which lets a check return it directly.
  bool Fail(UpperTextFault::Reason r, const std::string& field = {}) {
    if (!m_failed) m_faults.push_back({m_line, r, field});
    m_failed = true;
    return false;
  }
  bool Number(const std::string& f, double& v, double largest = kLargest) {
    const char* end = f.data() + f.size();
    const auto [p, ec] = std::from_chars(f.data(), end, v);
    if (ec == std::errc::result_out_of_range) return Fail(UpperTextFault::OutOfRange, f);
    // The whole field must be used up: "12mm" stops at the m and is refused. from_chars also
    // accepts "inf" and "nan", which the finite test turns away.
    if (ec != std::errc() || p != end || !std::isfinite(v)) return Fail(UpperTextFault::NotNumber, f);
    if (std::fabs(v) > largest) return Fail(UpperTextFault::OutOfRange, f);
    return true;
  }
  // A whole number from 1 on.
  bool Count(const std::string& f, int& v) {
    const char* end = f.data() + f.size();
    const auto [p, ec] = std::from_chars(f.data(), end, v);
    if (ec == std::errc::result_out_of_range) return Fail(UpperTextFault::OutOfRange, f);
    // "3.5" stops at the point, and "0" or "-2" parse but fall below 1; all are NotWhole. A value
    // too large for int has already gone out as OutOfRange.
    if (ec != std::errc() || p != end || v < 1) return Fail(UpperTextFault::NotWhole, f);
    return true;
  }
  // Must run before fields are taken by index, since it is what guarantees that they exist.
  bool Fields(const std::vector<std::string>& f, std::size_t least, std::size_t most) {
    if (f.size() < least || f.size() > most) return Fail(UpperTextFault::FieldCount);
    return true;
  }
  bool Failed() const { return m_failed; }

 private:
  int m_line;
  std::vector<UpperTextFault>& m_faults;
  bool m_failed = false;
};

// The pointer leads into the constant table, so the parser's case map can keep it. Null means an
// unknown word.
const CaseKind* KindOf(const std::string& word) {
  for (const CaseKind& k : kKinds)
    if (word == k.word) return &k;
  return nullptr;
}

// The name: the rest of the line after the first three fields.
std::string NameAfterFields(const std::string& line, int skip) {
  // Works on the line itself rather than on the split fields, so blanks inside a name survive. For
  // "CASE 1 dead Roof  A" the three skips end behind "dead" and the result is "Roof  A".
  std::size_t i = 0;
  for (int k = 0; k < skip; ++k) {
    i = line.find_first_not_of(" \t", i);
    i = line.find_first_of(" \t", i);
    if (i == std::string::npos) return {};
  }
  i = line.find_first_not_of(" \t", i);
  if (i == std::string::npos) return {};
  return line.substr(i, line.find_last_not_of(" \t") + 1 - i);
}

}  // namespace

bool ParseUpperResultsText(const std::string& text, UpperResultsBuilder& out, std::vector<UpperTextFault>& faults) {
  faults.clear();
  out = UpperResultsBuilder();
  out.version = 20200101;
  std::map<int, const CaseKind*> cases;
  std::set<int> columns;
  std::set<int> onMember;
  UpperMemberLoad* member = nullptr;
  bool memberRefused = false;  // its LOAD lines are checked, not blamed for the member
  bool versionSeen = false;
  int loads = 0;
  // Skips a leading UTF-8 byte order mark, which would otherwise stick to the word LOADS and fail
  // the version check.
  std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  int number = 0;
  // With <= a last line without a newline is still read, and empty text gets one pass. The loop
  // ends because start then becomes size + 1.
  while (start <= text.size()) {
    std::size_t stop = text.find('\n', start);
    if (stop == std::string::npos) stop = text.size();
    std::string line = text.substr(start, stop - start);
    start = stop + 1;
    // Blank and comment lines count too, so the number matches the line seen in an editor.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    LineReader in(number, faults);
    // Tested before the comment is cut off, so bad bytes behind a "#" are a fault as well.
    if (!ValidUtf8(line)) {
      in.Fail(UpperTextFault::NotUtf8);
      // Until the version is known, nothing after a bad line can be interpreted, so reading stops
      // instead of continuing.
      if (!versionSeen) break;
      continue;
    }
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> f = Fields(line);
    if (f.empty()) continue;
    if (!versionSeen) {
      if (f.size() != 2 || f[0] != "LOADS" || f[1] != "1") {
        in.Fail(UpperTextFault::NoVersion, f[0]);
        break;
      }
      versionSeen = true;
      continue;
    }
    const std::string& record = f[0];
    if (record == "CASE") {
      int id = 0;
      // The high upper limit is for the name, whose words each count as a field here.
      if (!in.Fields(f, 3, 1000) || !in.Count(f[1], id)) continue;
      const CaseKind* kind = KindOf(f[2]);
      if (kind == nullptr) {
        in.Fail(UpperTextFault::UnknownKind, f[2]);
        continue;
      }
      // emplace leaves an existing entry alone, so the first definition of a number stays in
      // force.
      if (!cases.emplace(id, kind).second) {
        in.Fail(UpperTextFault::CaseTwice, f[1]);
        continue;
      }
      std::string name = NameAfterFields(line, 3);
      out.AddCase({kind->kind, id, kind->code, 0, name.empty() ? kind->name : name});
    } else if (record == "COLUMN") {
      // Cleared before any check: if this line is refused, the LOAD lines below must not land on
      // the member before it.
      member = nullptr;
      memberRefused = true;
      int id = 0;
      double x = 0, y = 0, angle = 0;
      if (!in.Fields(f, 4, 5) || !in.Count(f[1], id) || !in.Number(f[2], x, kLargestCoordinate) ||
          !in.Number(f[3], y, kLargestCoordinate) ||
          (f.size() == 5 && !in.Number(f[4], angle)))
        continue;
      // The number is taken only once all fields have passed, so a refused line doesn't make a
      // corrected repeat a duplicate.
      if (!columns.insert(id).second) {
        in.Fail(UpperTextFault::ColumnTwice, f[1]);
        continue;
      }
      UpperMemberLoad m;
      m.type = 3;
      m.columnNumber = id;
      m.base[0] = x;
      m.base[1] = y;
      m.angle = static_cast<float>(angle);
      // Points into the builder's vector, which may move its elements when it grows. The pointer
      // is replaced at each new member and must not be kept beyond that.
      member = &out.AddMember(m);
      memberRefused = false;
      onMember.clear();
    } else if (record == "WALL") {
      member = nullptr;
      memberRefused = true;
      int id = 0;
      double p[4] = {};
      if (!in.Fields(f, 6, 6) || !in.Count(f[1], id)) continue;
      bool ok = true;
      for (int k = 0; k < 4 && ok; ++k) ok = in.Number(f[2 + static_cast<std::size_t>(k)], p[k], kLargestCoordinate);
      if (!ok) continue;
      // Compares the sum of the x and y differences with 10 mm: ends (0, 0) and (6, 3) give 9 and
      // are refused.
      if (std::fabs(p[2] - p[0]) + std::fabs(p[3] - p[1]) < 10.0) {
        in.Fail(UpperTextFault::ShortWall);
        continue;
      }
      UpperMemberLoad m;
      m.type = 1;
      m.wallIds = {id};
      m.start[0] = p[0];
      m.start[1] = p[1];
      m.end[0] = p[2];
      m.end[1] = p[3];
      member = &out.AddMember(m);
      memberRefused = false;
      onMember.clear();
    } else if (record == "LOAD") {
      int id = 0;
      double v[6] = {};
      if (!in.Fields(f, 7, 8) || !in.Count(f[1], id)) continue;
      bool ok = true;
      // The torque is optional: with seven fields v[5] keeps its 0.
      for (std::size_t k = 2; k < f.size() && ok; ++k) ok = in.Number(f[k], v[k - 2], kLargestLoad);
      if (!ok) continue;
      const auto c = cases.find(id);
      if (c == cases.end()) {
        in.Fail(UpperTextFault::UndefinedCase, f[1]);
        continue;
      }
      if (member == nullptr) {
        // NoMember is reported only when no member line came before. After a refused one, that
        // line already carries the fault.
        if (!memberRefused) in.Fail(UpperTextFault::NoMember);
        continue;
      }
      if (!onMember.insert(id).second) {
        in.Fail(UpperTextFault::LoadTwice, f[1]);
        continue;
      }
      // The binary file holds a wall's forces over its whole length.
      const double scale =
          member->type == 3 ? 1.0 : std::hypot(member->end[0] - member->start[0], member->end[1] - member->start[1]) / 1000.0;
      // A 6000 mm wall has scale 6, so 100 kN/m becomes an N of 600 kN; a column's values pass
      // unchanged. N keeps the sign of the text here, as the minus belongs to the binary form.
      UpperLoadEntry e;
      e.caseNumber = id;
      e.oldCode = c->second->code;
      e.kind = c->second->kind;
      e.N = static_cast<float>(v[0] * scale);
      e.Mx = static_cast<float>(v[1] * scale);
      e.My = static_cast<float>(v[2] * scale);
      e.Qx = static_cast<float>(v[3] * scale);
      e.Qy = static_cast<float>(v[4] * scale);
      e.torque = static_cast<float>(v[5] * scale);
      member->entries.push_back(e);
      ++loads;
    } else if (record == "COMB") {
      // The record word, the block word and the case and factor pairs always make an even count,
      // at least 4: "COMB basic 1 1.2 2 1.4" has 6.
      if (f.size() < 4 || f.size() % 2 != 0) {
        in.Fail(UpperTextFault::FieldCount);
        continue;
      }
      UpperCombination comb;
      std::vector<UpperCombination>* block = nullptr;
      if (f[1] == "basic") {
        comb.kind = 2;
        block = &out.basic;
      } else if (f[1] == "standard") {
        comb.kind = 3;
        block = &out.standard;
      } else if (f[1] == "quasi") {
        comb.kind = 5;
        block = &out.quasi;
      } else {
        in.Fail(UpperTextFault::UnknownKind, f[1]);
        continue;
      }
      for (std::size_t k = 2; k + 1 < f.size(); k += 2) {
        int id = 0;
        double factor = 0;
        if (!in.Count(f[k], id) || !in.Number(f[k + 1], factor)) break;
        const auto c = cases.find(id);
        if (c == cases.end()) {
          in.Fail(UpperTextFault::UndefinedCase, f[k]);
          break;
        }
        // One earthquake term, horizontal or vertical, marks the whole combination.
        if (c->second->kind == 4 || c->second->kind == 5) comb.earthquake = 2;
        comb.terms.emplace_back(id, static_cast<float>(factor));
      }
      // A fault in any pair drops the combination, so no block receives one with terms missing.
      if (!in.Failed()) block->push_back(comb);
    } else {
      in.Fail(UpperTextFault::UnknownRecord, record);
    }
  }
  // Reached with no fault when the text holds only blank or comment lines.
  if (!versionSeen && faults.empty()) faults.push_back({1, UpperTextFault::NoVersion, {}});
  // The checks on the whole file run only when no line failed; otherwise a refused CASE or LOAD
  // would also be reported as absent.
  if (faults.empty() && cases.empty()) faults.push_back({0, UpperTextFault::NoCases, {}});
  if (faults.empty() && loads == 0) faults.push_back({0, UpperTextFault::NoLoads, {}});
  return faults.empty();
}

// The field is kept as UTF-8 and widened here for display.
std::wstring DescribeUpperTextFault(const UpperTextFault& fault, bool english) {
  const std::wstring field = Utf8ToWide(fault.field);
  std::wstring what;
  switch (fault.reason) {
    case UpperTextFault::NoVersion:
      what = english ? L"the first record must be \"LOADS 1\"" : L"第一条记录应为“LOADS 1”";
      break;
    case UpperTextFault::UnknownRecord:
      what = english ? L"unknown record \"" + field + L"\" (CASE, COLUMN, WALL, LOAD, COMB)"
                     : L"未知记录“" + field + L"”（应为 CASE、COLUMN、WALL、LOAD、COMB）";
      break;
    case UpperTextFault::FieldCount:
      what = english ? L"wrong number of fields" : L"字段个数不对";
      break;
    case UpperTextFault::NotNumber:
      what = english ? L"\"" + field + L"\" is not a number" : L"“" + field + L"”不是数";
      break;
    case UpperTextFault::NotWhole:
      what = english ? L"\"" + field + L"\" is not a whole number from 1 on" : L"“" + field + L"”不是正整数";
      break;
    case UpperTextFault::OutOfRange:
      what = english ? L"\"" + field + L"\" is out of range" : L"“" + field + L"”超出范围";
      break;
    case UpperTextFault::UnknownKind:
      what = english ? L"unknown kind \"" + field + L"\"" : L"未知类别“" + field + L"”";
      break;
    case UpperTextFault::CaseTwice:
      what = english ? L"load case " + field + L" is given twice" : L"荷载工况 " + field + L" 重复";
      break;
    case UpperTextFault::ColumnTwice:
      what = english ? L"column " + field + L" is given twice" : L"柱 " + field + L" 重复";
      break;
    case UpperTextFault::UndefinedCase:
      what = english ? L"load case " + field + L" is not defined by a CASE record above"
                     : L"荷载工况 " + field + L" 未在前面的 CASE 记录中定义";
      break;
    case UpperTextFault::NoMember:
      what = english ? L"LOAD before any COLUMN or WALL" : L"LOAD 之前没有 COLUMN 或 WALL";
      break;
    case UpperTextFault::LoadTwice:
      what = english ? L"load case " + field + L" is given twice for this member"
                     : L"该构件的荷载工况 " + field + L" 重复";
      break;
    case UpperTextFault::ShortWall:
      what = english ? L"the wall's ends are less than 10 mm apart" : L"墙两端相距不足 10 mm";
      break;
    case UpperTextFault::NotUtf8:
      what = english ? L"the line is not UTF-8 text" : L"该行不是 UTF-8 文本";
      break;
    case UpperTextFault::NoCases:
      what = english ? L"no CASE record" : L"没有 CASE 记录";
      break;
    case UpperTextFault::NoLoads:
      what = english ? L"no LOAD record" : L"没有 LOAD 记录";
      break;
  }
  if (fault.line <= 0) return what;
  return (english ? L"line " + std::to_wstring(fault.line) + L": " : L"第 " + std::to_wstring(fault.line) + L" 行：") +
         what;
}
