// The drawing database: groups number their members by position, the model file reads back
// blocks and groups, and a damaged file leaves the database as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/winapi/TempDir.h"
#include "w3n/w3nDbBlock.h"
#include "w3n/w3nSerializeFilter.h"

namespace {

// Saves small databases, reads them back whole or damaged, and checks what is left in memory.
// Blocks are written under their class name, and reading needs a factory registered for that name,
// which TestValueBlock has and TestOtherBlock lacks. The two ways of loading differ on failure:
// OpenFile on a database keeps the previous content, while Open of the interface manager leaves
// the working database empty. The last test covers the memory pool on its own.
class TestValueBlock : public w3nDbBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestValueBlock"; }
  void Serialize(w3nSerializeFilter* f) override {
    // Both branches must list the same fields in the same order, since the reader takes them back
    // in the order they were written.
    if (f->IsStoring())
      *f << value << text;
    else
      *f >> value >> text;
  }
  static w3nDbBlock* Create() { return new TestValueBlock; }
  double value = 0;
  CString text;
};

class TestOtherBlock : public TestValueBlock {
 public:
  const wchar_t* GetClassNameW() const override { return L"TestOtherBlock"; }
};

// Registered during static initialisation, before any test runs; a positive result means success,
// which the first test asserts.
const int kRegistered = w3nDbBlockClassID::AddClass(L"TestValueBlock", &TestValueBlock::Create);

// Returns the id given by the group, not the one from AddBlock, because the group's id carries the
// member's position as its save number.
w3nUniqueID AddValue(w3nDataBase& db, w3nDbGroup& g, double v) {
  auto* b = new TestValueBlock;
  b->value = v;
  b->text = L"桩";
  return g.Append(db.AddBlock(b));
}

TEST(DbBlock, GroupOfThreeReadBackKeepsSaveNumbers) {
  ASSERT_GT(kRegistered, 0);
  TempDir dir;
  w3nDataBase db;
  w3nDbGroup& g = db.Group(L"piles");
  const w3nUniqueID a = AddValue(db, g, 1.5), b = AddValue(db, g, 2.5), c = AddValue(db, g, 3.5);
  EXPECT_EQ(c.GetSave(), 2);
  ASSERT_TRUE(db.EraseBlock(b));
  EXPECT_EQ(g[1], c);  // the last member moved up
  EXPECT_EQ(g[1].GetSave(), 1);
  // The erase left 1.5 and 3.5, so this member takes position 2 again and the file holds 1.5, 3.5,
  // 4.5.
  AddValue(db, g, 4.5);
  std::wstring error;
  ASSERT_TRUE(db.SaveFile(dir.win(L"m.tmp"), error)) << std::string(error.begin(), error.end());
  w3nDataBase back;
  ASSERT_TRUE(back.OpenFile(dir.win(L"m.tmp"), error));
  w3nDbGroup* piles = back.FindGroup(L"piles");
  ASSERT_NE(piles, nullptr);
  ASSERT_EQ(piles->GetCount(), 3);
  const double expected[] = {1.5, 3.5, 4.5};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ((*piles)[i].GetSave(), i);
    auto* block = dynamic_cast<TestValueBlock*>(back.GetBlock((*piles)[i]));
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->value, expected[i]);
    EXPECT_EQ(std::wstring(block->text.GetString()), L"桩");
  }
  EXPECT_EQ((*piles)[0], a);  // ids survive the file
  // Outside the group: no object.
  EXPECT_EQ((*piles)[3], w3nUniqueID::ERR);
  EXPECT_EQ((*piles)[-1], w3nUniqueID::ERR);
  EXPECT_EQ(back.GetBlock(w3nUniqueID::ERR), nullptr);
}

TEST(DbBlock, DamagedFileChangesNothing) {
  TempDir dir;
  w3nDataBase db;
  w3nDbGroup& g = db.Group(L"g");
  AddValue(db, g, 1.0);
  g.Append(db.AddBlock(new TestOtherBlock));  // a class never registered
  std::wstring error;
  // Saving succeeds even for the unregistered class; only reading needs the factory.
  ASSERT_TRUE(db.SaveFile(dir.win(L"unknown.tmp"), error));
  // Removes the unregistered block, so failures of the shortened copies come from the cut and not
  // from the class.
  db.EraseBlock(g[1]);
  ASSERT_TRUE(db.SaveFile(dir.win(L"good.tmp"), error));
  std::ifstream in(dir.native() + "/good.tmp", std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  // The cuts fall inside the leading signature, shortly after it, and three bytes before the end,
  // where nearly everything has already been read.
  for (std::size_t cut : {std::size_t{4}, std::size_t{20}, bytes.size() - 3}) {
    dir.write("short.tmp", bytes.substr(0, cut));
    w3nDataBase target;
    w3nDbGroup& kept = target.Group(L"kept");
    // Gives the target content of its own; with an empty one, a read that wiped it would go
    // unnoticed.
    AddValue(target, kept, 9.0);
    error.clear();
    EXPECT_FALSE(target.OpenFile(dir.win(L"short.tmp"), error)) << cut;
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target.BlockCount(), 1) << cut;
    EXPECT_NE(target.FindGroup(L"kept"), nullptr);
  }
  w3nDataBase target;
  EXPECT_FALSE(target.OpenFile(dir.win(L"unknown.tmp"), error));
  EXPECT_NE(error.find(L"TestOtherBlock"), std::wstring::npos);
  EXPECT_EQ(target.BlockCount(), 0);
  // A stored count far beyond the file stops the read too.
  std::string huge = bytes;
  // Bytes are overwritten in place, so the file keeps its length and only the stored count
  // disagrees with it.
  huge[12] = '\xff';
  huge[13] = '\xff';
  huge[14] = '\xff';
  dir.write("huge.tmp", huge);
  EXPECT_FALSE(target.OpenFile(dir.win(L"huge.tmp"), error));
}

}  // namespace

#include "w3n/w3nInterfaceMgr.h"
#include "winapi/Headless.h"

namespace {

TEST(DbBlock, InterfaceOpenOfADamagedFileLeavesAnEmptyDrawing) {
  TempDir dir;
  std::vector<std::wstring> log;
  // The sink holds a reference to the local log, so it has to be removed before this test returns.
  headless::SetLogSink([&](const std::wstring& l) { log.push_back(l); });
  w3nDataBase* db = w3nDbAdministrator::GetWorkingDataBase();
  db->Clear();
  AddValue(*db, db->Group(L"g"), 2.0);
  // The extension is a process-wide setting that Save and Open append to the bare name, giving
  // model.tmp; the end of the test sets it again for later tests.
  w3nInterfaceMgr::SetDbFileExtendName(L"tmp");
  ASSERT_EQ(w3nInterfaceMgr::Save(dir.win(L"model").c_str()), 0);
  ASSERT_TRUE(std::filesystem::exists(dir.native() + "/model.tmp"));
  db->Clear();
  ASSERT_EQ(w3nInterfaceMgr::Open(dir.win(L"model").c_str()), 0);
  EXPECT_EQ(db->BlockCount(), 1);
  dir.write("cut.tmp", "W3NMODEL\x01");
  // One block is loaded at this point, so the zero count below shows that a failed Open discards
  // the old drawing.
  EXPECT_NE(w3nInterfaceMgr::Open(dir.win(L"cut").c_str()), 0);
  EXPECT_EQ(db->BlockCount(), 0);
  EXPECT_EQ(db->FindGroup(L"g"), nullptr);
  bool named = false;
  for (const auto& l : log) named = named || l.find(L"cut.tmp ends early or is damaged") != std::wstring::npos;
  EXPECT_TRUE(named);
  // With a place for the reason the caller says it in its own words: nothing is printed.
  ASSERT_EQ(w3nInterfaceMgr::Open(dir.win(L"model").c_str()), 0);
  // The earlier failure was logged, so the log must be emptied for the check that this one prints
  // nothing.
  log.clear();
  std::wstring why;
  EXPECT_NE(w3nInterfaceMgr::Open(dir.win(L"cut").c_str(), &why), 0);
  EXPECT_NE(why.find(L"cut.tmp ends early or is damaged"), std::wstring::npos);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(db->BlockCount(), 0);
  headless::SetLogSink({});
  w3nInterfaceMgr::SetDbFileExtendName(L"qlc");
}

}  // namespace

#include "w3n/w3nMempool.h"

namespace {

TEST(Mempool, BlocksComeBackZeroFilledAndAreReused) {
  w3nMempool* pool = w3nMempool::GetInstance(nullptr);
  auto* a = static_cast<unsigned char*>(pool->allocate(40));
  for (int i = 0; i < 40; ++i) EXPECT_EQ(a[i], 0) << i;
  auto* b = static_cast<unsigned char*>(pool->allocate(40));
  EXPECT_NE(a, b);
  // Any fundamental type may be placed in a block, so its address has to be a multiple of the
  // strictest fundamental alignment.
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b) % alignof(std::max_align_t), 0u);
  pool->deallocate(a, 40);
  EXPECT_EQ(pool->allocate(40), a);  // the freed block first
  // The reused block has the same address as a, so it is given back through a, with the size it
  // was requested with.
  pool->deallocate(a, 40);
  pool->deallocate(b, 40);
}

}  // namespace
