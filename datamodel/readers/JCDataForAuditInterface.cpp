#include "readers/JCDataForAuditInterface.h"

#include "hostapi/VezaHost.h"
#include "memberdesign/RK_C.h"
#include "model/JCBaseModel.h"
#include "model/SharedHelpers.h"
#include "readers/JCBaseReader.h"
#include "walk/JCModelRoots.h"
#include "winapi/FileApi.h"
#include "winapi/WinCrt.h"

#include <cerrno>
#include <string>
#include <vector>

namespace {
void MakeFolders() {
  if (JCBaseReader::GetWorkPath().IsEmpty()) return;
  CString folder;
  GetCalcFolder(folder);
  GetAuditFolder(folder);
  GetDrawingFolder(folder);
}

CString AuditFolder() {
  CString folder;
  GetAuditFolder(folder);
  return folder;
}

// Copies of files into the audit folder, each made beside its name and put in place by Commit with
// the others: a failed copy (a full disk) leaves the folder as it was, no copy half written. The files
// the copies replace are kept aside until Keep: a read of the copies that fails puts them back, so a
// failed run leaves the audit folder as it found it.
class AuditCopies {
 public:
  AuditCopies() = default;
  AuditCopies(const AuditCopies&) = delete;
  AuditCopies& operator=(const AuditCopies&) = delete;
  ~AuditCopies() {
    PutBack();
    for (const Made& m : m_made) RemoveTempFile(m.temp.c_str());
  }

  // folder\name copied beside the audit folder's copy: false when the source is missing or the copy
  // fails (an older copy would be audited as if it were current).
  bool Copy(const CString& folder, const wchar_t* name, CString& failure) {
    failure.Empty();
    const CString source = folder + name, target = AuditFolder() + name;
    if (_waccess(source, 0) != 0) return false;
    const std::wstring temp = TempPathBeside(target.GetString());
    m_made.push_back({source, target, temp, std::wstring(), false});
    if (CopyFileW(source, temp.c_str(), FALSE)) return true;
    failure = Failure(source);
    return false;
  }

  // Every copy put at its name; false (the folder as it was) when one cannot be.
  bool Commit(CString& failure) {
    failure.Empty();
    // A folder in a copy's place would stop the renames halfway: none is made then.
    for (const Made& m : m_made) {
      const DWORD a = GetFileAttributesW(m.target);
      if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_DIRECTORY) == 0) continue;
      failure = CopyFailure(m.source, SystemErrorText(EISDIR).c_str());
      return false;
    }
    for (Made& m : m_made) {
      // The file there goes to a temporary's name of its own (which it takes over), the copy to its name.
      if (_waccess(m.target, 0) == 0) {
        const std::wstring aside = TempPathBeside(m.target.GetString());
        if (!ReplaceFileWithTemp(m.target, aside.c_str())) {
          failure = Failure(m.source);
          PutBack();
          return false;
        }
        m.aside = aside;
      }
      m.placed = true;
      if (!ReplaceFileWithTemp(m.temp.c_str(), m.target)) {
        failure = Failure(m.source);
        PutBack();
        return false;
      }
      m.temp.clear();
    }
    return true;
  }

  // The copies put in place stay; the files they replaced go.
  void Keep() {
    for (const Made& m : m_made)
      if (!m.aside.empty()) RemoveTempFile(m.aside.c_str());
    m_made.clear();
  }

 private:
  struct Made {
    CString source, target;
    std::wstring temp;   // the copy being made, renamed over target by Commit
    std::wstring aside;  // the file target held before, until Keep or PutBack
    bool placed = false;
  };
  static CString Failure(const CString& source) { return CopyFailure(source, LastSystemErrorText().c_str()); }
  static CString CopyFailure(const CString& source, const CString& why) {
    if (QGetLanguageCode() == 1) return L"the file " + source + L" could not be copied into the audit folder " + AuditFolder() + L": " + why;
    return L"文件" + source + L"未能复制到工程校审文件夹" + AuditFolder() + L"：" + why;
  }
  // The copies put in place removed, the files they replaced back at their names.
  void PutBack() {
    for (Made& m : m_made) {
      if (!m.placed) continue;
      if (m.temp.empty()) DeleteFileW(m.target);
      if (!m.aside.empty()) ReplaceFileWithTemp(m.aside.c_str(), m.target);
      m.aside.clear();
      m.placed = false;
    }
  }
  std::vector<Made> m_made;
};

// folder\name copied into the audit folder and read by read (0 when it read): the copy kept when it
// reads, else the folder as it was.
template <class Read>
int CopyToAuditAndRead(const CString& folder, const wchar_t* name, CString& failure, Read read) {
  AuditCopies copies;
  if (!copies.Copy(folder, name, failure) || !copies.Commit(failure) || read() != 0) return 0;
  copies.Keep();
  return 1;
}
}  // namespace

JCDataForAuditInterface::JCDataForAuditInterface() : m_pAuditModel(new JCAuditModel()) {}

CString JCDataForAuditInterface::CalcFolder() const {
  CString folder;
  GetCalcFolder(folder);
  // The Eurocode 2 and ACI results lie beside the Chinese codes' folder, never in it.
  if (!folder.IsEmpty() && (m_nCodeEdition == 1 || m_nCodeEdition == 2)) folder += m_nCodeEdition == 1 ? L"EU" : L"US";
  return folder;
}

void JCDataForAuditInterface::SetWorkPath(CString path) { JCBaseReader::SetWorkPath(path); }
void JCDataForAuditInterface::GetWorkPath(CString& path) { path = JCBaseReader::GetWorkPath(); }

int JCDataForAuditInterface::InitModel() {
  MakeFolders();
  if (m_pAuditModel == nullptr) return 0;
  const CString calc = CalcFolder();
  // The three copies are made, then put in place, then read; any of them failing leaves the audit
  // folder as it was.
  AuditCopies copies;
  for (const wchar_t* name : {L"\\Dravo_0.mdb", L"\\Dravo_1.mdb", L"\\dravo.vdb"})
    if (!copies.Copy(calc, name, m_strCopyFailure)) return 0;
  if (!copies.Commit(m_strCopyFailure)) return 0;
  JCBaseReader reader;
  reader.SetJCModel(m_pAuditModel);
  if (reader.ReadModel() != 1) return 0;
  DelDetailModel();
  NewDetailModel();
  if (ReadDrawingModelDb(GetDetailModel(), eAuditModel) != 0) return 0;
  copies.Keep();
  return 1;
}

int JCDataForAuditInterface::ReadDravo_1() {
  if (m_bResultRead) return 1;
  MakeFolders();
  m_bResultRead = m_pAuditModel != nullptr &&
                  CopyToAuditAndRead(CalcFolder(), L"\\dravo_1.vdb", m_strCopyFailure,
                                     [this] { return m_pAuditModel->ReadResultDb(); });
  return m_bResultRead;
}

int JCDataForAuditInterface::ReadJCPlan() {
  if (m_bPlanRead) return 1;
  MakeFolders();
  CString drawing;
  GetDrawingFolder(drawing);
  m_bPlanRead = m_pAuditModel != nullptr &&
                CopyToAuditAndRead(drawing, L"\\JCPlan.vdb", m_strCopyFailure,
                                   [this] { return ReadPlanDatabase(m_pAuditModel); });
  return m_bPlanRead;
}

JCBaseModel* JCDataForAuditInterface::GetModel() {
  return m_pAuditModel != nullptr ? m_pAuditModel->GetBaseModel() : nullptr;
}

float JCDataForAuditInterface::GetSteel_fy(int grade) {
  float fy = 0, fyc = 0;
  GetRebarFy_GB(m_pAuditModel, grade, fy, fyc);
  return fy;
}

float JCDataForAuditInterface::GetConcrete_ft(int grade) {
  const float g = static_cast<float>(grade);
  float fc = 0, ft = 0, fck = 0, ftk = 0, ec = 0;
  concrete_strength(&g, &fc, &ft, &fck, &ftk, &ec);
  return ft;
}

void JCDataForAuditInterface::CloseModel() {
  delete m_pAuditModel;
  m_pAuditModel = nullptr;
  DelDetailModel();
}
