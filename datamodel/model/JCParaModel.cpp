#include "model/JCParaModel.h"

#include "classlib/CArchive.h"

namespace {
bool Usable(int id) { return id >= 1 && id < JCParaModel::kEntries; }
}  // namespace

JCParaModel::JCParaModel()
    : m_aInt(kEntries, 0), m_aDouble(kEntries, 0.0), m_aBool(kEntries, 0), m_aString(kEntries) {}

JCParaModel::~JCParaModel() = default;

int JCParaModel::GetInt(E_JCPARA id) const { return Usable(id) ? m_aInt[id] : 0; }
double JCParaModel::GetDouble(E_JCPARA id) const { return Usable(id) ? m_aDouble[id] : 0.0; }
int JCParaModel::GetBool(E_JCPARA id) const { return Usable(id) ? m_aBool[id] : 0; }
CString JCParaModel::GetString(E_JCPARA id) const { return Usable(id) ? m_aString[id] : CString(); }

void JCParaModel::SetInt(E_JCPARA id, int value) {
  if (Usable(id)) m_aInt[id] = value;
}
void JCParaModel::SetDouble(E_JCPARA id, double value) {
  if (Usable(id)) m_aDouble[id] = value;
}
void JCParaModel::SetBool(E_JCPARA id, int value) {
  if (Usable(id)) m_aBool[id] = value;
}
void JCParaModel::SetString(E_JCPARA id, const CString& value) {
  if (Usable(id)) m_aString[id] = value;
}

void JCParaModel::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << static_cast<int>(kFileStamp);
    for (int v : m_aInt) ar << v;
    for (double v : m_aDouble) ar << v;
    for (int v : m_aBool) ar << v;
    for (const CString& s : m_aString) ar << s;
    return;
  }
  // Read into scratch tables and take them only once the whole file is read, so that a file that
  // ends early leaves the model as it was; the archive's end-of-file error reaches the caller.
  JCParaModel scratch;
  int stamp = 0;
  ar >> stamp;
  for (int& v : scratch.m_aInt) ar >> v;
  for (double& v : scratch.m_aDouble) ar >> v;
  for (int& v : scratch.m_aBool) ar >> v;
  for (CString& s : scratch.m_aString) ar >> s;
  m_aInt.swap(scratch.m_aInt);
  m_aDouble.swap(scratch.m_aDouble);
  m_aBool.swap(scratch.m_aBool);
  m_aString.swap(scratch.m_aString);
}
