#pragma once
// Shared helpers of the mesher tests: folders, templates, a model database and one job with storage.
#include "ExampleDirs.h"
#include "tests/PrivateTemp.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "MeshJob.h"
#include "dao/zorDAODatabase.h"
#include "examples/ModelDbBuilder.h"
#include "winapi/PathMap.h"

namespace meshtest {

inline std::wstring TemplateFile(const char* name) { return ToWindowsPath(BuildDir() + "/bin/qeljc/" + name); }

/// A fresh folder under the system temporary folder (native path).
inline std::string FreshFolder(const std::string& name) {
  const auto dir = veza_test::PrivateTemp() / ("veza-mesher-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

/// A model database at folder/Dravo_0.MDB, built by `fill`; returns its Windows-form path.
template <class Fill>
std::wstring MakeModel(const std::string& folder, Fill fill) {
  const std::wstring path = ToWindowsPath(folder + "/Dravo_0.MDB");
  fixtures::ModelDbBuilder b;
  EXPECT_TRUE(b.Create(TemplateFile("ZIZAZEDU.mdb"), path));
  fill(b);
  EXPECT_TRUE(b.Finish());
  return path;
}

/// One job with its storage, shared by the tests of a program (the storage is large).
inline MeshJob& Job() {
  static std::unique_ptr<MeshJob> job = [] {
    auto j = std::make_unique<MeshJob>();
    j->AllocateStorage();
    return j;
  }();
  return *job;
}

/// Opens a database for the length of a test.
struct OpenDb {
  explicit OpenDb(const std::wstring& path) { db.Open(path.c_str()); }
  ~OpenDb() {
    if (db.IsOpen()) db.Close();
  }
  zorDAODatabase db;
};

}  // namespace meshtest
