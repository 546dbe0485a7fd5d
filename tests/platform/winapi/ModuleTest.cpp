#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The probe library is written to the program folder of the build (VEZA_BIN_DIR).
class ModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramFolder(ToWindowsPath(VezaBinDir()));
  }
  void TearDown() override { SetProgramFolder(L""); }
};

int StandInValue() { return 7; }

}  // namespace

TEST_F(ModuleTest, RealLibraryLoadsByDllNameWithReferenceCount) {
  HMODULE a = LoadLibraryW(L"winapiProbe.dll");
  ASSERT_NE(a, nullptr) << GetLastLoadErrorText();
  HMODULE b = LoadLibraryW(L"WINAPIPROBE.DLL");  // same module, second reference
  EXPECT_EQ(a, b);
  EXPECT_EQ(GetModuleHandleW(L"winapiprobe.dll"), a);
  auto answer = ProcAs<int (*)()>(GetProcAddress(a, "ProbeAnswer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(), 4711);
  EXPECT_EQ(GetProcAddress(a, "NoSuchExport"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);

  auto count = ProcAs<int (*)()>(GetProcAddress(a, "ProbeCountLoads"));
  EXPECT_EQ(count(), 1);
  EXPECT_TRUE(FreeLibrary(b));  // one reference left: the library's state survives
  EXPECT_EQ(ProcAs<int (*)()>(GetProcAddress(a, "ProbeCountLoads"))(), 2);
  wchar_t path[520];
  ASSERT_GT(GetModuleFileNameW(a, path, 520), 0u);
  EXPECT_NE(std::wstring(path).find(L"\\libwinapiProbe.so"), std::wstring::npos);
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_EQ(GetModuleHandleW(L"winapiProbe.dll"), nullptr);  // unloaded

  EXPECT_EQ(LoadLibraryW(L"noSuchModule.dll"), nullptr);
  EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
}

TEST_F(ModuleTest, StandInModuleAnswersUnderItsName) {
  RegisterStandInModule(L"vezaStandIn.dll", {{"StandInValue", reinterpret_cast<void*>(&StandInValue)}});
  HMODULE h = LoadLibraryW(L"VezaStandIn.dll");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(GetModuleHandleW(L"VEZASTANDIN.DLL"), h);
  auto fn = ProcAs<int (*)()>(GetProcAddress(h, "StandInValue"));
  ASSERT_NE(fn, nullptr);
  EXPECT_EQ(fn(), 7);
  EXPECT_EQ(GetProcAddress(h, "GetCurDbName"), nullptr);
  EXPECT_TRUE(FreeLibrary(h));
  UnregisterStandInModule(L"vezaStandIn.dll");
  EXPECT_EQ(LoadLibraryW(L"vezaStandIn.dll"), nullptr);

  // A stand-in wins over a library file of the same name.
  RegisterStandInModule(L"winapiProbe.dll", {{"ProbeAnswer", reinterpret_cast<void*>(&StandInValue)}});
  HMODULE p = LoadLibraryW(L"winapiProbe.dll");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(ProcAs<int (*)()>(GetProcAddress(p, "ProbeAnswer"))(), 7);
  EXPECT_EQ(GetProcAddress(p, "ProbeCountLoads"), nullptr);
  FreeLibrary(p);
  UnregisterStandInModule(L"winapiProbe.dll");
}

TEST_F(ModuleTest, ResourceHandleSwitches) {
  HINSTANCE program = GetModuleHandleW(nullptr);
  EXPECT_EQ(AfxGetResourceHandle(), program);
  HMODULE probe = LoadLibraryW(L"winapiProbe.dll");
  AfxSetResourceHandle(probe);
  EXPECT_EQ(AfxGetResourceHandle(), probe);
  AfxSetResourceHandle(program);
  FreeLibrary(probe);
}
