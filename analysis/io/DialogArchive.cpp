// "jcdlg.pre": attribute tables and analysis-side parameters that the model database does not hold.
#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "classlib/CFile.h"
#include "framework/CommandFunc.h"
#include "hostapi/VezaHost.h"
#include "session/AnalysisDriverState.h"
#include "io/AnalysisArchives.h"
#include "io/ArchiveFiles.h"
#include "model/CCalPara.h"
#include "io/ParamRanges.h"
#include "members/dais/DaisSettings.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"
#include "model/CPlateLoadDef.h"
#include "model/CPlateThickDef.h"
#include "model/CSlabGroup.h"
#include "session/ProjectFiles.h"

namespace {

constexpr int kFirstVersion = 20140711;      // older files hold nothing this reader knows
constexpr int kFirstParamVersion = 20160401;  // parameters are read from 20160401 to kArchiveVersion
// The thickness table is present only in files with a later version than this; one stamped
// 20171227 goes straight from the slab groups to the parameters.
constexpr int kThickTableAfter = 20171227;
constexpr int kOptionWordWideAfter = 20180927;
constexpr int kOldOptionBitsBefore = 20180309;
// Together 0x2810; ApplyParams switches these bits on for files older than kOldOptionBitsBefore,
// whatever their stored word says.
constexpr unsigned kOldOptionBits = 0x10 | 0x800 | 0x2000;

// Values that the file sets outside the attribute tables.
struct DialogParams {
  // Filled from the model and the globals before a read, so a row that an older file does not hold
  // keeps the value in use.
  CCalPara para;
  int stages[kStageSwitchCount] = {};
  int superBaseModel = 0;
  double threePileTolerance = 0.0;
};

// These overloads give the table templates one call for all record types; the slab group alone
// makes use of the version.
void RecordIo(CArchive& ar, CPileKDef& d, int) { d.Serialize(ar); }
void RecordIo(CArchive& ar, CSoilKDef& d, int) { d.Serialize(ar); }
void RecordIo(CArchive& ar, CSoilGDef& d, int) { d.Serialize(ar); }
void RecordIo(CArchive& ar, CPlateLoadDef& d, int) { d.Serialize(ar); }
void RecordIo(CArchive& ar, CSlabGroup& d, int version) { d.Serialize(ar, version); }
void RecordIo(CArchive& ar, CPlateThickDef& d, int) { d.Serialize(ar); }

// Fewest bytes of one entry (key and record), bounding a stored count by what the file holds.
template <class T>
constexpr ULONGLONG EntryMinBytes() {
  if constexpr (std::is_same_v<T, CPileKDef>) return 4 + 28;
  else if constexpr (std::is_same_v<T, CSoilKDef>) return 4 + 20;
  else if constexpr (std::is_same_v<T, CSoilGDef>) return 4 + 16;
  else if constexpr (std::is_same_v<T, CPlateLoadDef>) return 4 + 20;
  else if constexpr (std::is_same_v<T, CSlabGroup>) return 4 + 4 + 1 + 4 + 2;
  else return 4 + 16;
}

// Entries in key order, so that a table read back is written with the same bytes.
template <class T>
void WriteTable(CArchive& ar, const COwnIntMap<T>& table, bool userThickOnly) {
  std::vector<std::pair<int, T*>> entries;
  POSITION pos = table.GetStartPosition();
  while (pos != nullptr) {
    int key = 0;
    T* value = nullptr;
    table.GetNextAssoc(pos, key, value);
    if (value == nullptr) continue;
    // Thickness definitions with ids above the user range are left out of the file; the other
    // tables pass false and keep all their keys.
    if (userThickOnly && key > CPlateThickDef::kLastUserId) continue;
    entries.emplace_back(key, value);
  }
  std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Counted after the filtering above, so the number matches the entries that follow; ReadTable
  // relies on it to find the start of the next table.
  ar << static_cast<int>(entries.size());
  for (auto& [key, value] : entries) {
    int k = key;
    ar << k;
    RecordIo(ar, *value, kArchiveVersion);
  }
}

template <class T>
using Staged = std::vector<std::pair<int, std::unique_ptr<T>>>;

template <class T>
void ReadTable(CArchive& ar, int version, Staged<T>& out) {
  int count = 0;
  ar >> count;
  // The sign is tested before the cast below, which would turn -1 into a huge unsigned count.
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  ar.CheckCount(static_cast<ULONGLONG>(count), EntryMinBytes<T>());
  for (int i = 0; i < count; ++i) {
    int key = 0;
    ar >> key;
    auto def = std::make_unique<T>();
    RecordIo(ar, *def, version);
    // Repeated keys are kept here in file order; StoreTable lets the last one win.
    out.emplace_back(key, std::move(def));
  }
}

// A key already present is given the new object; the old one is freed.
template <class T>
void StoreTable(COwnIntMap<T>& table, Staged<T>& staged) {
  for (auto& [key, def] : staged) {
    T* old = nullptr;
    if (table.Lookup(key, old) && old != def.get()) delete old;
    // Ownership moves to the map here; without release the staged pointer would also delete the
    // object.
    table.SetAt(key, def.release());
  }
}

// A file stamped 20180927 or earlier holds 16 bits, so flags from 0x10000 up come back as 0 from
// it. Reading the wrong width would shift each parameter after this word.
void OptionWordIo(CArchive& ar, int version, unsigned& word) {
  if (ar.IsStoring()) {
    ar << word;
  } else if (version > kOptionWordWideAfter) {
    ar >> word;
  } else {
    WORD narrow = 0;
    ar >> narrow;
    word = narrow;
  }
}

// The parameter rows in file order; a writer passes kArchiveVersion and so writes every row.
void ParamRows(CArchive& ar, int version, DialogParams& v) {
  CCalPara& p = v.para;
  OptionWordIo(ar, version, p.nCalOption);
  ArchiveValue(ar, p.nSettleIterMax);
  ArchiveValue(ar, p.dSettleIterTol);
  ArchiveValue(ar, p.bBaseUseSettleStiff);
  ArchiveValue(ar, p.bNewMethodCalK);
  ArchiveValue(ar, p.bAddForceMindlinCJ);
  ArchiveValue(ar, p.bNoMaxLayerThick);
  ArchiveValue(ar, p.dMaxLayerThick);
  ArchiveValue(ar, p.nPilePunchMode);
  ArchiveValue(ar, p.nColumnWallLoadMode);
  ArchiveValue(ar, p.bInPlane);
  ArchiveValue(ar, p.bOutPlane);
  ArchiveValue(ar, p.dLLTorsionModify);
  ArchiveValue(ar, p.iWaterAndRenfang);
  ArchiveValue(ar, p.nSupportLenMode);
  ArchiveValue(ar, p.dSupportLen);
  ArchiveValue(ar, p.dSupportSpanRatio);
  ArchiveValue(ar, p.iTwoPileDaisMethod);
  ArchiveValue(ar, p.nRoundDigits);
  ArchiveValue(ar, p.bMinCalDepth);
  ArchiveValue(ar, p.dMinCalDepth);
  for (int& s : v.stages) ArchiveValue(ar, s);
  ArchiveValue(ar, v.superBaseModel);
  ArchiveValue(ar, p.dAnchorYieldRatio);
  ArchiveValue(ar, p.dSolidStiffReduce);
  // This test includes its date while the following ones exclude theirs: a file stamped 20170604
  // holds the tolerance, but one stamped 20171016 does not yet hold dCtrlLambda.
  if (version >= 20170604) ArchiveValue(ar, v.threePileTolerance);
  if (version > 20171016) ArchiveValue(ar, p.dCtrlLambda);
  if (version > 20180103) ArchiveValue(ar, p.dWallRatioLB);
  if (version > 20180425) {
    ArchiveValue(ar, p.iMultiLayerMethod);
    ArchiveValue(ar, p.iEqualActionMethod);
    ArchiveValue(ar, p.dDeformRatio);
    ArchiveValue(ar, p.dStressRatio);
  }
  if (version > 20190206) {
    ArchiveValue(ar, p.dRsMinYyBot);
    ArchiveValue(ar, p.dPileImportant);
  }
  if (version > 20190726) {
    ArchiveValue(ar, p.dDaisLBRatio);
    // Slot 0 holds a named field; reserved element 0 is never stored (element 0 and 1 of the ints).
    ArchiveValue(ar, p.dFeaMemoryGB);
    for (int i = 1; i < 100; ++i) ArchiveValue(ar, p.dReservePara[i]);
    ArchiveValue(ar, p.nRfLoadType);
    ArchiveValue(ar, p.bCombWallAsRect);
    // The loop begins at 2 because the two named integers above fill slots 0 and 1; together they
    // keep the block at 100 integers, as the doubles have 100 with dFeaMemoryGB. A further named
    // field must take over a slot, not add one.
    for (int i = 2; i < 100; ++i) ArchiveValue(ar, p.nReservePara[i]);
  }
}

void CaptureGlobals(DialogParams& v) {
  std::copy(std::begin(g_nStageSwitches), std::end(g_nStageSwitches), v.stages);
  v.superBaseModel = g_bSuperBaseModel;
  v.threePileTolerance = g_dThreePileTolerance;
}

}  // namespace

void SaveJcdlgPre() {
  CBaseModel* model = g_pCurModel;
  if (model == nullptr || model->m_pCalPara == nullptr) return;
  auto params = std::make_unique<DialogParams>();
  // The rows are written from a copy, since ParamRows takes its values by modifiable reference for
  // both directions.
  params->para = *model->m_pCalPara;
  CaptureGlobals(*params);
  StoreResultArchive(L"jcdlg.pre", [&](CArchive& ar) {
    // The version goes first because the readers choose the layout of everything behind it by this
    // number. The tables then follow in the order in which LoadJcdlgPre reads them.
    ar << kArchiveVersion;
    WriteTable(ar, model->m_mapPileKDef, false);
    WriteTable(ar, model->m_mapSoilKDef, false);
    WriteTable(ar, model->m_mapSoilGDef, false);
    WriteTable(ar, model->m_mapPlateLoadDef, false);
    WriteTable(ar, model->m_mapSlabGroup, false);
    WriteTable(ar, model->m_mapPlateThickDef, true);
    ParamRows(ar, kArchiveVersion, *params);
  });
}

namespace {

// The parameter rows of params checked against their ranges (source names the file) and put in use.
void ApplyParams(CBaseModel& model, DialogParams& params, int version, const CString& source) {
  // All checks work on params before anything is copied to the model or the globals, so the rest
  // of the program does not see an unchecked value.
  CheckAdvancedParams(params.para, params.threePileTolerance, source);
  for (int i = 0; i < kStageSwitchCount; ++i) {
    CString name;
    name.Format(L"g_nStageSwitches[%d]", i);
    CheckParamInt(params.stages[i], 0, 1, 1, name.GetString(), source);
  }
  CheckParamInt(params.superBaseModel, 0, 1, 0, L"g_bSuperBaseModel", source);
  // A file stamped 20180308 with option word 0x4000 ends up with 0x6810.
  if (version < kOldOptionBitsBefore) params.para.nCalOption |= kOldOptionBits;
  *model.m_pCalPara = params.para;
  std::copy(std::begin(params.stages), std::end(params.stages), g_nStageSwitches);
  g_bSuperBaseModel = params.superBaseModel;
  g_dThreePileTolerance = params.threePileTolerance;
}

// This edition's result folder holds no "jcdlg.pre": the parameters (not the attribute tables, which
// name the plates of that folder's mesh) of the newest one another edition's folder holds, with a line
// saying so; 1 taken, 0 none.
int TakeOtherEditionParams(CBaseModel& model) {
  // Both name lists are indexed by edition number, so their order must follow the numbers that
  // CurrentEdition and ResultFolderOf use.
  static const wchar_t* const zh[3] = {L"中国规范", L"欧洲规范EC2", L"ACI 318M-14"};
  static const wchar_t* const en[3] = {L"the Chinese codes", L"Eurocode 2", L"ACI 318M-14"};
  const int edition = CurrentEdition();
  // An edition outside 0 to 2 has no entry in the name lists used for the message.
  if (g_strProjectPath.IsEmpty() || edition < 0 || edition > 2) return 0;
  int from = -1;
  CString source;
  CTime newest;
  for (int e = 0; e < 3; ++e) {
    if (e == edition) continue;
    const CString path = ResultFolderOf(g_strProjectPath, e) + L"\\jcdlg.pre";
    CFileStatus status;
    if (!CFile::GetStatus(path, status) || (status.m_attribute & CFile::directory) != 0) continue;
    // The first file found is taken whatever its time; later ones must be strictly newer, so on
    // equal times the lower edition number wins.
    if (from < 0 || status.m_mtime > newest) {
      from = e;
      source = path;
      newest = status.m_mtime;
    }
  }
  if (from < 0) return 0;
  auto params = std::make_unique<DialogParams>();
  // Starts from the values in use, as in LoadJcdlgPre, for the rows that an older file lacks.
  params->para = *model.m_pCalPara;
  CaptureGlobals(*params);
  bool paramsRead = false;
  int version = 0;
  LoadArchiveFile(source, nullptr, [&](CArchive& ar) {
    ar >> version;
    if (version < kFirstParamVersion || version > kArchiveVersion) return;
    // The tables are read only to bring the archive to the parameter rows, as nothing in the file
    // says where those begin. The entries are dropped when the lambda returns.
    Staged<CPileKDef> pileK;
    Staged<CSoilKDef> soilK;
    Staged<CSoilGDef> soilG;
    Staged<CPlateLoadDef> plateLoad;
    Staged<CSlabGroup> slabGroup;
    Staged<CPlateThickDef> thick;
    ReadTable(ar, version, pileK);
    ReadTable(ar, version, soilK);
    ReadTable(ar, version, soilG);
    ReadTable(ar, version, plateLoad);
    ReadTable(ar, version, slabGroup);
    if (version > kThickTableAfter) ReadTable(ar, version, thick);
    ParamRows(ar, version, *params);
    // Set after the last row, so a version out of range or a read broken off earlier leaves it
    // false and nothing is applied.
    paramsRead = true;
  });
  if (!paramsRead) return 0;
  ApplyParams(model, *params, version, source);
  // Said once a session for each folder: the data generation reads the archive twice.
  static CString said;
  const CString target = ResultArchivePath(L"jcdlg.pre");
  if (said != target) {
    said = target;
    CString line;
    if (QGetLanguageCode() == 1)
      line.Format(L"The result folder of %s holds no advanced parameters yet (jcdlg.pre): those set under %s are "
                  L"taken (%s); each edition keeps its advanced parameters in its own result folder",
                  en[edition], en[from], source.GetString());
    else
      line.Format(L"%s的结果文件夹中尚无高级参数（jcdlg.pre），已取用按%s设置的高级参数（%s）；各规范的高级参数分别保存在各自的结果文件夹中",
                  zh[edition], zh[from], source.GetString());
    CommandFunc::RefPrint(line.GetString());
  }
  return 1;
}

}  // namespace

int LoadJcdlgPre() {
  CBaseModel* model = g_pCurModel;
  if (model == nullptr || model->m_pCalPara == nullptr) return 0;
  // The other editions are consulted only when this folder's path is known and the file is absent.
  // A file that exists but cannot be read is not replaced by another edition's.
  if (const CString own = ResultArchivePath(L"jcdlg.pre");
      !own.IsEmpty() && GetFileAttributesW(own) == INVALID_FILE_ATTRIBUTES)
    return TakeOtherEditionParams(*model);
  Staged<CPileKDef> pileK;
  Staged<CSoilKDef> soilK;
  Staged<CSoilGDef> soilG;
  Staged<CPlateLoadDef> plateLoad;
  Staged<CSlabGroup> slabGroup;
  Staged<CPlateThickDef> thick;
  auto params = std::make_unique<DialogParams>();
  params->para = *model->m_pCalPara;
  CaptureGlobals(*params);
  bool tablesRead = false, paramsRead = false;
  int version = 0;
  const int read = LoadResultArchive(L"jcdlg.pre", [&](CArchive& ar) {
    ar >> version;
    if (version < kFirstVersion) return;
    ReadTable(ar, version, pileK);
    ReadTable(ar, version, soilK);
    ReadTable(ar, version, soilG);
    ReadTable(ar, version, plateLoad);
    ReadTable(ar, version, slabGroup);
    if (version > kThickTableAfter) ReadTable(ar, version, thick);
    tablesRead = true;
    // A file newer than this program still gives its attribute tables; its parameter rows are left
    // unread, because their layout is not known here.
    if (version < kFirstParamVersion || version > kArchiveVersion) return;
    ParamRows(ar, version, *params);
    paramsRead = true;
  });
  // Nothing in the model has changed up to this point. A negative result is passed on as -1, while
  // no file or a version before kFirstVersion gives 0.
  if (read <= 0 || !tablesRead) return read < 0 ? -1 : 0;
  StoreTable(model->m_mapPileKDef, pileK);
  StoreTable(model->m_mapSoilKDef, soilK);
  StoreTable(model->m_mapSoilGDef, soilG);
  StoreTable(model->m_mapPlateLoadDef, plateLoad);
  StoreTable(model->m_mapSlabGroup, slabGroup);
  // For files without a thickness table the staged list is empty and the model's definitions stay
  // as they are.
  StoreTable(model->m_mapPlateThickDef, thick);
  if (paramsRead) ApplyParams(*model, *params, version, ResultArchivePath(L"jcdlg.pre"));
  return 1;
}
