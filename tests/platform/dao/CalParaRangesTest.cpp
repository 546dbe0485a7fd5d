#include "dao/CalParaRanges.h"

#include <gtest/gtest.h>

namespace {

// Each parameter at both ends of its range is read; just beyond, not finite, a text, empty or (for a
// switch) not whole, it is refused with its name, value and range.
TEST(CalParaRanges, EndsAreReadAndWhatLiesBeyondIsRefused) {
  struct Case {
    const wchar_t* section;
    const wchar_t* name;
    const wchar_t* value;
    bool within;
  };
  const Case cases[] = {
      {L"RaftCalPara", L"dWaterVolumeWeight", L"9", true},     {L"RaftCalPara", L"dWaterVolumeWeight", L"12", true},
      {L"RaftCalPara", L"dWaterVolumeWeight", L"9.8", true},   {L"RaftCalPara", L"dWaterVolumeWeight", L"8.99", false},
      {L"RaftCalPara", L"dWaterVolumeWeight", L"12.01", false}, {L"RaftCalPara", L"dWaterVolumeWeight", L"-9.8", false},
      {L"RaftCalPara", L"HEADWK", L"-500", true},              {L"RaftCalPara", L"HEADWK", L"500", true},
      {L"RaftCalPara", L"HEADWK", L" -3 ", true},              {L"RaftCalPara", L"HEADWK", L"500.5", false},
      {L"RaftCalPara", L"HEADWK", L"nan", false},              {L"RaftCalPara", L"HEADWK", L"inf", false},
      {L"RaftCalPara", L"HEADWK", L"-inf", false},             {L"RaftCalPara", L"HEADWK", L"", false},
      {L"RaftCalPara", L"HEADWK", L"3m", false},               {L"raftcalpara", L"headwk", L"abc", false},
      {L"RaftCalPara", L"IF_WATERK", L"0", true},              {L"RaftCalPara", L"IF_WATERK", L"1", true},
      {L"RaftCalPara", L"IF_WATERK", L"2", false},             {L"RaftCalPara", L"IF_WATERK", L"-1", false},
      {L"RaftCalPara", L"IF_WATERK", L"0.5", false},           {L"RaftCalPara", L"IF_WATERK", L"1e308", false},
      {L"RaftCalPara", L"dBetonVolumeWeight", L"25", true},    {L"RaftCalPara", L"dBetonVolumeWeight", L"-1", false},
      {L"JcPara", L"fSoil_GG", L"20", true},                   {L"JcPara", L"fSoil_GG", L"-20", false},
      {L"RaftCalPara", L"NoSuchParameter", L"abc", true},
  };
  for (const Case& c : cases) {
    CString why;
    const bool within = dbrows::CalParaValueWithin(c.section, c.name, c.value, &why);
    EXPECT_EQ(within, c.within) << CString(c.name).GetString() << "=" << CString(c.value).GetString();
    if (within) continue;
    const dbrows::CalParaRange* r = dbrows::FindCalParaRange(c.section, c.name);
    ASSERT_NE(r, nullptr);
    EXPECT_GE(why.Find(r->name), 0);
    EXPECT_GE(why.Find(CString(L"\"") + c.value + L"\""), 0);
  }
}

}  // namespace
