/*
 * Pins the audit settings and their file JcAuditSetting.dat: defaults, name lookups, byte layout
 * and what happens to files that cannot be used. A context loads the file when constructed and
 * saves when destroyed, so the tests wrap contexts in inner blocks and look at the bytes, or open
 * a second context, afterwards. The AuditProject has to be declared first, as it provides the
 * folder for both steps.
 */
#include "AuditFixture.h"
#include "JcAuditContext.h"
#include "JcAuditSetting.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

TEST(JcAuditSetting, DefaultsAndOutOfRangeAccess) {
  JcAuditSetting s;
  EXPECT_TRUE(s.IsCheckOn(1));
  EXPECT_TRUE(s.IsCheckOn(909));
  EXPECT_FALSE(s.IsCheckOn(0));
  EXPECT_FALSE(s.IsCheckOn(910));
  EXPECT_TRUE(s.IsCodeOn(6));
  // Code 5 is within the 16 stored codes but off by default, whereas 17 is out of range; both read
  // as false.
  EXPECT_FALSE(s.IsCodeOn(5));
  EXPECT_FALSE(s.IsCodeOn(17));
  // Switches count from 0. Slot 0 exists and is off, while 3 is past the three stored ones.
  EXPECT_FALSE(s.GetSwitch(0));
  EXPECT_TRUE(s.GetSwitch(1) && s.GetSwitch(2));
  EXPECT_FALSE(s.GetSwitch(3));
  EXPECT_EQ(s.GetIntParam(2), 1);
  // The integer parameters have indices 0 to 2, so this write is dropped without growing the
  // vector, and reading index 3 still gives -1.
  s.SetIntParam(3, 5);
  EXPECT_EQ(s.GetIntParam(3), -1);
  EXPECT_DOUBLE_EQ(s.GetRealParam(1), 200.0);
  EXPECT_DOUBLE_EQ(s.GetRealParam(5), 150.0);
  EXPECT_DOUBLE_EQ(s.GetRealParam(8), 0.002);
  EXPECT_DOUBLE_EQ(s.GetRealParam(9), -1.0);
}

TEST(JcAuditSetting, NameTables) {
  // 105 is inside the range of check codes but has no name, so it gets the same fallback text as
  // 0.
  EXPECT_EQ(JcAuditSetting::GetItemName(105), "未知校审项目");
  EXPECT_EQ(JcAuditSetting::GetItemName(0), "未知校审项目");
  EXPECT_EQ(JcAuditSetting::GetItemName(805), "受剪\t");
  EXPECT_EQ(JcAuditSetting::GetItemName(407), "承台桩地基承载力");
  EXPECT_EQ(JcAuditSetting::GetCodeName(7), "《建筑桩基技术规范》JGJ94-2008");
  EXPECT_EQ(JcAuditSetting::GetCodeName(17), "未知规范");
  EXPECT_EQ(JcAuditSetting::GetCodeName(-1), "未知规范");
}

TEST(JcAuditSetting, AnyCheckOfAGroup) {
  JcAuditSetting s;
  // 309 is the heading over 310 to 318, and its answer comes from those checks; a single one on,
  // here the last, is enough.
  for (int c = 310; c <= 318; ++c) s.SetCheckOn(c, false);
  EXPECT_FALSE(s.IsAnyCheckOn(309));
  s.SetCheckOn(318, true);
  EXPECT_TRUE(s.IsAnyCheckOn(309));
  EXPECT_FALSE(s.IsAnyCheckOn(310));  // not a group
  for (int c = 802; c <= 802; ++c) s.SetCheckOn(c, false);
  EXPECT_FALSE(s.IsAnyCheckOn(801));
}

TEST(JcAuditSetting, FileWithDefaultsHasTheStatedLayout) {
  AuditProject p;
  { JcAuditContext ctx; }
  const std::string b = p.Bytes("JcAuditSetting.dat");
  // stamp, 909 check entries, 16 design codes, 3 switches, 3 ints, 9 doubles.
  const size_t size = 8 + 3 + 909 * 5 + 2 + 16 * 5 + 1 + 3 + 1 + 3 * 4 + 1 + 9 * 8;
  ASSERT_EQ(b.size(), size);
  EXPECT_EQ(b.substr(0, 8), LE<int64_t>(20190129));
  EXPECT_EQ(b.substr(8, 3), "909");
  EXPECT_EQ(b.substr(8 + 3 + 909 * 5, 2), "16");
  // The last double is the local-inclination limit of pile foundations.
  double last;
  // Copied out because the position in the string need not be aligned for a double.
  std::memcpy(&last, b.data() + size - 8, 8);
  EXPECT_DOUBLE_EQ(last, 0.002);
}

TEST(JcAuditSetting, SwitchesRoundTripThroughTheAuditFolder) {
  AuditProject p;
  {
    JcAuditContext ctx;
    ctx.SetCheckOn(102, false);
    ctx.Settings().SetSwitch(1, false);
    ctx.Settings().SetIntParam(2, 0);
    ctx.Settings().SetRealParam(1, 150.0);
    // A bare write into the map, which no setter sees; it reaches the file because the context
    // saves on destruction.
    ctx.Settings().CodeSwitches()[5] = true;
  }
  JcAuditContext again;
  EXPECT_FALSE(again.IsCheckOn(102));
  EXPECT_TRUE(again.IsCheckOn(103));
  EXPECT_FALSE(again.Settings().GetSwitch(1));
  EXPECT_TRUE(again.Settings().GetSwitch(2));
  EXPECT_EQ(again.Settings().GetIntParam(2), 0);
  EXPECT_DOUBLE_EQ(again.Settings().GetRealParam(1), 150.0);
  EXPECT_TRUE(again.Settings().IsCodeOn(5));
}

TEST(JcAuditSetting, WrongStampKeepsTheDefaultsAndIsLoggedOnce) {
  AuditProject p;
  // The body would switch 102 off, so 102 still being on shows that nothing after the wrong stamp
  // was used.
  p.Write("JcAuditSetting.dat", LE<int64_t>(20190128) + "1" + LE<int32_t>(102) + std::string(1, '\0'));
  {
    JcAuditContext ctx;
    EXPECT_TRUE(ctx.IsCheckOn(102));
    EXPECT_TRUE(ctx.IsCheckOn(909));
    EXPECT_FALSE(ctx.Settings().IsCodeOn(5));
    EXPECT_TRUE(ctx.Settings().IsCodeOn(6));
  }
  int logged = 0;
  // Each matching log line adds 1, the comparison being a bool.
  for (const auto& l : p.Log()) logged += l.find(L"JcAuditSetting.dat") != std::wstring::npos;
  EXPECT_EQ(logged, 1);
  // Written back with the current stamp and every check.
  EXPECT_EQ(p.Bytes("JcAuditSetting.dat").substr(0, 11), LE<int64_t>(20190129) + "909");
}

// A file of the accepted stamp that does not read whole is refused: the defaults stand for the session (no check is
// switched off unseen) and the file is left byte for byte as it was.
TEST(JcAuditSetting, FileThatDoesNotReadWholeIsRefusedAndLeftAsItWas) {
  std::string whole;
  {
    AuditProject p;
    { JcAuditContext ctx; }
    whole = p.Bytes("JcAuditSetting.dat");
  }
  // Nine doubles end the file, so this is 4728 - 72 = 4656, with the count digit "9" just before
  // it.
  const size_t reals = whole.size() - 9 * 8;  // the first real parameter
  std::string nan = whole;
  // The bit pattern of a quiet NaN, written as an integer to get exactly these bytes.
  nan.replace(reals, 8, LE<int64_t>(0x7FF8000000000000LL));
  std::string count = whole;
  // Same width as "909", so the later fields keep their offsets and only the count is wrong.
  count.replace(8, 3, "910");  // one check entry more than the file holds
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"stamp only", whole.substr(0, 8)},
      {"cut inside the stamp", whole.substr(0, 5)},
      {"cut inside the integer parameters", whole.substr(0, reals - 3)},
      {"cut inside the last real", whole.substr(0, whole.size() - 1)},
      {"a byte after the last field", whole + "x"},
      {"count beyond the entries", count},
      {"real parameter not a number", nan},
  };
  for (const auto& c : cases) {
    AuditProject p;
    p.Write("JcAuditSetting.dat", c.bytes);
    {
      JcAuditContext ctx;
      EXPECT_TRUE(ctx.Settings().Refused()) << c.what;
      EXPECT_TRUE(ctx.IsCheckOn(102)) << c.what;
      EXPECT_TRUE(ctx.IsCheckOn(909)) << c.what;
      EXPECT_FALSE(ctx.Settings().IsCodeOn(5)) << c.what;
      EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(1), 200.0) << c.what;
      ctx.SetCheckOn(102, false);  // a change of the session is not written over the file
    }
    // Compared after the block, once the context has had its chance to save.
    EXPECT_EQ(p.Bytes("JcAuditSetting.dat"), c.bytes) << c.what;
  }
  // No file at all is not a refusal: the defaults apply and saving stays allowed.
  AuditProject missing;
  JcAuditContext ctx;
  EXPECT_FALSE(ctx.Settings().Refused());
  EXPECT_TRUE(ctx.IsCheckOn(102));
}

TEST(JcAuditSetting, LongerStoredVectorLengthens) {
  AuditProject p;
  std::string reals = "12";
  // Each value equals its index, so a shifted read would show at once.
  for (int i = 0; i < 12; ++i) reals += LE<int64_t>(std::bit_cast<int64_t>(double(i)));
  p.Write("JcAuditSetting.dat", LE<int64_t>(20190129) + "1" + LE<int32_t>(102) + std::string(1, '\0') + "1" +
                                    LE<int32_t>(1) + std::string(1, '\0') + "3" + std::string("\0\0\0", 3) + "3" + LE<int32_t>(0) + LE<int32_t>(2) +
                                    LE<int32_t>(0) + reals);
  {
    JcAuditContext ctx;
    EXPECT_FALSE(ctx.Settings().Refused());
    EXPECT_FALSE(ctx.IsCheckOn(102));
    // The stored map replaces the default one instead of being merged into it, so codes it lacks
    // read as off.
    EXPECT_FALSE(ctx.IsCheckOn(101));  // the map read holds 102 only
    EXPECT_FALSE(ctx.Settings().IsCodeOn(1));
    EXPECT_FALSE(ctx.Settings().GetSwitch(2));
    EXPECT_EQ(ctx.Settings().GetIntParam(1), 2);
    // Twelve stored reals replace the nine defaults: index 11 becomes valid and 12 is the first to
    // give -1.
    EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(11), 11.0);
    EXPECT_DOUBLE_EQ(ctx.Settings().GetRealParam(12), -1.0);
  }
}
