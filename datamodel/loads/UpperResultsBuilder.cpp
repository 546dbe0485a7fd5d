#include "loads/UpperResultsBuilder.h"

#include "winapi/TextCodec.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

void PutInt(std::string& s, int v) {
  const auto u = static_cast<std::uint32_t>(v);
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

void PutFloat(std::string& s, double v) {
  const float f = static_cast<float>(v);
  std::uint32_t u = 0;
  std::memcpy(&u, &f, 4);
  PutInt(s, static_cast<int>(u));
}

void PutDouble(std::string& s, double v) {
  std::uint64_t u = 0;
  std::memcpy(&u, &v, 8);
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((u >> (8 * i)) & 0xff));
}

void PutPoint(std::string& s, const double p[3]) {
  for (int i = 0; i < 3; ++i) PutFloat(s, p[i] / 1000.0);
}

void PutEntries(std::string& s, int version, const std::vector<UpperLoadEntry>& entries) {
  PutInt(s, static_cast<int>(entries.size()));
  for (const UpperLoadEntry& e : entries) {
    PutInt(s, e.caseNumber);
    if (version >= 20130410) {
      PutInt(s, e.oldCode);
      PutInt(s, e.kind);
    }
    if (version > 20131018) PutInt(s, e.xfc);
    PutFloat(s, e.Mx);
    PutFloat(s, e.My);
    PutFloat(s, e.Qx);
    PutFloat(s, e.Qy);
    PutFloat(s, -e.N);
    PutFloat(s, e.torque);
  }
}

void PutBlock(std::string& s, const std::vector<UpperCombination>& block) {
  PutInt(s, static_cast<int>(block.size()));
  for (const UpperCombination& c : block) {
    PutInt(s, c.marker);
    if (c.marker == 1) continue;
    PutInt(s, static_cast<int>(c.terms.size()));
    for (const auto& [id, factor] : c.terms) {
      PutInt(s, id);
      PutFloat(s, factor);
    }
    PutInt(s, c.earthquake);
    PutInt(s, c.kind);
  }
}

std::vector<UpperLoadEntry> StandardEntries(float dead, float live, float windX) {
  std::vector<UpperLoadEntry> out;
  const struct {
    float n;
    int number, code, kind;
  } cases[] = {{dead, 1, 100, 1}, {live, 2, 101, 2}, {windX, 3, 41, 3}};
  for (const auto& c : cases) {
    if (c.n == 0) continue;
    UpperLoadEntry e;
    e.caseNumber = c.number;
    e.oldCode = c.code;
    e.kind = c.kind;
    e.N = c.n;
    out.push_back(e);
  }
  return out;
}

}  // namespace

void UpperResultsBuilder::AddStandardCases() {
  cases.push_back({1, 1, 100, 0, "恒载"});
  cases.push_back({2, 2, 101, 0, "活载"});
  cases.push_back({3, 3, 41, 0, "X向风"});
}

UpperMemberLoad& UpperResultsBuilder::AddColumnLoads(int columnNumber, double x, double y, float dead, float live,
                                                     float windX) {
  UpperMemberLoad m;
  m.type = 3;
  m.columnNumber = columnNumber;
  m.base[0] = x;
  m.base[1] = y;
  m.entries = StandardEntries(dead, live, windX);
  return members.emplace_back(m);
}

UpperMemberLoad& UpperResultsBuilder::AddWallLoads(int wallNumber, double x1, double y1, double x2, double y2,
                                                   float dead, float live, float windX) {
  UpperMemberLoad m;
  m.type = 1;
  m.wallIds = {wallNumber};
  m.start[0] = x1;
  m.start[1] = y1;
  m.end[0] = x2;
  m.end[1] = y2;
  // The import spreads a wall's forces over its length: the file holds line load × length.
  const float length = static_cast<float>(std::hypot(x2 - x1, y2 - y1) / 1000.0);
  m.entries = StandardEntries(dead * length, live * length, windX * length);
  return members.emplace_back(m);
}

std::string UpperResultsBuilder::Build(std::vector<std::size_t>* boundaries) const {
  std::string s;
  auto mark = [&] {
    if (boundaries != nullptr) boundaries->push_back(s.size());
  };
  PutInt(s, leadingWord);
  PutInt(s, version);
  if (version > 20131018) {
    PutInt(s, static_cast<int>(cases.size()));
    mark();
    for (const UpperLoadCase& c : cases) {
      PutInt(s, c.kind);
      PutInt(s, c.number);
      PutInt(s, c.oldCode);
      PutInt(s, c.xfc);
      if (version > 20131211) {
        const std::string name = WideToCp936(Utf8ToWide(c.name));
        PutInt(s, static_cast<int>(name.size()));
        s += name;
      }
      mark();
    }
  } else {
    mark();
  }
  PutInt(s, static_cast<int>(members.size()));
  mark();
  const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  for (const UpperMemberLoad& m : members) {
    PutInt(s, m.type);
    if (m.type == 3 || m.type == 5) {
      PutInt(s, 0);
      PutInt(s, m.columnNumber);
      PutInt(s, m.storey);
      PutInt(s, 0);
      PutFloat(s, m.angle);
      PutInt(s, 0);
      PutInt(s, 0);
      PutPoint(s, m.base);
      for (double v : m.matrix) PutDouble(s, v);
    } else {
      PutInt(s, 0);
      PutInt(s, static_cast<int>(m.wallIds.size()));
      for (int id : m.wallIds) {
        PutInt(s, id);
        PutInt(s, 0);
      }
      PutInt(s, m.storey);
      PutInt(s, 0);
      PutInt(s, m.arc ? 1 : 0);
      const double zero[3] = {};
      if (m.arc) PutPoint(s, m.centre);
      PutPoint(s, zero);
      PutPoint(s, m.start);
      PutPoint(s, zero);
      PutPoint(s, m.end);
      for (double v : identity) PutDouble(s, v);
    }
    PutEntries(s, version, m.entries);
    mark();
  }
  if (version > 20190312) {
    PutBlock(s, basic);
    mark();
    PutBlock(s, standard);
    mark();
    PutBlock(s, quasi);
    mark();
  }
  return s;
}

std::string UpperResultsBuilder::Bytes() const { return Build(nullptr); }

std::vector<std::size_t> UpperResultsBuilder::Boundaries() const {
  std::vector<std::size_t> out;
  Build(&out);
  return out;
}

bool UpperResultsBuilder::Write(const std::string& path) const {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::u8path(path);
  if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::string bytes = Bytes();
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

bool UpperResultsBuilder::WriteInto(const std::string& folder) const {
  return Write(folder + "/中间数据/dsnjc.data");
}
