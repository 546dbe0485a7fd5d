#include "winapi/FileApi.h"
#include "winapi/Module.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cwchar>
#include <string>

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

// Loaded ahead, a library is the one LoadLibraryW gives, with today's reference count: one
// FreeLibrary unloads it (its state starts afresh on the next load). A library that cannot load
// fails LoadLibraryW with the loader's message as without the early load.
TEST_F(ModuleTest, LibraryLoadedAheadIsTheOneLoadedLater) {
  PreloadLibraryW(L"winapiProbe.dll");
  PreloadLibraryW(L"WINAPIPROBE.DLL");  // on its way: no second load
  HMODULE a = LoadLibraryW(L"winapiProbe.dll");
  ASSERT_NE(a, nullptr) << GetLastLoadErrorText();
  EXPECT_EQ(ProcAs<int (*)()>(GetProcAddress(a, "ProbeAnswer"))(), 4711);
  EXPECT_EQ(ProcAs<int (*)()>(GetProcAddress(a, "ProbeCountLoads"))(), 1);
  EXPECT_TRUE(FreeLibrary(a));
  EXPECT_EQ(GetModuleHandleW(L"winapiProbe.dll"), nullptr);
  HMODULE again = LoadLibraryW(L"winapiProbe.dll");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(ProcAs<int (*)()>(GetProcAddress(again, "ProbeCountLoads"))(), 1);
  PreloadLibraryW(L"winapiProbe.dll");  // already loaded: nothing to do
  EXPECT_TRUE(FreeLibrary(again));
  EXPECT_EQ(GetModuleHandleW(L"winapiProbe.dll"), nullptr);

  for (const wchar_t* name : {L"noSuchModule.dll", L"winapiProbeBroken.dll"}) {
    SCOPED_TRACE(std::string(name, name + std::wcslen(name)));
    EXPECT_EQ(LoadLibraryW(name), nullptr);
    const std::string without = GetLastLoadErrorText();
    EXPECT_FALSE(without.empty());
    PreloadLibraryW(name);
    SetLastError(0);
    EXPECT_EQ(LoadLibraryW(name), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(GetLastLoadErrorText(), without);
  }
  EXPECT_NE(GetLastLoadErrorText().find("ProbeNowhereDefined"), std::string::npos) << GetLastLoadErrorText();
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
