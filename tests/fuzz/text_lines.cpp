// Text lines: a file read line by line (UTF-8, else code page 936), each line taken apart by
// ReadTxt as the readers do. Positions always move forward, so no reader loop can hang.
#include <cstddef>
#include <cstdint>

#include "FuzzInput.h"
#include "classlib/CArray.h"
#include "classlib/CFile.h"
#include "classlib/CString.h"
#include "common/ComFunc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::wstring file = fuzz::Win(fuzz::WriteScratch(data, size, "fuzz.txt"));
  CStdioFile f;
  if (!f.Open(file.c_str(), CFile::modeRead | CFile::typeText)) return 0;
  CString line;
  int lines = 0;
  while (f.ReadString(line) && ++lines < 10000) {
    const int len = line.GetLength();
    for (int pos = 0, steps = 0; pos < len; ++steps) {
      const int before = pos;
      if (steps % 2) ReadTxt::ReadDouble(pos, line);
      else ReadTxt::ReadInt(pos, line);
      if (pos <= before && pos < len) __builtin_trap();  // no progress: a caller's loop would hang
      if (pos > len) __builtin_trap();
    }
    CStringArray items;
    const int n = ReadTxt::GetAllSubString(line, L',', items);
    if (n != items.GetSize()) __builtin_trap();
    ReadTxt::GetSubString(line, L' ', 2);
    ReadTxt::GetSubString(line, L',', -1);
    const int at = ReadTxt::FindKeyWordsPos(CString(L"e-log"), line, 0);
    if (at >= len) __builtin_trap();
    ReadTxt::FindKeyWordsPos(CString(L""), line, len + 5);
  }
  f.Close();
  return 0;
}
