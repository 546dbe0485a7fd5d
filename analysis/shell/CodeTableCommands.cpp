#include "shell/CodeTableCommands.h"

#include <cmath>

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "codes/AlgCode_5_5_9.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "session/ProjectFiles.h"

namespace {

// C0, C1 and C2 of every cell from the text, three lines a cell: 0 read, -1 lines missing, else the
// number of the first line whose value is not a finite number.
int ReadCode559Text(CStdioFile& text, AlgCode_5_5_9& table) {
  CString line;
  int lineNo = 0;
  for (int k = 0; k < AlgCode_5_5_9::kEntries; ++k) {
    double c[3] = {};
    for (double& v : c) {
      if (!text.ReadString(line)) return -1;
      ++lineNo;
      int pos = 0;
      v = ReadTxt::ReadDouble(pos, line);
      if (!std::isfinite(v)) return lineNo;
    }
    table.SetEntry(k, c[0], c[1], c[2]);
  }
  return 0;
}

}  // namespace

void Cmd_GenCode559Table() {
  CString folder;
  GetExeFolder(folder);
  CStdioFile text;
  if (!text.Open(folder + L"\\qeljc\\code5_5_9.txt", CFile::modeRead | CFile::typeText)) return;
  delete g_pCode559;
  g_pCode559 = new AlgCode_5_5_9(nullptr);
  const int read = ReadCode559Text(text, *g_pCode559);
  text.Close();
  if (read != 0) {
    // A short text would leave zeros in the table, a value out of range a NaN: the installed file stays as it is.
    delete g_pCode559;
    g_pCode559 = nullptr;
    CString message = L"code5_5_9.txt 行数不足1950行，未生成code5_5_9.dat";
    if (read > 0) message.Format(L"code5_5_9.txt 第%d行数值无效，未生成code5_5_9.dat", read);
    CommandFunc::RefPrint(message.GetString(), 1);
    return;
  }
  CFile data;
  if (!data.Open(folder + L"\\qeljc\\code5_5_9.dat", CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) return;
  {
    CArchive ar(&data, CArchive::store, 4096);
    for (int k = 0; k < AlgCode_5_5_9::kEntries; ++k) {
      double c0 = 0.0, c1 = 0.0, c2 = 0.0;
      g_pCode559->GetEntry(k, c0, c1, c2);
      ar << c0 << c1 << c2;
    }
    ar.Close();
  }
  data.Close();
  delete g_pCode559;
  g_pCode559 = nullptr;
}
