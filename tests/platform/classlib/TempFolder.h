#pragma once
// Scratch folder for file tests, with Windows-form paths and archive byte helpers.
#include <filesystem>
#include "tests/PrivateTemp.h"
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>
#include <unistd.h>

#include "classlib/afx.h"
#include "winapi/PathMap.h"

class TempFolder {
 public:
  TempFolder() {
    m_native = veza_test::PrivateTemp() /
               ("classlib-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter()++));
    std::filesystem::create_directories(m_native);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(m_native, ec);
  }
  /// Windows-form path of a name inside the folder.
  CString Path(const std::wstring& name) const { return CString(ToWindowsPath(m_native.string()) + L"\\" + name); }
  std::string Native(const std::string& name) const { return (m_native / name).string(); }

  std::vector<BYTE> ReadBytes(const std::string& name) const {
    std::ifstream in(Native(name), std::ios::binary);
    return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
  }
  void WriteBytes(const std::string& name, const std::vector<BYTE>& bytes) const {
    std::ofstream out(Native(name), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  /// Bytes an archive holds after fn stored into it.
  std::vector<BYTE> Store(const std::function<void(CArchive&)>& fn) const {
    {
      CFile f(Path(L"store.bin"), CFile::modeCreate | CFile::modeWrite);
      CArchive ar(&f, CArchive::store);
      fn(ar);
      ar.Close();
    }
    return ReadBytes("store.bin");
  }
  /// Runs fn on a loading archive over the given bytes.
  void Load(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& fn) const {
    WriteBytes("load.bin", bytes);
    CFile f(Path(L"load.bin"), CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    fn(ar);
  }

 private:
  static int& counter() {
    static int n = 0;
    return n;
  }
  std::filesystem::path m_native;
};
