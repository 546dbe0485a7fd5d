// Files of a project's result folder other than its databases, each changed and read back by the
// code that reads it: the archives through the load of "BaseReadData" ("dravo.pre" carried over
// after it), "element.data" and the plates' reinforcement files into a fresh model as the
// drawing of reinforcement reads them, a "*.jcpar" parameter file imported, and the result
// databases "dravo.vdb" and "dravo_1.vdb" read back by the save that follows an analysis.
// Nothing may crash, leak or read out of bounds. Byte 0 picks the file (modulo 13), byte 1: bit 0
// the project ("raft", "waterproof"), bit 1 the rest is the whole file (else edits of the file the
// code writes), bit 2 for the databases: the rest is SQL text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ProjectFixture.h"
#include "classlib/CException.h"
#include "stages/GenData.h"

namespace {

const char* const kFiles[] = {"dravo.result", "jcfsb.result", "jcdlg.pre", "jcfea.pre", "dravo.pre",
                              "element.data", "Asux.data",    "Asdx.data", "Asuy.data", "Asdy.data",
                              "p.jcpar",      "dravo.vdb",    "dravo_1.vdb"};

void ImportParameters(const std::filesystem::path& file) {
  JCParaModel para;
  CFile f;
  if (!f.Open(fuzz::Win(file.string()).c_str(), CFile::modeRead)) return;
  try {
    CArchive ar(&f, CArchive::load);
    para.Serialize(ar);
  } catch (CException* e) {
    // The modelling plug-in takes nothing over from a damaged file.
    e->Delete();
    return;
  }
  f.Close();
  ImportAdvPara(&para);
  LoadJcdlgPre();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const int which = data[0] % 13;
  const fuzz::Project& p = fuzz::Example((data[1] & 1) != 0);
  fuzz::Restore(p);
  const std::string name = kFiles[which];
  const std::filesystem::path file = p.result / name;
  const std::uint8_t* rest = data + 2;
  const std::size_t n = size - 2;
  if (which >= 11 && (data[1] & 4))
    fuzz::RunSql(file, std::string(reinterpret_cast<const char*>(rest), n));
  else if (data[1] & 2)
    fuzz::WriteBytes(file, std::string(reinterpret_cast<const char*>(rest), n));
  else
    fuzz::WriteBytes(file, fuzz::ApplyEdits(p.files.at(name), rest, n));
  if (which >= 5 && which <= 9) {
    fuzz::FreshModel();
    LoadElementData();
    LoadPlateAsData(which == 5 ? 0 : which - 6);
    return 0;
  }
  if (LoadAnalysisResults() != 1) return 0;
  if (which == 4) LoadDravoPre();
  if (which == 10) ImportParameters(file);
  if (which == 11) g_pCurModel != nullptr ? SaveJcSqlDB(CurrentRunContext()) : RefuseJcSqlDBWithoutModel();
  if (which == 12) g_pCurModel != nullptr ? SaveJcSQLiteDB(CurrentRunContext()) : RefuseJcSQLiteDBWithoutModel();
  return 0;
}
