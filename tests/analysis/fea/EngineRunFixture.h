#pragma once
// A main model in a temporary project folder whose program folder holds the engine library; the
// host's log lines are collected. Shared by the suites that run models through the engine.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "model/CBaseModel.h"
#include "winapi/Headless.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"

class EngineRunFixture : public ::testing::Test {
 protected:
  explicit EngineRunFixture(const char* prefix) : m_prefix(prefix) {}

  static std::string BinDir() {
    const char* bin = std::getenv("VEZA_BIN_DIR");
    return bin != nullptr ? bin : std::filesystem::current_path().string();
  }
  void SetUp() override {
    SetProgramFolder(ToWindowsPath(BinDir()));
    m_dir = veza_test::PrivateTemp() /
            (m_prefix + std::to_string(::getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir);
    SetProjectPath(CString(ToWindowsPath(m_dir.string()).c_str()));
    CreateMainModel();
    g_pCurModel = g_pMainModel;
    headless::SetLogSink([this](const std::wstring& line) { m_log += line + L"\n"; });
  }
  void TearDown() override {
    headless::SetLogSink(nullptr);
    DeleteMainModel();
    g_pCurModel = nullptr;
    SetProjectPath(CString());
    SetProgramFolder(std::wstring());
    std::error_code ec;
    std::filesystem::remove_all(m_dir, ec);
  }
  CBaseModel& M() { return *g_pMainModel; }

  std::string m_prefix;
  std::filesystem::path m_dir;
  std::wstring m_log;
};
