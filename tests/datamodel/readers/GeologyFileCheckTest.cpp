// The whole-read check of the geological data text file: a file that reads whole passes, and each
// kind of damage is named by its line.
#include <gtest/gtest.h>

#include <string>

#include "platform/winapi/TempDir.h"
#include "readers/GeologyFileCheck.h"

namespace {

// Two boreholes of two soil types, one triangle, the three optional blocks.
const char kWhole[] =
    "2 1 2 100.0 0 0 1\n"
    "1 1 2 2\n"
    "1 4\n"
    "1 0 0 98.5 97.0\n"
    "1 96.0 4.0 18.0 0.0 10.0 10.0\n"
    "2 90.0 7.5 19.0 0.6 15.0 20.0\n"
    "2 10 0 98.5 97.0\n"
    "1 96.0 4.0 18.0 0.0 10.0 10.0\n"
    "2 90.0 7.5 19.0 0.6 15.0 20.0\n"
    "Fs,Fp\n"
    "1 0 0 0 4.0 18.0 10.0 10.0 0.0\n"
    "2 55 0 0 7.5 19.0 15.0 20.0 0.6\n"
    "e-p\n"
    "1 0\n"
    "2 1\n"
    "e-log\n"
    "2 0.9 50 0.8 100\n"
    "2 0.7 50 0.6 100\n";

// kWhole with line n (from 1) replaced; an empty text drops the line and every one after it.
std::string With(int n, const std::string& text) {
  std::string out, line;
  const std::string all = kWhole;
  int k = 1;
  for (std::size_t at = 0, end; (end = all.find('\n', at)) != std::string::npos; at = end + 1, ++k) {
    line = all.substr(at, end - at);
    if (k == n && text.empty()) break;
    out += (k == n ? text : line) + "\n";
  }
  return out;
}

TEST(GeologyFileCheck, AFileThatDoesNotReadWholeIsNamedByItsLine) {
  struct Case {
    const char* name;
    std::string text;
    bool whole;
    int line;
    const wchar_t* reason;
  };
  const Case cases[] = {
      {"whole", kWhole, true, 0, L""},
      {"without the optional blocks", With(10, ""), true, 0, L""},
      {"surfaces of the geometry library",
       "Y surfaces\nWATER -2.0\nSURFACE 0 0 0 0 0 0 0 0  # ground\n0 0 0\n10 0 0\nSURFACE 3 40 0 6 18.5 0.8 20 15\n0 0 -5\n",
       true, 0, L""},
      {"a first line beginning with y and nothing else", "yes this is not geology\n", false, 1, L"没有层面"},
      {"a surface without points", "Y\nSURFACE 0 0 0 0 0 0 0 0\nSURFACE 3 40 0 6 18.5 0.8 20 15\n0 0 -5\n", false, 2,
       L"层面没有点"},
      {"a surface short of its values", "Y\nSURFACE 3 40 0 6\n0 0 -5\n", false, 2, L"七个数"},
      {"a point of two numbers", "Y\nSURFACE 3 40 0 6 18.5 0.8 20 15\n0 -5\n", false, 3, L"不是三个数"},
      {"empty", "", false, 1, L"文件已结束，缺少首行"},
      {"a count not an integer", With(1, "2 x 2 100.0 0 0 1"), false, 1, L"不是整数"},
      {"a negative count", With(1, "2 1 -2 100.0 0 0 1"), false, 1, L"为负"},
      {"header without its numbers", With(1, "2 1 2"), false, 1, L"缺少基准标高"},
      {"triangle of a borehole not there", With(2, "1 1 2 3"), false, 2, L"孔号超出范围"},
      {"a soil type missing", With(3, "1"), false, 3, L"土层类别不全"},
      {"borehole without its water level", With(4, "1 0 0 98.5"), false, 4, L"钻孔缺少"},
      {"a layer value not a number", With(6, "2 90.0 7.5 abc 0.6 15.0 20.0"), false, 6, L"不是七个数"},
      {"ends inside a borehole", With(9, ""), false, 9, L"文件已结束，缺少钻孔土层"},
      {"ends before a borehole", With(7, ""), false, 7, L"文件已结束，缺少钻孔"},
      {"short Fs,Fp line", With(12, "2 55 0"), false, 12, L"Fs,Fp"},
      {"Fs,Fp block cut short", With(12, ""), false, 12, L"文件已结束"},
      {"e-p line without its switch", With(15, "2"), false, 15, L"e-p"},
      {"e-log points fewer than the count", With(18, "3 0.7 50 0.6 100"), false, 18, L"少于其点数"},
      // Twice the count is beyond an int.
      {"e-log count of two thousand million", With(18, "2000000000 0.7 50 0.6"), false, 18, L"少于其点数"},
      // Moduli no soil has: the borehole and layer named.
      {"a negative modulus", With(9, "2 90.0 -8 19.0 0.6 15.0 20.0"), false, 9, L"第2个钻孔第2层的压缩模量Es=-8 MPa不可能"},
      {"a zero modulus", With(5, "1 96.0 0 18.0 0.0 10.0 10.0"), false, 5, L"第1个钻孔第1层的压缩模量Es=0 MPa不可能"},
      {"a modulus beyond steel's", With(8, "1 96.0 1e308 18.0 0.0 10.0 10.0"), false, 8, L"第2个钻孔第1层的压缩模量Es=1e+308"},
      // Layer bottoms going down from the borehole's top (98.5); a layer absent at a borehole has the
      // bottom of the one above.
      {"a layer absent at a borehole", With(6, "2 96.0 7.5 19.0 0.6 15.0 20.0"), true, 0, L""},
      {"a bottom above the layer above's", With(6, "2 97.0 7.5 19.0 0.6 15.0 20.0"), false, 6,
       L"第1个钻孔第2层的层底标高97 m高于其层顶96 m"},
      {"a first bottom above the borehole's top", With(8, "1 99.0 4.0 18.0 0.0 10.0 10.0"), false, 8,
       L"第2个钻孔第1层的层底标高99 m高于其层顶98.5 m"},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dir.write("geology.txt", c.text);
    GeologyFileFault fault;
    EXPECT_EQ(CheckGeologyFileReadsWhole(CString(dir.win(L"geology.txt").c_str()), &fault, true), c.whole);
    if (c.whole) continue;
    EXPECT_EQ(fault.line, c.line);
    const CString message = fault.Message(CString(L"g.txt"), false);
    EXPECT_NE(std::wstring(message.GetString()).find(c.reason), std::wstring::npos);
    EXPECT_EQ(std::wstring(message.GetString()).rfind(L"地质资料文件g.txt第" + std::to_wstring(c.line) + L"行：", 0), 0u);
  }
  GeologyFileFault fault;
  EXPECT_FALSE(CheckGeologyFileReadsWhole(CString(dir.win(L"none.txt").c_str()), &fault));
  EXPECT_EQ(fault.line, 0);
  EXPECT_EQ(std::wstring(fault.Message(CString(L"g.txt"), true).GetString()),
            L"Geological data file g.txt: it cannot be opened; not read");
}

}  // namespace
