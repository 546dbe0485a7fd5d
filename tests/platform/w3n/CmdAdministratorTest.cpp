// Commands of the modelling platform: registered by name, the argument entry gets the numbers of
// the run, a second registration keeps the first entries.
#include <gtest/gtest.h>

#include "framework/CommandFunc.h"
#include "w3n/w3nCmdAdministrator.h"
#include "w3n/w3nInterfaceMgr.h"

namespace {

int g_plain = 0;
std::uint64_t g_w = 0;
std::int64_t g_l = 0;
void Plain() { ++g_plain; }
void Other() { g_plain += 100; }
void WithArgs(std::uint64_t w, std::int64_t l) { g_w = w, g_l = l; }

TEST(CmdAdministrator, EntriesByNameAndArguments) {
  kovcmd::ResetFramework();
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_one", &Plain, &WithArgs, nullptr, nullptr, 5));
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_one", &Other, nullptr, nullptr, nullptr, 0));
  ASSERT_TRUE(w3nCmdAdministrator::AddCommand(L"w3n_two", &Other, nullptr, nullptr, nullptr, 0));
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"W3N_ONE"), 0);
  EXPECT_EQ(g_plain, 1);
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"w3n_one", 7, -3), 0);
  EXPECT_EQ(g_plain, 1);
  EXPECT_EQ(g_w, 7u);
  EXPECT_EQ(g_l, -3);
  EXPECT_EQ(w3nInterfaceMgr::RunCmdFromName(L"w3n_two", 7, -3), 0);  // no argument entry: the plain one
  EXPECT_EQ(g_plain, 101);
  std::size_t ones = 0;
  for (const auto& e : kovcmd::Commands()) ones += e.name == L"w3n_one";
  EXPECT_EQ(ones, 1u);
  kovcmd::ResetFramework();
}

}  // namespace
