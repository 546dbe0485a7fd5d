/*
 * Finds the superstructure's results file, opens it or converts its text form to the same bytes,
 * and reads its load combinations into g_PreCalLoadComb. The mode and a project parameter give the
 * candidate paths, and at each path the binary file goes before the text. Callers get a CFile
 * either way and need not know which form was found. When nothing can be opened the user is told
 * and the family flags in g_LoadCaseUsed are cleared, so that flags of an earlier read do not
 * remain. The combination readers work on an already positioned reader and leave the row count
 * with the caller.
 */
#include "import/UpperResultsFile.h"

#include "entities/PluginLoadModel.h"
#include "hostapi/VezaHost.h"
#include "precalc/ClassUpperImport.h"
#include "loads/JCLoadCase.h"
#include "loads/JCLoadModel.h"
#include "loads/UpperResultsText.h"
#include "precalc/PreCalLoadComb.h"
#include "superstructure/QELCad.h"
#include "winapi/FileApi.h"
#include "winapi/TextCodec.h"
#include "winapi/WinUser.h"
#include "w3n/w3nInterfaceMgr.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// These paths are relative, so they depend on the process's current directory. TextPathOf counts
// on their four-letter extension.
constexpr const wchar_t* kOrdinaryPath = L".\\中间数据\\dsnjc.data";
constexpr const wchar_t* kMasonryPath = L".\\$BRKW\\中间数据\\dsnjc.data";
constexpr const wchar_t* kOutsidePath = L".\\中间数据\\dsnjcd.data";

bool FileExists(const wchar_t* path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool OpenForReading(CFile& file, const wchar_t* path) {
  return file.Open(path, CFile::modeRead | CFile::typeBinary | CFile::shareDenyWrite) != FALSE;
}

// Clears families 1 to 6, the ones FoundationEntrySlot sets; element 0 is left alone.
void ClearLoadFamilies() {
  for (int i = 1; i <= 6; ++i) g_LoadCaseUsed[i] = 0;
}

bool English() { return QGetLanguageCode() == 1; }

// The results converted from their text form, read as the binary file would be.
class ConvertedResultsFile : public BytesFile {
 public:
  /// False when the text cannot be read or has bad lines (in faults).
  bool Load(const wchar_t* textPath, std::vector<UpperTextFault>& faults) {
    // Emptied first because ReportTextFaults takes an empty list to mean that the file could not
    // be read at all.
    faults.clear();
    if (!OpenForReading(*this, textPath)) return false;
    // The qualified CFile calls go to the file on disk and pass by any override in BytesFile. From
    // SetBytes on, the object serves the converted bytes instead.
    std::string text(static_cast<std::size_t>(CFile::GetLength()), '\0');
    const UINT got = text.empty() ? 0 : CFile::Read(text.data(), static_cast<UINT>(text.size()));
    CFile::Close();
    // Cut to the bytes really read, so that a short read leaves no zero characters for the parser.
    text.resize(got);
    UpperResultsBuilder records;
    if (!ParseUpperResultsText(text, records, faults)) return false;
    SetBytes(records.Bytes());
    return true;
  }
};

// ".\中间数据\dsnjc.data" → ".\中间数据\dsnjc.txt".
std::wstring TextPathOf(const wchar_t* binaryPath) {
  // Drops the last four characters, "data", and keeps the dot before them.
  std::wstring p = binaryPath;
  return p.substr(0, p.size() - 4) + L"txt";
}

void ReportTextFaults(const wchar_t* textPath, const std::vector<UpperTextFault>& faults) {
  CString head;
  if (English())
    head.Format(L"The loads file %s has errors; no loads were read:", textPath);
  else
    head.Format(L"荷载文件 %s 有误，未读入荷载：", textPath);
  w3nInterfaceMgr::SetCmdLinePrompt(head);
  if (faults.empty()) {
    w3nInterfaceMgr::SetCmdLinePrompt(English() ? L"the file cannot be read" : L"文件无法读取");
    return;
  }
  for (const UpperTextFault& f : faults) w3nInterfaceMgr::SetCmdLinePrompt(DescribeUpperTextFault(f, English()).c_str());
}

// The binary file of the mode's path, else its text form converted; null when neither opens
// (*refused when the text form is there but refused).
std::unique_ptr<CFile> OpenResultsAt(const wchar_t* binaryPath, bool textAllowed, bool& refused) {
  // A binary file that exists but cannot be opened does not end the search: the text form at the
  // same place is tried next.
  if (FileExists(binaryPath)) {
    auto file = std::make_unique<CFile>();
    if (OpenForReading(*file, binaryPath)) return file;
  }
  if (!textAllowed) return nullptr;
  const std::wstring text = TextPathOf(binaryPath);
  if (!FileExists(text.c_str())) return nullptr;
  auto file = std::make_unique<ConvertedResultsFile>();
  std::vector<UpperTextFault> faults;
  if (file->Load(text.c_str(), faults)) return file;
  ReportTextFaults(text.c_str(), faults);
  refused = true;
  return nullptr;
}

// Binary paths of the mode in the order they are tried.
std::vector<const wchar_t*> CandidatePaths(int mode) {
  if (mode == 2) return {kOutsidePath};
  // 10110 and 10111 give the masonry path alone, 10112 the ordinary path and then the masonry one,
  // any other value the ordinary path alone. The list is thus never empty, which the call of
  // back() in OpenUpperResultsFile needs.
  const int kind = qelGetSPara(101);
  std::vector<const wchar_t*> out;
  if (kind != 10111 && kind != 10110) out.push_back(kOrdinaryPath);
  if (kind == 10111 || kind == 10112 || kind == 10110) out.push_back(kMasonryPath);
  return out;
}

}  // namespace

const wchar_t* UpperResultsPath(int mode, bool masonry) {
  if (mode == 2) return kOutsidePath;
  return masonry ? kMasonryPath : kOrdinaryPath;
}

std::unique_ptr<CFile> OpenUpperResultsFile(int mode, bool* refused) {
  bool textRefused = false;
  for (const wchar_t* path : CandidatePaths(mode)) {
    if (auto file = OpenResultsAt(path, mode != 2, textRefused)) return file;
    // A refused text ends the search; otherwise loads from the next path could be read in place of
    // those the user has to correct.
    if (textRefused) break;
  }
  if (refused != nullptr) *refused = textRefused;
  // The faults were already listed on the command line, so no "not found" message follows.
  if (textRefused) {
    ClearLoadFamilies();
    return nullptr;
  }
  if (mode == 2) {
    MessageBoxW(QGetMainhWnd(),
                (QGetLanguageCode() == 1 ? L"No SateWe results found   .\\中间数据\\dsnjcd.data!"
                                         : L"没有找到SateWe计算结果   .\\中间数据\\dsnjcd.data!"),
                L"", MB_OK);
    ClearLoadFamilies();
    return nullptr;
  }
  // The message names the last path tried: with 10112 that is the masonry file, although the
  // ordinary one was looked for too.
  const bool masonry = CandidatePaths(mode).back() == kMasonryPath;
  CString text;
  if (English())
    text.Format(L"File not found: %s results  %s", masonry ? L"masonry" : L"superstructure",
                masonry ? kMasonryPath : kOrdinaryPath);
  else
    text.Format(L"没有找到文件 %s计算结果  %s", masonry ? L"砌体" : L"上部结构",
                masonry ? kMasonryPath : kOrdinaryPath);
  MessageBoxW(QGetMainhWnd(), text, L"", MB_OK);
  ClearLoadFamilies();
  return nullptr;
}

bool CheckUpperResultsText() {
  // Follows the search order of OpenUpperResultsFile and stops at the first path holding either
  // form. Finding neither anywhere counts as true, as there is no text to object to.
  for (const wchar_t* path : CandidatePaths(1)) {
    const std::wstring text = TextPathOf(path);
    if (FileExists(path)) {
      if (FileExists(text.c_str())) {
        CString line;
        if (English())
          line.Format(L"Both %s and %s are there: the loads are read from %s, %s is not used.", path, text.c_str(),
                      path, text.c_str());
        else
          line.Format(L"%s 与 %s 同时存在：荷载从 %s 读入，未用 %s。", path, text.c_str(), path, text.c_str());
        w3nInterfaceMgr::SetCmdLinePrompt(line);
      }
      return true;
    }
    if (FileExists(text.c_str())) {
      ConvertedResultsFile file;
      std::vector<UpperTextFault> faults;
      // Converted only to test it; the bytes are discarded with the local object, and opening the
      // results later converts the text again.
      if (file.Load(text.c_str(), faults)) return true;
      ReportTextFaults(text.c_str(), faults);
      return false;
    }
  }
  return true;
}

bool ReadUpperResultsText(const CString& textPath, std::string& bytes) {
  ConvertedResultsFile file;
  std::vector<UpperTextFault> faults;
  // Faults are not reported here, so the caller learns only that the text was not converted.
  if (!file.Load(textPath, faults)) return false;
  bytes.resize(static_cast<std::size_t>(file.GetLength()));
  return file.Read(bytes.data(), static_cast<UINT>(bytes.size())) == bytes.size();
}

int InitUpperLoadCases(ClassUpperImport& ctx, int flag) {
  const std::unique_ptr<CFile> file = OpenUpperResultsFile(ctx.mode);
  if (!file) return 0;
  JCLoadModel* model = GetPluginLoadModel();
  const int read = model->InitLoadCase_FroDsnjcd(file.get(), flag);
  file->Close();
  return read;
}

// Factors are compared within 1e-6, the whole-number fields exactly. nRow is left out, since it
// would make equal combinations at different places differ.
bool SameLoadRow(const PreCalLoadCombRow& a, const PreCalLoadCombRow& b) {
  for (int j = 0; j < kPreCalSlots; ++j) {
    if (std::fabs(a.XiShu1[j] - b.XiShu1[j]) > 1e-6f || std::fabs(a.XiShu2[j] - b.XiShu2[j]) > 1e-6f) return false;
    if (a.nFuHao[j] != b.nFuHao[j]) return false;
  }
  return a.nType == b.nType && a.nEarthQuk == b.nEarthQuk && a.nWaterGK == b.nWaterGK &&
         a.Mark_PM_SATE == b.Mark_PM_SATE;
}

void TurnPoint(ClassUpperImport&, double p[3], const double m[9]) {
  // Copied first because p is overwritten in place. The matrix is stored column by column: (1, 0,
  // 0) becomes (m[0], m[1], m[2]).
  const double x = p[0], y = p[1], z = p[2];
  p[0] = m[0] * x + m[3] * y + m[6] * z;
  p[1] = m[1] * x + m[4] * y + m[7] * z;
  p[2] = m[2] * x + m[5] * y + m[8] * z;
}

bool ReadCombinationBlock(ClassUpperImport&, UpperResultsReader& in, const JCLoadModel& model, int& rowCount,
                          int rowLimit, int flag) {
  int records = 0;
  if (!in.Count(records, 4)) return false;
  // Set for the rest of the block, not for one record: once a term names an XFC case, every later
  // record is also checked for duplicates.
  bool livePattern = false;
  bool acceptedHere = false;
  PreCalLoadCombTable& table = g_PreCalLoadComb;
  for (int r = 0; r < records; ++r) {
    int marker = 0;
    if (!in.Int(marker)) return false;
    if (marker == 1) continue;
    // A record past the table's end is built in a row of its own and never counted.
    PreCalLoadCombRow spare;
    const bool inTable = rowCount >= 0 && rowCount < kPreCalCombRows;
    if (!inTable) {
      for (int j = 0; j < kPreCalSlots; ++j) {
        spare.XiShu2[j] = 1.0f;
        spare.nFuHao[j] = 1;
      }
      spare.nType = spare.nWaterGK = 0;
      spare.Mark_PM_SATE = 1;
      spare.nRow = rowCount;
    }
    // The record is built directly in the first free row and becomes part of the table only when
    // rowCount moves on. A rejected one is overwritten by the next, which is why XiShu1 and
    // nEarthQuk are reset each time.
    PreCalLoadCombRow& row = inTable ? table.rows[rowCount] : spare;
    for (float& f : row.XiShu1) f = 0.0f;
    row.nEarthQuk = 0;
    bool usable = true;
    int terms = 0;
    if (!in.Count(terms, 8)) return false;
    for (int t = 0; t < terms; ++t) {
      int id = 0;
      float factor = 0;
      if (!in.Int(id) || !in.Float(factor)) return false;
      // Skipped before the lookup, so an unknown case with a negligible factor does not make the
      // whole record unusable.
      if (std::fabs(factor) <= 0.01f) continue;
      if (model.GetLoadCase_XFC(id) != nullptr) {
        // The XFC term is not written to the row. Records differing only in such terms therefore
        // become equal: 1.2 dead + 1.4 of one pattern and 1.2 dead + 1.4 of another both leave 1.2
        // dead, and the second is dropped as a duplicate.
        livePattern = true;
      } else if (const JCLoadCase* c = model.GetLoadCase(id); c != nullptr) {
        const int slot = c->GetIndexPos();
        if (slot >= 0 && slot < kPreCalSlots) row.XiShu1[slot] = factor;
        else usable = false;
      } else {
        usable = false;
      }
    }
    int quake = 0, kind = 0;
    if (!in.Int(quake) || !in.Int(kind)) return false;
    if (quake == 2 || quake == 3 || quake == 4) row.nEarthQuk = 1;
    // Kinds 2, 3 and 5 become types 2, 1 and 0. Type 10 stands for any other kind and gets the
    // record dropped below.
    row.nType = kind == 2 ? 2 : kind == 3 ? 1 : kind == 5 ? 0 : 10;
    bool duplicate = false;
    if (livePattern && rowCount > 0) {
      const int held = std::min(rowCount, kPreCalCombRows);
      for (int k = 0; k < held && !duplicate; ++k)
        if (&table.rows[k] != &row && SameLoadRow(table.rows[k], row)) duplicate = true;
    }
    if (duplicate || !usable || row.nType == 10) {
      // Cleared so that the next free row keeps no factors of a record that was not taken.
      for (float& f : row.XiShu1) f = 0.0f;
    } else if (rowCount < rowLimit && inTable) {
      ++rowCount;
      acceptedHere = true;
    }
    // With flag 0 the first accepted record is enough. The reader then stands right after that
    // record, not necessarily at the end of the block.
    if (acceptedHere && flag == 0) break;
  }
  return true;
}

bool SkipCombinationBlock(UpperResultsReader& in) {
  int records = 0;
  if (!in.Count(records, 4)) return false;
  for (int r = 0; r < records; ++r) {
    int marker = 0, terms = 0;
    if (!in.Int(marker)) return false;
    if (marker == 1) continue;
    // Steps over 8 bytes per term (case and factor) and the 8 bytes of the quake and kind numbers,
    // the same layout ReadCombinationBlock reads; the two must change together.
    if (!in.Count(terms, 8) || !in.Skip(terms * 8) || !in.Skip(8)) return false;
  }
  return true;
}
