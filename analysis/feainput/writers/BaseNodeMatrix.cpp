// Superstructure base nodes matched to finite-element nodes: the "*MATRIX" block.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "common/ComFunc.h"
#include "fea/CFeaPoint.h"
#include "fea/CFsbModel.h"
#include "fea/CFeaPoint3D.h"
#include "feainput/writers/EngineInputFile.h"
#include "feainput/writers/ExtraModelWriters.h"
#include "model/CCalPara.h"
#include "session/ProjectFiles.h"
#include "model/CBaseModel.h"
#include "model/PlanQueries.h"
#include "winapi/WinCrt.h"
#include "winapi/FileApi.h"

namespace {

bool IsBlank(const char* line) {
  for (const char* c = line; *c != '\0'; ++c)
    if (*c != ' ' && *c != '\t' && *c != '\r' && *c != '\n') return false;
  return true;
}

// Position just after key in text from pos; -1 when absent.
int After(const CString& key, const CString& text, int pos) {
  const int at = ReadTxt::FindKeyWordsPos(key, text, pos);
  return at < 0 ? -1 : at + key.GetLength();
}

// Reads "x, y" after key; false when the key is missing or the point is not finite (it stands at
// no node).
bool ReadPoint(const CString& key, const CString& text, int& pos, double& x, double& y) {
  const int at = After(key, text, pos);
  if (at < 0) return false;
  pos = at;
  x = ReadTxt::ReadDouble(pos, text);
  y = ReadTxt::ReadDouble(pos, text);
  return std::isfinite(x) && std::isfinite(y);
}

void ReadWallLine(const CString& text, std::vector<BaseNodeRecord>& out) {
  int pos = 0;
  const int flr = After(L"FLR=", text, pos);
  if (flr >= 0) {
    pos = flr;
    ReadTxt::ReadInt(pos, text);
  }
  const int no = After(L"NO=", text, pos);
  if (no >= 0) {
    pos = no;
    ReadTxt::ReadInt(pos, text);
  }
  const int bcor = After(L"BCOR=", text, pos);
  if (bcor < 0) return;
  pos = bcor;
  const int a = ReadTxt::ReadInt(pos, text);
  const int b = ReadTxt::ReadInt(pos, text);
  BaseNodeRecord r;
  r.wall = 1;
  if (ReadPoint(L"C1=", text, pos, r.x, r.y)) {
    r.node = a;
    out.push_back(r);
  }
  if (ReadPoint(L"C2=", text, pos, r.x, r.y)) {
    r.node = b;
    out.push_back(r);
  }
}

void ReadColumnLine(const CString& text, std::vector<BaseNodeRecord>& out) {
  const int at = After(L"BNODE=", text, 0);
  if (at < 0) return;
  int pos = at;
  BaseNodeRecord r;
  r.node = ReadTxt::ReadInt(pos, text);
  r.x = ReadTxt::ReadDouble(pos, text);
  r.y = ReadTxt::ReadDouble(pos, text);
  if (std::isfinite(r.x) && std::isfinite(r.y)) out.push_back(r);
}

// Writes the map of base node -> node number; entries with -1 on either side are left out.
void WriteMatrix(FILE* fp, const std::map<int, int>& map, int level, bool withInput) {
  if (map.empty()) return;
  if (withInput) {
    CString stiff = g_strProjectPath + L"\\fea_stiff.dat";
    const char* inp = _waccess(static_cast<const wchar_t*>(stiff), 0) == 0 ? "..\\..\\fea_stiff.dat" : "..\\..\\fea.dat";
    std::fprintf(fp, "%s L=%d TWR=1 SRC=\"%s\" INP=\"%s\" KUB=%d,%d,%d,%d,%d,%d\n", "*MATRIX", level,
                 "..\\..\\KF.dat", inp, 0, 0, 10, 10, 10, 0);
  } else {
    std::fprintf(fp, "%s L=%d TWR=1 SRC=\"%s\" KUB=%d,%d,%d,%d,%d,%d\n", "*MATRIX", level, "..\\..\\KF.dat", 0, 0, 10,
                 10, 10, 0);
  }
  int k = 0;
  for (const auto& [base, node] : map)
    if (base != -1 && node != -1) std::fprintf(fp, "%d T=COL N=%d REF=%d\n", ++k, node, base);
  std::fputs("\n", fp);
}

// Matches the records to nodes of the main model (fsb 0) or of the waterproof slab (fsb 1) and writes the
// block. The match log lists wall ends farther than 100 mm from their node.
void MatchAndWrite(const CBaseModel& m, const CFsbModel* slab, FILE* fp, int solid, int fsb, int level) {
  CString logPath;
  GetMidDataPath(logPath);
  logPath += fsb != 0 ? L"\\FsbBaseNodeMatch.log" : L"\\BaseNodeMatch.log";
  // The log is no part of the input: one that cannot be written leaves the block as it is.
  EngineInputFile logFile;
  DropLinkAt(logPath);  // a link planted at the name is replaced, not left as the last run's log
  FILE* log = logFile.Open(logPath);
  std::vector<BaseNodeRecord> records;
  if (ReadBaseNodeFile(g_strProjectPath + L"\\spretobase.dat", records) == 0) {
    logFile.Close();  // an empty log in place of the last run's, as with no wall end far off
    return;
  }
  std::map<int, int> map;
  int logged = 0;
  for (const BaseNodeRecord& r : records) {
    const CFeaPoint* p = FindFeaPointNear(m, slab, r.x, r.y, 1000.0, fsb);
    if (p == nullptr) continue;
    int number = p->m_nIndex + 1;
    gePoint3d at = p->m_pos;
    if (solid != 0) {
      number = GetSolidNodeNumber(m, p, 0);
      if (number > 0) at = m.m_aFeaPoint3D[number - 1]->m_pos;
      if (number <= 0 && r.wall != 0) continue;
    }
    map[r.node] = number;
    if (r.wall == 0) continue;
    const double d = at.DistanceTo(gePoint3d(r.x, r.y, 0.0));
    if (d > 100.0 && log != nullptr)
      std::fprintf(log, "%d %4d(%6.0f,%6.0f) %4d(%6.0f,%6.0f) %6.0f\n", ++logged, r.node, r.x, r.y, number, at.x, at.y,
                   d);
  }
  WriteMatrix(fp, map, level, fsb == 0);
  logFile.Close();
}

}  // namespace

int ReadBaseNodeFile(const CString& path, std::vector<BaseNodeRecord>& records) {
  FILE* fp = _wfopen(static_cast<const wchar_t*>(path), L"rt");
  if (fp == nullptr) return 0;
  char buf[4096];
  enum { kNone, kWalls, kColumns } block = kNone;
  while (std::fgets(buf, sizeof buf, fp) != nullptr) {
    const CString text(buf);
    if (block == kColumns) {
      if (!IsBlank(buf)) ReadColumnLine(text, records);
      continue;
    }
    if (block == kWalls && text.Find(L"*COLUMNBASENODE") >= 0) {
      block = kColumns;
      continue;
    }
    if (block == kWalls) {
      if (IsBlank(buf)) {
        block = kNone;
        continue;
      }
      ReadWallLine(text, records);
      continue;
    }
    if (text.Find(L"*WALLBASENODE") >= 0)
      block = kWalls;
    else if (text.Find(L"*COLUMNBASENODE") >= 0)
      block = kColumns;
  }
  std::fclose(fp);
  return 1;
}

void CBaseWriter::WriteBaseNodeMatrix(FILE* fp, int solid) {
  if (Para().ITAT == 0) return;
  MatchAndWrite(Model(), Fsb(), fp, solid, 0, m_bTwoLevel != 0 ? 2 : 1);
}

void CFsbWriter::WriteBaseNodeMatrix(FILE* fp) {
  if (Para().ITAT == 0) return;
  MatchAndWrite(Model(), Fsb(), fp, 0, 1, m_bTwoLevel != 0 ? 2 : 1);
}
