/*
 * Works out which load families the upper-structure result files hold, and rebuilds the
 * combination table with the help of that answer. A results file is read into memory whole; its
 * version word sends it either to the walk over old records, which flags families by load code, or
 * to the case list, which flags them by kind. The flags then mask the switches of the settings
 * file before rows are generated. When g_DataSource reports outside combinations, the stored rows
 * pass through AddWaterCombinations instead. The section readers share one stream position, so
 * their reads and skips must match the file layout byte for byte.
 */
#include "loads/LoadSources.h"

#include "classlib/CFile.h"
#include "data/CalParaRecords.h"
#include "data/clsJcModelDb.h"
#include "session/EditServices.h"
#include "entities/PluginGlobals.h"
#include "hostapi/VezaHost.h"
#include "loads/UpperResultsReader.h"
#include "loads/LoadZhuHeSettings.h"
#include "session/ExportedFunctions.h"
#include "session/ModellerGlobals.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

bool ReadWhole(const CString& path, std::vector<unsigned char>& bytes) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return false;
  const ULONGLONG length = file.GetLength();
  // The load-case head is all this reader takes; a larger file is no results file of ours.
  if (length > (1ull << 30)) {
    file.Close();
    return false;
  }
  // The limit of 1 << 30 bytes above keeps both this cast and the UINT cast of the read lossless.
  bytes.resize(static_cast<std::size_t>(length));
  const UINT got = bytes.empty() ? 0 : file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
  file.Close();
  // After a short read the buffer shrinks to what arrived, so the parser meets an early end and
  // not a tail of zeros.
  bytes.resize(got);
  return true;
}

// 0 stands for a file that cannot be opened as well as for an empty one; the caller only compares
// the length with a minimum, so both count as absent.
ULONGLONG FileLength(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return 0;
  const ULONGLONG length = file.GetLength();
  file.Close();
  return length;
}

bool Exists(const CString& path) {
  CFile file;
  if (!file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyNone)) return false;
  file.Close();
  return true;
}

void SetFlagOfKind(int kind, UpperLoadKindFlags& f) {
  if (kind == 1 || kind == 2) f[1] = 1;
  else if (kind == 3) f[2] = 1;
  else if (kind == 4 || kind == 5) f[3] = 1;
  else if (kind == 6) f[4] = 1;
  else if (kind == 7) f[5] = 1;
}

// member35 tells that the record is of type 3 or 5. Code 100 and the ranges 131 to 134 and 151 to
// 154 count only there: code 132 sets f[5] on a type 3 record and nothing on a type 1 record.
void SetFlagOfOldCode(int code, bool member35, UpperLoadKindFlags& f) {
  if (code == 41 || code == 51) f[2] = 1;
  else if (code == 1 || code == 21 || code == 104) f[3] = 1;
  else if (code == 105) f[4] = 1;
  else if (code == 101 || (member35 && code == 100)) f[1] = 1;
  else if (member35 && ((code >= 131 && code <= 134) || (code >= 151 && code <= 154))) f[5] = 1;
}

bool ReadEntries(UpperResultsReader& in, int version, bool member35, UpperLoadKindFlags& f) {
  int n = 0;
  // Entries before version 20130410 are 7 words (28 bytes) with the code first; later ones are 9
  // words (36 bytes) with the code second. All words are read, even those not used, to reach the
  // next entry.
  const int ints = version < 20130410 ? 7 : 9;
  if (!in.Count(n, 4 * ints)) return false;
  for (int e = 0; e < n; ++e) {
    int w[9] = {};
    for (int k = 0; k < ints; ++k)
      if (!in.Int(w[k])) return false;
    SetFlagOfOldCode(version < 20130410 ? w[0] : w[1], member35, f);
  }
  return true;
}

// The cases that load some member with a value other than 0, from the member section that follows the
// case list (layout in import/UpperResultsFile.h); false when the section does not read whole.
bool ReadLoadedCases(UpperResultsReader& in, int version, std::vector<int>& loaded) {
  int members = 0;
  if (!in.Count(members, 8)) return false;
  // The function's one caller passes versions from 20131019 on, so an entry takes 4 + 8 + 4 + 24 =
  // 40 bytes: the case number, 12 bytes skipped below, and six floats.
  const int entryBytes = 4 + (version >= 20130410 ? 8 : 0) + (version > 20131018 ? 4 : 0) + 24;
  for (int m = 0; m < members; ++m) {
    int type = 0;
    if (!in.Int(type)) return false;
    if (type == 3 || type == 5) {
      // Four ints, the angle, two ints, the base point and the direction matrix.
      if (!in.Skip(4 * 4 + 4 + 2 * 4 + 12 + 9 * 8)) return false;
    } else {
      int n = 0, arc = 0;
      if (!in.Skip(4) || !in.Count(n, 8) || !in.Skip(8 * n) || !in.Skip(8) || !in.Int(arc)) return false;
      // The 12 extra bytes are there only when the word just read is 1; 120 bytes follow in both
      // cases.
      if (!in.Skip((arc == 1 ? 12 : 0) + 4 * 12 + 9 * 8)) return false;
    }
    int entries = 0;
    if (!in.Count(entries, entryBytes)) return false;
    for (int e = 0; e < entries; ++e) {
      int number = 0;
      float v[6] = {};
      if (!in.Int(number) || !in.Skip(entryBytes - 4 - 24) || !in.Floats(v, 6)) return false;
      // A case number enters the list once, at its first entry with a nonzero component; entries
      // of six zeros do not count as loading the member.
      if (std::any_of(v, v + 6, [](float x) { return x != 0.0f; }) &&
          std::find(loaded.begin(), loaded.end(), number) == loaded.end())
        loaded.push_back(number);
    }
  }
  return true;
}

bool ReadOldRecords(UpperResultsReader& in, int version, UpperLoadKindFlags& f) {
  int records = 0;
  if (!in.Count(records, 8)) return false;
  for (int r = 0; r < records; ++r) {
    int type = 0;
    if (!in.Int(type)) return false;
    const bool member35 = type == 3 || type == 5;
    if (member35) {
      // 10 * 4 + 9 * 8 = 112 bytes, the same length that ReadLoadedCases skips for these two types
      // in several terms.
      if (!in.Skip(10 * 4 + 9 * 8)) return false;
    } else {
      int m = 0, flag = 0;
      if (!in.Skip(4) || !in.Count(m, 8) || !in.Skip(8 * m) ||
          !in.Skip(8) || !in.Int(flag))
        return false;
      if (flag == 1 && !in.Skip(12)) return false;
      if (!in.Skip(12 * 4 + 9 * 8)) return false;
    }
    // The entries must be read even when the flags they can set are set already, because the next
    // record starts right after them.
    if (!ReadEntries(in, version, member35, f)) return false;
  }
  return true;
}

}  // namespace

bool ReadUpperStructCaseKinds(CString path, UpperLoadKindFlags& flags) {
  std::vector<unsigned char> bytes;
  if (!ReadWhole(path, bytes)) return false;
  return ReadUpperStructCaseKinds(std::move(bytes), flags);
}

// True means that the first word was right, not that the whole file was read; flags found before a
// break in the data stay set.
bool ReadUpperStructCaseKinds(std::vector<unsigned char> bytes, UpperLoadKindFlags& flags) {
  BytesFile file(std::string(bytes.begin(), bytes.end()));
  UpperResultsReader in(file);
  int marker = -1, version = 0;
  if (!in.Int(marker) || marker != 0) return false;
  // A file that ends after the marker gets a version below 20131019 and so takes the path of the
  // old records.
  if (!in.Int(version)) version = 20110101;
  if (version < 20131019) {
    ReadOldRecords(in, version, flags);
    return true;
  }
  int cases = 0;
  if (!in.Count(cases, 16)) return true;
  const bool upperCombinations = g_DataSource.IsNotLoadCombByJC() != 0;
  // Earthquake cases count only where they load a member: rows of an earthquake that carries nothing
  // are no seismic rows.
  std::vector<int> quakes;
  bool caseListWhole = true;
  for (int c = 0; c < cases; ++c) {
    int kind = 0, number = 0, oldCode = 0, xfc = 0;
    if (!in.Int(kind) || !in.Int(number) || !in.Int(oldCode) || !in.Int(xfc)) {
      caseListWhole = false;
      break;
    }
    // From this version on, each case carries a byte count and that many bytes. They are skipped
    // unread, and a negative count ends the list, since the start of the next case is then
    // unknown.
    if (version > 20131211) {
      int n = 0;
      if (!in.Int(n) || n < 0 || !in.Skip(n)) {
        caseListWhole = false;
        break;
      }
    }
    // Kinds 4 and 5 are only noted by number here, because the loads that decide about them come
    // after the whole case list.
    if (kind == 4 || kind == 5) quakes.push_back(number);
    else SetFlagOfKind(kind, flags);
    // This adds to the family set above and does not replace it: kind 3 with old code 0 sets both
    // flags[2] and flags[6]. Kinds 1 and 2 do so only when xfc is not 1.
    if (oldCode == 0 && (((kind == 1 || kind == 2) && xfc != 1) || (kind >= 3 && kind <= 6))) flags[6] = 1;
    if (upperCombinations &&
        (((oldCode == 109 || oldCode == 110) && xfc != 1) || (oldCode >= 42 && oldCode <= 84 && oldCode != 51) ||
         (oldCode >= 161 && oldCode <= 318)))
      flags[6] = 1;
  }
  if (!quakes.empty()) {
    std::vector<int> loaded;
    // After a broken case list the stream stands in the middle of a case, so the member section is
    // not tried. If either part does not read whole, the earthquake flag is set, as nothing then
    // shows that the cases are unloaded.
    const bool read = caseListWhole && ReadLoadedCases(in, version, loaded);
    if (!read || std::any_of(quakes.begin(), quakes.end(), [&](int q) {
          return std::find(loaded.begin(), loaded.end(), q) != loaded.end();
        }))
      flags[3] = 1;
  }
  return true;
}

int ReadUpperStructLoadCases(int* suiteFlags, int suiteLength, int* tarvoFlags, int tarvoLength) {
  for (int i = 0; i < suiteLength; ++i) suiteFlags[i] = 0;
  for (int i = 0; i < tarvoLength; ++i) tarvoFlags[i] = 0;
  const CString folder = GetProjectWorkPath() + L"\\中间数据\\";
  bool suite = false, tarvo = false;
  if (Exists(folder + L"dsnjc.data")) {
    UpperLoadKindFlags f;
    ReadUpperStructCaseKinds(folder + L"dsnjc.data", f);
    for (int i = 0; i < suiteLength && i < UpperLoadKindFlags::kCount; ++i) suiteFlags[i] = f[i];
    suite = true;
  } else if (std::string text; Exists(folder + L"dsnjc.txt") && ReadUpperResultsText(folder + L"dsnjc.txt", text)) {
    UpperLoadKindFlags f;
    ReadUpperStructCaseKinds(std::vector<unsigned char>(text.begin(), text.end()), f);
    for (int i = 0; i < suiteLength && i < UpperLoadKindFlags::kCount; ++i) suiteFlags[i] = f[i];
    suite = true;
  }
  if (FileLength(folder + L"dsnjcd.data") >= 1000) {
    int six[6] = {};
    if (GetTarvoLoadCaseFlags(six)) {
      // The six flags count from 0 and the families from 1, so six[0] goes to tarvoFlags[1] and
      // element 0 stays 0.
      for (int i = 1; i < tarvoLength && i <= 6; ++i) tarvoFlags[i] = six[i - 1];
      tarvo = true;
    } else {
      for (int i = 0; i < tarvoLength; ++i) tarvoFlags[i] = 0;
    }
  }
  // The two sources add up as bits: 1 + 2 = 3 when both are there.
  return (suite ? 1 : 0) + (tarvo ? 2 : 0);
}

void GetCombinationSettings(int& loadSource, LoadCombFactors& factors, LoadCombSwitches& switches,
                            UpperLoadKindFlags& suiteFlags) {
  UpperLoadKindFlags tarvo;
  // The call also fills suiteFlags, which the masking below needs, so it has to come first. Of the
  // TARVO side only its share in the return value is used here.
  if (ReadUpperStructLoadCases(suiteFlags.value, UpperLoadKindFlags::kCount, tarvo.value, UpperLoadKindFlags::kCount) ==
      0)
    loadSource = 0;
  ReadCombinationFactors(g_SettingsIniPath, factors);
  LoadCombSwitches boxes, values;
  ReadCombinationSwitches(g_SettingsIniPath, boxes, values);
  // A box stays on only if the suite's data hold its family: boxes[2] = 1 with suiteFlags[2] = 0
  // becomes 0. The values for source 2 are not masked.
  for (int i = 1; i <= 6; ++i) boxes[i] = boxes[i] > 0 && suiteFlags[i] > 0 ? 1 : 0;
  if (loadSource == 1) switches = boxes;
  else if (loadSource == 2) switches = values;
  // Must follow the copies above, which overwrite element 0 too. For a source other than 1 or 2
  // the remaining switches stay as the caller passed them.
  switches[0] = loadSource;
}

void GetCombinationSettings(int& loadSource, LoadCombFactors& factors, LoadCombSwitches& switches) {
  UpperLoadKindFlags suite;
  GetCombinationSettings(loadSource, factors, switches, suite);
}

namespace {

void ReadStoredRows(clsJcModelDb& db, LoadZhuHeItem* table, int& count) {
  // All rows are initialised first, so those beyond the stored count hold no leftovers of an
  // earlier use of the table.
  for (int i = 0; i < kLoadZhuHeRows; ++i) InitLoadZhuHeItem(table[i]);
  count = 0;
  db.ReadLoadZhuHeRows(table, kLoadZhuHeRows, count);
}

RaftCalParaRec RaftParameters(clsJcModelDb& db) {
  RaftCalParaRec raft;
  InitRaftCalPara(raft);
  db.ReadRaftCalPara(raft);
  return raft;
}

}  // namespace

// The water arguments and merge serve the generator only. For outside combinations the water
// values come from the raft parameters of the database at g_CurDbName; if that does not open,
// table and count stay as passed.
void BuildCombinationRows(LoadZhuHeItem* table, int& count, int& loadSource, int antiFloat, int lowestWater,
                          double cwaterBz, double cwater, int merge) {
  if (!g_DataSource.IsNotLoadCombByJC()) {
    LoadCombSwitches switches;
    LoadCombFactors factors;
    GetCombinationSettings(loadSource, factors, switches);
    factors.GenerateLoadCombinations(switches, table, count, antiFloat, lowestWater, cwaterBz, cwater, merge);
    return;
  }
  clsJcModelDb db;
  if (!db.Open(g_CurDbName, 1)) return;
  const RaftCalParaRec raft = RaftParameters(db);
  ReadStoredRows(db, table, count);
  AddWaterCombinations(table, kLoadZhuHeRows, count, loadSource, raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz,
                       raft.cwater);
  db.Close();
}

int ImportUpperStructCombinations(int loadSource, clsJcModelDb& db) {
  const RaftCalParaRec raft = RaftParameters(db);
  std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
  int count = 0;
  ReadStoredRows(db, table.data(), count);
  AddWaterCombinations(table.data(), kLoadZhuHeRows, count, loadSource, raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz,
                       raft.cwater);
  db.WriteLoadZhuHe(table.data(), count);
  db.WriteLoadFlag(loadSource);
  // The superstructure program made them for the project's edition.
  db.WriteLoadCombEdition(QGetBuildingCodeType());
  return count;
}

int PrepareLoadCombinations(int loadSource, clsJcModelDb& db) {
  // Deciding here keeps the import on the database the caller has open; BuildCombinationRows would
  // open g_CurDbName itself.
  if (g_DataSource.IsNotLoadCombByJC()) return ImportUpperStructCombinations(loadSource, db);
  const RaftCalParaRec raft = RaftParameters(db);
  std::vector<LoadZhuHeItem> table(kLoadZhuHeRows);
  for (LoadZhuHeItem& r : table) InitLoadZhuHeItem(r);
  int count = 0;
  // loadSource goes in by reference and may come back as 0 when no source is available;
  // WriteLoadFlag below then stores that 0, not the caller's value.
  BuildCombinationRows(table.data(), count, loadSource, raft.IF_WATERK, raft.IF_WATER1, raft.cwater_bz, raft.cwater,
                       raft.nBaseLoadTopWaterMerge);
  db.WriteLoadZhuHe(table.data(), count);
  db.WriteLoadFlag(loadSource);
  db.WriteLoadCombEdition(0);  // the Chinese-code generator
  return count;
}
