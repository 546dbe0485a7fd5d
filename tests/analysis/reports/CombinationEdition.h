#pragma once
// The load combinations of a project copy run under another code edition: regenerated for it as an
// engineer does, or the copy's own rows declared made for it.
#include <filesystem>
#include <fstream>
#include <string>

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

/// Declares the copy's material table set for the edition (0, 1, 2), so that a re-read under it keeps
/// the table: for tests whose hand values are worked from the example's materials.
inline bool TakeMaterialsAsSetFor(const std::filesystem::path& project, int edition) {
  zorDAODatabase db;
  if (!db.Open(CString(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str()))) return false;
  CString sql;
  bool ok = db.Execute(L"delete from CalPara where strSecName = 'MaterialEdition'") != FALSE;
  sql.Format(L"insert into CalPara (strSecName, strName, strValue) values ('MaterialEdition', 'CodeType', '%d')",
             edition);
  ok = db.Execute(sql) != FALSE && ok;
  db.Close();
  return ok;
}

/// Regenerates the project's combinations for the edition ("gb", "ec", "aci"): the modeller opens the
/// project (dravo_read) and its combination command generates them (dravo_setloadzhuhe). The copy's
/// materials are kept (declared set for the edition; the re-read would take the edition's defaults).
/// False (with what veza printed in out) when the run failed.
inline bool RegenerateCombinations(const std::filesystem::path& project, const std::string& code,
                                   std::string* out = nullptr) {
  TakeMaterialsAsSetFor(project, code == "ec" ? 1 : code == "aci" ? 2 : 0);
  const std::filesystem::path script = project / "regenerate-combinations.vzs";
  std::ofstream(script) << "label DRAVO_BUILDING\ndravo_read\ndravo_setloadzhuhe\n";
  int status = -1;
  const std::string said =
      RunVeza("--project " + project.string() + " --code " + code + " --script " + script.string(), status);
  std::filesystem::remove(script);
  if (out != nullptr) *out = said;
  return status == 0;
}

/// Declares the copy's combination rows made for the edition (0 Chinese codes, 1 Eurocode 2, 2 ACI): for
/// tests whose hand values are worked from the example's own rows, which check the design of given
/// combinations and not the combinations themselves.
inline bool TakeCombinationsAsMadeFor(const std::filesystem::path& project, int edition) {
  zorDAODatabase db;
  if (!db.Open(CString(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str()))) return false;
  CString sql;
  sql.Format(L"update CalPara set strValue = '%d' where strSecName = 'LoadZhuHe' and strName = 'CodeType'", edition);
  const bool ok = db.Execute(sql) != FALSE;
  db.Close();
  return ok;
}
