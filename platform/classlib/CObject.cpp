/*
 * Keeps a linked registry of class descriptions and uses it to find, create and load classes by
 * name. ClassInit objects add descriptions when constructed and take them out when destroyed, so a
 * lookup sees just the classes registered at that moment. Kind tests bypass the registry and
 * follow the base-class pointers.
 */
#include "classlib/CObject.h"

#include <cstring>
#include "classlib/CArchive.h"

CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr, nullptr, nullptr};

namespace {

// The function-local static makes the head usable by ClassInit constructors in other source files,
// whatever order their statics are initialised in.
CRuntimeClass*& registryHead() {
  static CRuntimeClass* head = nullptr;
  return head;
}

const classlib::ClassInit initCObject(&CObject::classCObject);

}  // namespace

// A repeated registration returns early, since linking a description twice would make the chain
// loop. New entries go to the front.
classlib::ClassInit::ClassInit(CRuntimeClass* pNewClass) : m_pClass(pNewClass) {
  for (CRuntimeClass* p = registryHead(); p != nullptr; p = p->m_pNextClass)
    if (p == pNewClass) return;
  pNewClass->m_pNextClass = registryHead();
  registryHead() = pNewClass;
}

classlib::ClassInit::~ClassInit() {
  for (CRuntimeClass** link = &registryHead(); *link != nullptr; link = &(*link)->m_pNextClass) {
    if (*link == m_pClass) {
      *link = m_pClass->m_pNextClass;
      m_pClass->m_pNextClass = nullptr;
      return;
    }
  }
}

CObject* CRuntimeClass::CreateObject() const {
  return m_pfnCreateObject != nullptr ? m_pfnCreateObject() : nullptr;
}

// A class counts as derived from itself. A null argument gives FALSE, because the loop ends before
// null is compared.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
  for (const CRuntimeClass* p = this; p != nullptr; p = p->m_pBaseClass)
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  for (CRuntimeClass* p = registryHead(); p != nullptr; p = p->m_pNextClass)
    if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0) return p;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR lpszClassName) {
  if (lpszClassName == nullptr) return nullptr;
  return FromName(WideToUtf8(lpszClassName).c_str());
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
  CRuntimeClass* p = FromName(lpszClassName);
  return p != nullptr ? p->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCWSTR lpszClassName) {
  CRuntimeClass* p = FromName(lpszClassName);
  return p != nullptr ? p->CreateObject() : nullptr;
}

void CRuntimeClass::Store(CArchive& ar) const {
  // The casts keep the low 16 bits, so a schema of 0x80000005 is stored as 5. The name follows
  // without a terminator.
  const WORD nLen = static_cast<WORD>(std::strlen(m_lpszClassName));
  ar << static_cast<WORD>(m_wSchema) << nLen;
  ar.Write(m_lpszClassName, nLen);
}

CRuntimeClass* CRuntimeClass::Load(CArchive& ar, UINT* pwSchemaNum) {
  WORD wSchema = 0, nLen = 0;
  ar >> wSchema >> nLen;
  if (pwSchemaNum != nullptr) *pwSchemaNum = wSchema;
  constexpr WORD kMaxName = 64;
  // At most 63 bytes are accepted, so the zero-filled buffer still terminates the name for
  // FromName.
  if (nLen >= kMaxName) return nullptr;
  char name[kMaxName] = {0};
  if (ar.Read(name, nLen) != nLen) AfxThrowArchiveException(CArchiveException::endOfFile);
  return FromName(name);
}

CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
  return GetRuntimeClass()->IsDerivedFrom(pClass);
}

BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

CObject* classlib::ReadObjectOf(CArchive& ar, const CRuntimeClass* pClass) { return ar.ReadObject(pClass); }
