// Result-archive record of a strip footing with an empty combination slot (a model with two
// quasi-permanent combinations leaves one): written as a zeroed record, so the layout is kept.
#include <gtest/gtest.h>
#include "tests/PrivateTemp.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "winapi/PathMap.h"

namespace {

std::string StoredStrip(CTiaoji& t, const char* name) {
  const std::filesystem::path file = veza_test::PrivateTemp() / name;
  {
    CFile f(ToWindowsPath(file.string()).c_str(), CFile::modeCreate | CFile::modeWrite);
    CArchive ar(&f, CArchive::store);
    t.Serialize(ar, 20191230);
    ar.Close();
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(StripArchive, EmptyCombinationSlotIsWrittenAsAZeroedRecord) {
  CTiaoji holed, whole;
  for (CTiaoji* t : {&holed, &whole}) {
    t->m_aCombResult.Add(new CTiaojiResult());
    t->m_aCombResult.Add(t == &whole ? new CTiaojiResult() : nullptr);
    t->m_aCombResult.Add(new CTiaojiResult());
    t->m_aCombResult[0]->m_fPkAvg = 120.0f;
    t->m_aCombResult[2]->m_fAs = 382.4f;
  }
  const std::string a = StoredStrip(holed, "strip-holed.bin"), b = StoredStrip(whole, "strip-whole.bin");
  ASSERT_FALSE(a.empty());
  EXPECT_TRUE(a == b);
}

}  // namespace
