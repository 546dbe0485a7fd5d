/*
 * Attaches a geological data file to the project in a fixed order: resolve the path, test the
 * file, open the databases, copy the file, write its name, report. AttachCommand drives this and
 * leaves through Fail at the first problem. What can be refused without changing anything is
 * tested before the copy, and a failed database write removes a file copied in the same run.
 * ReadBoreholes and Report serve the printed summary and have no influence on what is stored.
 */
#include "readers/GeologyAttach.h"

#include "classlib/CFile.h"
#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"
#include "framework/CommandFunc.h"
#include "framework/kovProjectInfo.h"
#include "hostapi/VezaHost.h"
#include "readers/GeologyFileCheck.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

#include <cstdint>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// 64 · 2^20 = 67,108,864 bytes; a file of exactly this size is still accepted.
constexpr std::uintmax_t kMaxGeologyBytes = std::uintmax_t{64} << 20;

bool English() { return QGetLanguageCode() == 1; }

const wchar_t* Say(const wchar_t* zh, const wchar_t* en) { return English() ? en : zh; }

bool IsFile(const std::wstring& path) {
  const DWORD a = GetFileAttributesW(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring Lower(std::wstring s) {
  for (auto& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
  return s;
}

// The file in Windows form: a native absolute path mapped, a relative one taken in the project folder.
std::wstring FullPath(std::wstring given, const std::wstring& project) {
  // Examples: "geo/a.txt" becomes the project folder + "\geo\a.txt", "D:/x/a.txt" becomes
  // "D:\x\a.txt", and a leading "/" marks a native path that goes through the path map.
  if (!given.empty() && given[0] == L'/') return ToWindowsPath(WideToUtf8(given));
  for (auto& c : given)
    if (c == L'/') c = L'\\';
  if (given.size() >= 2 && given[1] == L':') return given;
  return project + L"\\" + given;
}

bool SameBytes(const std::wstring& a, const std::wstring& b) {
  // A file that cannot be opened counts as different, so the caller refuses instead of taking it
  // for the same file. Both files are held in memory whole for the comparison.
  std::ifstream fa(ToNativePath(a), std::ios::binary), fb(ToNativePath(b), std::ios::binary);
  if (!fa || !fb) return false;
  return std::string(std::istreambuf_iterator<char>(fa), {}) == std::string(std::istreambuf_iterator<char>(fb), {});
}

// Opens the model database and checks it holds its "Ver" row; the reason when not.
bool OpenModelDb(zorDAODatabase& db, const std::wstring& path, std::wstring& why) {
  // Leaves the database open on success, as the same object is later passed to WriteGeologyName.
  // The row has to exist because the name is written by editing it, not by adding one.
  if (!db.Open(path.c_str())) {
    why = std::wstring(Say(L"模型数据库无法打开：", L"the model database cannot be opened: ")) + path;
    return false;
  }
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from Ver") || rs.IsEOF()) {
    why = std::wstring(Say(L"模型数据库没有版本记录(表\"Ver\")：", L"the model database holds no \"Ver\" row: ")) + path;
    return false;
  }
  return true;
}

// Writes the name into "Ver"."strPath" of an open model database; the value is bound, never spliced.
bool WriteGeologyName(zorDAODatabase& db, const std::wstring& name) {
  zorDAORecordset rs(&db);
  if (!rs.Open(dbOpenDynaset, L"select * from Ver") || rs.IsEOF() || !rs.Edit()) return false;
  // Edit, SetFieldValue and Update belong together in this order: without Update the edited value
  // is not stored.
  if (!rs.SetFieldValue(L"strPath", COleVariant(name.c_str())) || !rs.Update()) return false;
  rs.Close();
  return db.FailureCount() == 0;
}

// Position and levels in metres; bottoms holds one level per layer, from the uppermost down.
struct Borehole {
  double x = 0, y = 0, top = 0, water = 0;
  std::vector<double> bottoms;
};

// The boreholes of a file that read whole; false for the layered-surface kind (first line "Y").
bool ReadBoreholes(const std::wstring& path, int& soilTypes, std::vector<Borehole>& holes) {
  // Takes values by position without testing how many a line holds, so the path must already have
  // passed CheckGeologyFileReadsWhole. False also when the file cannot be opened.
  CStdioFile f;
  if (!f.Open(path.c_str(), CFile::modeRead | CFile::typeText)) return false;
  CString line;
  // Reads whatever line holds at the moment of the call. Separators become blanks, so "3,7.5;12"
  // gives 3, 7.5 and 12; the first word that is no number ends the list.
  auto numbers = [&line]() {
    std::vector<double> out;
    std::wstring t = line.GetString();
    for (auto& c : t)
      if (c == L',' || c == L';' || c == L'\t') c = L' ';
    const wchar_t* p = t.c_str();
    for (wchar_t* end = nullptr;; p = end) {
      const double v = std::wcstod(p, &end);
      // wcstod leaves end at the start when it converts nothing, at the end of the text as well as
      // at a foreign word.
      if (end == p) break;
      out.push_back(v);
    }
    return out;
  };
  if (!f.ReadString(line) || line.Trim().Left(1).CompareNoCase(L"Y") == 0) return false;
  const std::vector<double> head = numbers();
  const int nHoles = static_cast<int>(head[0]), nTriangles = static_cast<int>(head[1]);
  soilTypes = static_cast<int>(head[2]);
  // Triangle lines and soil-type lines are read past only to reach the boreholes. Types stand 16
  // to a line: 16 types take one line, 20 take two (s = 0 and 16).
  for (int t = 0; t < nTriangles; ++t) f.ReadString(line);
  for (int s = 0; s < soilTypes; s += 16) f.ReadString(line);
  for (int b = 0; b < nHoles; ++b) {
    f.ReadString(line);
    const std::vector<double> v = numbers();
    // v[0] is the borehole's own number and is not kept; the report counts boreholes by their
    // order in the file.
    Borehole h{v[1], v[2], v[3], v[4], {}};
    for (int s = 0; s < soilTypes; ++s) {
      f.ReadString(line);
      // The second number of a layer line is its bottom level; the first is the layer's number.
      h.bottoms.push_back(numbers()[1]);
    }
    holes.push_back(h);
  }
  return true;
}

std::wstring Fixed(double v) {
  wchar_t b[32];
  std::swprintf(b, 32, L"%.2f", v);
  return b;
}

// Path is the source file, also after a copy, while name is the bare name that was stored.
void Report(const std::wstring& path, const std::wstring& name, bool copied) {
  int types = 0;
  std::vector<Borehole> holes;
  const bool boreholes = ReadBoreholes(path, types, holes);
  std::wstring head = English() ? L"Geology attached: " + name + (copied ? L" (copied from " + path + L")" : L"")
                                : L"地质资料已接入：" + name + (copied ? L"（复制自" + path + L"）" : L"");
  CommandFunc::RefPrint(head.c_str(), 1);
  if (!boreholes) {
    CommandFunc::RefPrint(Say(L"层面文件：钻孔和土层由几何库读取", L"a layered-surface file: its surfaces are read by the geometry library"), 1);
    return;
  }
  CommandFunc::RefPrint((English() ? std::to_wstring(holes.size()) + L" borehole(s), " + std::to_wstring(types) + L" layer(s) each"
                                   : L"钻孔" + std::to_wstring(holes.size()) + L"个，每孔土层" + std::to_wstring(types) + L"层")
                            .c_str(),
                        1);
  for (std::size_t k = 0; k < holes.size(); ++k) {
    const Borehole& h = holes[k];
    std::wstring bottoms;
    for (double z : h.bottoms) bottoms += (bottoms.empty() ? L"" : L" ") + Fixed(z);
    const std::wstring n = std::to_wstring(k + 1);
    CommandFunc::RefPrint(
        (English() ? L"  borehole " + n + L": x " + Fixed(h.x) + L" y " + Fixed(h.y) + L" m, top " + Fixed(h.top) +
                         L" m, water " + Fixed(h.water) + L" m, layer bottoms " + bottoms + L" m"
                   : L"  钻孔" + n + L"：x " + Fixed(h.x) + L" y " + Fixed(h.y) + L" m，孔口标高 " + Fixed(h.top) +
                         L" m，水位 " + Fixed(h.water) + L" m，层底标高 " + bottoms + L" m")
            .c_str(),
        1);
  }
}

void Fail(const std::wstring& why) {
  CommandFunc::FailCommand((std::wstring(Say(L"地质资料未接入：", L"geology not attached: ")) + why).c_str());
}

// "Geology_Attach FILE": checks that the file reads whole, brings it into the project folder (a file
// elsewhere is copied beside the model) and names it in "Ver"."strPath" of the model database and of
// its saved copy, by its bare name as every reader of the column takes it.
void AttachCommand() {
  CString param;
  CommandFunc::GetScriptParamString(param);
  AmendString(param);
  if (param.IsEmpty()) return Fail(Say(L"需要地质资料文件名（Geology_Attach 文件）", L"a geological data file is needed (Geology_Attach FILE)"));
  const std::wstring project = kovProjectInfo::ProjectPath().GetString();
  const std::wstring source = FullPath(param.GetString(), project);
  if (!IsFile(source)) return Fail(std::wstring(Say(L"文件不存在：", L"no such file: ")) + source);
  // A device or a pipe would be read without end or wait for ever; no geology file is that large.
  std::error_code ec;
  const std::filesystem::path native = ToNativePath(source);
  if (!std::filesystem::is_regular_file(native, ec))
    return Fail(std::wstring(Say(L"不是普通文件：", L"not a regular file: ")) + source);
  // On an error file_size returns the largest uintmax_t value, so a size that cannot be read is
  // refused here as well.
  if (std::filesystem::file_size(native, ec) > kMaxGeologyBytes)
    return Fail(std::wstring(Say(L"文件大于64 MB，不是地质资料：", L"the file is larger than 64 MB, no geological data: ")) + source);
  GeologyFileFault fault;
  // The last argument turns on the plausibility tests: a modulus Es of 0 is refused, and so is a
  // layer bottom at 3.60 m under a top at 3.50 m, while 3.505 m passes within the 0.01 m
  // tolerance.
  if (!CheckGeologyFileReadsWhole(source.c_str(), &fault, true))
    return Fail(fault.Message(source.c_str(), English()).GetString());

  const std::size_t slash = source.rfind(L'\\');
  // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so name is the whole text.
  // "D:a.txt" comes through this way and is refused below for its colon.
  const std::wstring name = source.substr(slash + 1);
  if (name.find(L':') != std::wstring::npos || Lower(name) == L"null")
    return Fail(std::wstring(Say(L"文件名不能含\":\"或为\"NULL\"：", L"the file name may not hold \":\" or be \"NULL\": ")) + name);
  const std::wstring modelDb = project + L"\\Dravo_0.MDB", savedDb = project + L"\\Dravo_0.dat";
  if (!IsFile(modelDb))
    return Fail(Say(L"工程没有模型数据库Dravo_0.MDB：先运行dravo_read（由上部结构文件生成模型数据库）",
                    L"the project has no model database Dravo_0.MDB: run dravo_read first (it makes it from the superstructure file)"));
  std::wstring why;
  zorDAODatabase db, saved;
  if (!OpenModelDb(db, modelDb, why)) return Fail(why);
  // The saved copy is optional, but when present it must open too. Both databases are opened
  // before the copy, so one that fails stops the command with the project folder unchanged.
  const bool hasSaved = IsFile(savedDb);
  if (hasSaved && !OpenModelDb(saved, savedDb, why)) return Fail(why);

  const std::wstring inProject = project + L"\\" + name;
  // Folders are compared without regard to case: "C:\Job" and "c:\job" are the same place, and no
  // copy is made.
  const bool here = Lower(source.substr(0, slash)) == Lower(project);
  bool copied = false;
  if (!here) {
    if (IsFile(inProject)) {
      // A file of that name with equal bytes is used as it stands; copied stays false, so a later
      // failure does not delete it.
      if (!SameBytes(source, inProject))
        return Fail(std::wstring(Say(L"工程文件夹中已有另一个同名文件：", L"the project folder holds another file of that name: ")) + inProject);
    } else if (!CopyFileW(source.c_str(), inProject.c_str(), TRUE)) {
      return Fail(std::wstring(Say(L"文件未能复制到工程文件夹：", L"the file could not be copied into the project folder: ")) + inProject);
    } else {
      copied = true;
    }
  }
  if (!WriteGeologyName(db, name) || (hasSaved && !WriteGeologyName(saved, name))) {
    // Removes just what this run added; a file that was in the folder before stays.
    if (copied) DeleteFileW(inProject.c_str());
    return Fail(std::wstring(Say(L"模型数据库未能写入：", L"the model database could not be written: ")) + db.GetLastErrorText() +
                saved.GetLastErrorText());
  }
  db.Close();
  saved.Close();
  Report(source, name, copied);
}

}  // namespace

void RegisterGeologyCommands() {
  // Group and word form the name "Geology_Attach"; SetCommandInfo has to use the same pair to
  // reach this entry.
  CommandFunc::AddCommand(L"Geology", L"Attach", &AttachCommand, 0);
  CommandFunc::SetCommandInfo(L"Geology", L"Attach",
                              L"attaches a geological data file to the project: checks it reads whole, copies it "
                              L"into the project folder, names it in the model database, lists its boreholes",
                              false);
}
