#include "shell/CodeTableCommands.h"

#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "codes/AlgCode_5_5_9.h"
#include "common/ComFunc.h"
#include "framework/CommandFunc.h"
#include "io/ProjectFiles.h"

namespace {

// C0, C1 and C2 of every cell from the text, three lines a cell; false when lines are missing.
bool ReadCode559Text(CStdioFile& text, AlgCode_5_5_9& table) {
  CString line;
  for (int k = 0; k < AlgCode_5_5_9::kEntries; ++k) {
    double c[3] = {};
    for (double& v : c) {
      if (!text.ReadString(line)) return false;
      int pos = 0;
      v = ReadTxt::ReadDouble(pos, line);
    }
    table.SetEntry(k, c[0], c[1], c[2]);
  }
  return true;
}

}  // namespace

void Cmd_GenCode559Table() {
  CString folder;
  GetExeFolder(folder);
  CStdioFile text;
  if (!text.Open(folder + L"\\qeljc\\code5_5_9.txt", CFile::modeRead | CFile::typeText)) return;
  delete g_pCode559;
  g_pCode559 = new AlgCode_5_5_9(nullptr);
  const bool complete = ReadCode559Text(text, *g_pCode559);
  text.Close();
  if (!complete) {
    // A short text would leave zeros in the table: the installed file stays as it is.
    delete g_pCode559;
    g_pCode559 = nullptr;
    CommandFunc::RefPrint(L"code5_5_9.txt 行数不足1950行，未生成code5_5_9.dat", 1);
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
