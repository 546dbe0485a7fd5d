#include "io/ReinforceFiles.h"

#include "fea/CFeaPlate.h"
#include "fea/CFsbModel.h"
#include "io/ArchiveFiles.h"
#include "model/CBaseModel.h"

namespace {

void StorePlates(CArchive& ar, const CFeaPlateArray* plates) {
  const int n = plates != nullptr ? static_cast<int>(plates->GetSize()) : 0;
  ar << n;
  for (int i = 0; i < n; ++i) {
    const CFeaPlate* p = plates->GetAt(i);
    ar << (p != nullptr ? p->m_dShow[0] : 0.0) << (p != nullptr ? p->m_dShow[1] : 0.0);
  }
}

}  // namespace

const wchar_t* ReinforceFileName(int face) {
  static const wchar_t* const kNames[4] = {L"Asux.data", L"Asdx.data", L"Asuy.data", L"Asdy.data"};
  return face >= 0 && face < 4 ? kNames[face] : nullptr;
}

int SaveReinforceFile(int face) {
  const wchar_t* name = ReinforceFileName(face);
  if (name == nullptr || g_pCurModel == nullptr) return 0;
  return StoreResultArchive(name, [](CArchive& ar) {
    ar << kArchiveVersion;
    StorePlates(ar, &g_pCurModel->m_aFeaPlate);
    StorePlates(ar, g_pFsbModel != nullptr ? &g_pFsbModel->m_aFeaPlate : nullptr);
  });
}
