#pragma once
// Root class with run-time class information, dynamic creation by name and archive support.
#include "winapi/WinTypes.h"

class CArchive;
class CObject;

/// Iteration position of lists and maps (an opaque node pointer).
struct ClasslibPosition_;
using POSITION = ClasslibPosition_*;
#define BEFORE_START_POSITION (reinterpret_cast<POSITION>(static_cast<std::intptr_t>(-1)))

/// Description of a class derived from CObject: name, schema, creator and base.
struct CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                      // 0xFFFF when the class is not serialisable
  CObject* (*m_pfnCreateObject)();     // null when not dynamically creatable
  CRuntimeClass* m_pBaseClass;
  CRuntimeClass* m_pNextClass = nullptr;  // registry chain

  /// New instance of the class, or null when it cannot be created dynamically.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

  /// Registered class of that name (exact, case-sensitive), or null.
  static CRuntimeClass* FromName(LPCSTR lpszClassName);
  static CRuntimeClass* FromName(LPCWSTR lpszClassName);
  /// New instance of the registered class of that name, or null.
  static CObject* CreateObject(LPCSTR lpszClassName);
  static CObject* CreateObject(LPCWSTR lpszClassName);

  /// Writes the class reference of an archive: schema (16 bits), name length (16 bits), name.
  void Store(CArchive& ar) const;
  /// Reads a class reference written by Store; null when no class of that name is registered.
  static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

namespace classlib {
/// Adds a class to the registry searched by CRuntimeClass::FromName for as long as the
/// module that defines it stays loaded.
struct ClassInit {
  explicit ClassInit(CRuntimeClass* pNewClass);
  ~ClassInit();
  ClassInit(const ClassInit&) = delete;
  ClassInit& operator=(const ClassInit&) = delete;
  CRuntimeClass* m_pClass;
};
}  // namespace classlib

#define VERSIONABLE_SCHEMA (0x80000000)

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)            \
 public:                                       \
  static CRuntimeClass class##class_name;      \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                      \
  CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),         \
                                                 static_cast<UINT>(wSchema), pfnNew,                        \
                                                 RUNTIME_CLASS(base_class_name), nullptr};                  \
  static const classlib::ClassInit classlibInit_##class_name(&class_name::class##class_name);                     \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                        \
  CObject* class_name::CreateObject() { return new class_name; }                \
  CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                  \
  CObject* class_name::CreateObject() { return new class_name; }                                \
  CLASSLIB_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject) \
  CArchive& operator>>(CArchive& ar, class_name*& pOb) {                                        \
    pOb = static_cast<class_name*>(classlib::ReadObjectOf(ar, RUNTIME_CLASS(class_name)));      \
    return ar;                                                                                  \
  }

namespace classlib {
/// CArchive::ReadObject, reachable from the serial macros without including CArchive.h.
CObject* ReadObjectOf(CArchive& ar, const CRuntimeClass* pClass);
}  // namespace classlib

/// Base of the class library's objects.
class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  virtual void AssertValid() const {}

  BOOL IsKindOf(const CRuntimeClass* pClass) const;
  BOOL IsSerializable() const;

  static CRuntimeClass classCObject;

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

/// Checked downcast: the object when it is of that class (or derived), else null.
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(classlib::DynamicDownCast(RUNTIME_CLASS(class_name), object)))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

namespace classlib {
inline CObject* DynamicDownCast(const CRuntimeClass* pClass, CObject* pObject) {
  return pObject != nullptr && pObject->IsKindOf(pClass) ? pObject : nullptr;
}
}  // namespace classlib
