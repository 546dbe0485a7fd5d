#pragma once
// The test soil of the pile calculations: a copy of the "footings" example whose "geology.txt"
// (named in "ver".strPath) holds three boreholes round the grid, the ground at 0.0: clay IL 0.4,
// γ 19 kN/m³, to −10 m; medium sand N 20, γ 20 kN/m³, to −30 m; no Fs, Fp.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "classlib/CString.h"
#include "dao/zorDAODatabase.h"
#include "tests/analysis/reports/VezaRun.h"
#include "winapi/PathMap.h"

/// The geological data file of the test soil.
inline const char* PileTestGeologyText() {
  return "3 1 2 0.0 0 0 0\n"
         "1 1 2 3\n"
         "4 73\n"
         "1 -10.0 -10.0 0.0 -3.0\n"
         "1 -10.0 0 19.0 0.4 0 0\n"
         "2 -30.0 0 20.0 20.0 0 0\n"
         "2 40.0 -10.0 0.0 -3.0\n"
         "1 -10.0 0 19.0 0.4 0 0\n"
         "2 -30.0 0 20.0 20.0 0 0\n"
         "3 6.0 40.0 0.0 -3.0\n"
         "1 -10.0 0 19.0 0.4 0 0\n"
         "2 -30.0 0 20.0 20.0 0 0\n";
}

/// Writes the test soil into the project folder and names it in "ver".strPath of its model database.
inline void WritePileTestGeology(const std::filesystem::path& project) {
  std::ofstream(project / "geology.txt", std::ios::binary) << PileTestGeologyText();
  zorDAODatabase db;
  ASSERT_TRUE(db.Open(CString(ToWindowsPath((project / "Dravo_0.MDB").string()).c_str())));
  db.Execute(L"update ver set strPath = 'geology.txt'", dbFailOnError);
  db.Close();
}

/// A fresh copy of "footings" at `to` with the test soil.
inline void MakePileSoilProject(const std::filesystem::path& to) {
  CopyExample("footings", to);
  WritePileTestGeology(to);
}
