#pragma once
// Records stored into and loaded from archive bytes through a file of a temporary folder.
#include <cstdint>
#include <cstring>
#include <string>

#include "classlib/CArchive.h"
#include "classlib/CException.h"
#include "classlib/CFile.h"
#include "platform/winapi/TempDir.h"

class ArchiveBytes {
 public:
  template <class T>
  std::string Store(T& record) {
    {
      CFile f(dir.win(L"a.bin").c_str(), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      record.Serialize(ar);
      ar.Close();
    }
    return dir.read("a.bin");
  }
  /// Loads the bytes into the record; true when the archive raised.
  template <class T>
  bool Load(const std::string& bytes, T& record) {
    dir.write("b.bin", bytes);
    CFile f(dir.win(L"b.bin").c_str(), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    try {
      record.Serialize(ar);
    } catch (CException* e) {
      e->Delete();
      return true;
    }
    return false;
  }
  static std::string I32(std::int32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
  static std::string F32(float v) { return std::string(reinterpret_cast<const char*>(&v), 4); }
  static std::string F64(double v) { return std::string(reinterpret_cast<const char*>(&v), 8); }

  TempDir dir;
};
