/*
 * Defines the storage of the calculation model and the ClassCalData methods that size and free it.
 * For a member family, the Alloc method fills the arrays with default records and sets the counts
 * to 0, so a vector's size is its room, while the count beside it tells how many records hold
 * data. The geometry arrays take their room from the global table counts instead of arguments, so
 * those counts must be set before AllocCalGeometry runs. The arrays are global, so allocating
 * through one ClassCalData object discards what another has read.
 */
#include "precalc/CalcModel.h"

#include "precalc/PreCalLoadComb.h"

float g_CalDbVersion = 2.1f;
int g_nCalProjFlag = 0, g_nCalLoadFlag = 0;
CString g_CalZivFilePath;
int g_nCalNodes = 0, g_nCalGridLines = 0, g_nCalJan = 0, g_nCalAxes = 0;
int g_nCalColumns = 0, g_nCalColumnSections = 0, g_nCalWalls = 0, g_nCalWallSections = 0;
int g_nCalMarkSoilUse = 0, g_nCalMarkWaterUse = 0, g_nCalMarkSoilHave = 0, g_nCalMarkWaterHave = 0;

std::vector<CalNodeXY> g_CalNodeXY;
std::vector<float> g_CalNodeZ;
std::vector<int> g_CalNodeIdOld, g_CalNodeJcAdd;
std::vector<CalGridLine> g_CalGridLines;
std::vector<CalColumn> g_CalColumns;
std::vector<CalColumnPier> g_CalColumnPiers;
int g_nCalColumnPiers = 0;
std::vector<CalColumnSection> g_CalColumnSections;
std::vector<CalColumnSectionSize> g_CalColumnSectionSizes;
std::vector<CalWall> g_CalWalls;
std::vector<float> g_CalWallThickness;
std::vector<CalPierDef> g_CalPierDefs;
int g_nCalPierDefs = 0;

std::vector<CalTieBeamDef> g_CalTieBeamDefs;
int g_nCalTieBeamDefs = 0;
std::vector<CalTieBeam> g_CalTieBeams;
int g_nCalTieBeams = 0;
std::vector<CalFootingDef> g_CalFootingDefs;
int g_nCalFootingDefs = 0;
std::vector<CalFooting> g_CalFootings;
int g_nCalFootings = 0;
std::vector<CalStripDef> g_CalStripDefs;
int g_nCalStripDefs = 0;
std::vector<CalStrip> g_CalStrips;
int g_nCalStrips = 0;
std::vector<CalPileDef> g_CalPileDefs;
int g_nCalPileDefs = 0;
std::vector<CalPile> g_CalPiles;
int g_nCalPiles = 0;
std::vector<float> g_CalPileLengths;
std::vector<CalCapDef> g_CalCapDefs;
int g_nCalCapDefs = 0;
std::vector<CalCap> g_CalCaps;
int g_nCalCaps = 0;
std::vector<float> g_CalCapPileLengths;
std::vector<CalBeamDef> g_CalBeamDefs;
int g_nCalBeamDefs = 0;
std::vector<CalBeam> g_CalBeams;
int g_nCalBeams = 0;
std::vector<CalPostCastStrip> g_CalPostCastStrips;
int g_nCalPostCastStrips = 0;

std::vector<CalNodeLoad> g_CalNodeLoads;
std::vector<CalLineLoad> g_CalLineLoads;
int g_CalLoadChoice[kCalCases] = {};

ClassCalData g_CalData;

namespace {

// Clearing first makes every element a fresh default record; resize alone would keep old records
// below the former size. A zero or negative n gives an empty vector.
template <class T>
void Room(std::vector<T>& v, int n) {
  v.clear();
  v.resize(static_cast<std::size_t>(n > 0 ? n : 0));
}

// Swapping with an empty temporary gives the buffer back when the statement ends, whereas clear()
// would keep the capacity.
template <class T>
void Release(std::vector<T>& v) {
  std::vector<T>().swap(v);
}

}  // namespace

void ClassCalData::AllocCalTieBeams(int nBeams, int nDefs) {
  Room(g_CalTieBeams, nBeams);
  Room(g_CalTieBeamDefs, nDefs);
  g_nCalTieBeams = g_nCalTieBeamDefs = 0;
}

// Caps and their pile lengths get the same doubled room, so one index fits both arrays: 30 caps
// give 60 slots in each. The definitions are not doubled.
void ClassCalData::AllocCalCaps(int nCaps, int nDefs) {
  Room(g_CalCapDefs, nDefs);
  Room(g_CalCaps, 2 * nCaps);
  Room(g_CalCapPileLengths, 2 * nCaps);
  g_nCalCaps = g_nCalCapDefs = 0;
}

void ClassCalData::AllocCalFootings(int nFootings, int nDefs) {
  Room(g_CalFootingDefs, nDefs);
  Room(g_CalFootings, nFootings);
  g_nCalFootings = g_nCalFootingDefs = 0;
}

void ClassCalData::AllocCalBeams(int nBeams, int nDefs) {
  Room(g_CalBeamDefs, nDefs);
  Room(g_CalBeams, nBeams);
  g_nCalBeams = g_nCalBeamDefs = 0;
}

void ClassCalData::AllocCalPiles(int nPiles, int nDefs) {
  Room(g_CalPileDefs, nDefs);
  Room(g_CalPiles, nPiles);
  Room(g_CalPileLengths, nPiles);
  g_nCalPiles = g_nCalPileDefs = 0;
}

void ClassCalData::AllocCalStrips(int nStrips, int nDefs) {
  Room(g_CalStripDefs, nDefs);
  Room(g_CalStrips, nStrips + 10);
  g_nCalStrips = g_nCalStripDefs = 0;
}

void ClassCalData::AllocCalPostCastStrips(int n) {
  Room(g_CalPostCastStrips, n);
  g_nCalPostCastStrips = 0;
}

// Reads the table counts but does not change them. The four node arrays share one size, so a node
// index fits all of them; 25 nodes give 35 records in each.
void ClassCalData::AllocCalGeometry() {
  Room(g_CalNodeXY, g_nCalNodes + 10);
  Room(g_CalNodeZ, g_nCalNodes + 10);
  Room(g_CalNodeIdOld, g_nCalNodes + 10);
  Room(g_CalNodeJcAdd, g_nCalNodes + 10);
  Room(g_CalWallThickness, g_nCalWallSections + 10);
  Room(g_CalColumnSections, g_nCalColumnSections + 10);
  Room(g_CalColumnSectionSizes, g_nCalColumnSections + 10);
  Room(g_CalWalls, g_nCalWalls + 10);
  Room(g_CalColumns, g_nCalColumns + 10);
  Room(g_CalColumnPiers, g_nCalColumns + 10);
  Room(g_CalPierDefs, kCalPierDefs);
  Room(g_CalGridLines, g_nCalGridLines);
  g_nCalPierDefs = 0;
  g_PreCalComb.AllocCalLoadArrays();
}

// Resetting the counts with the arrays keeps loops bounded by them from indexing an empty vector.
void ClassCalData::FreeCalTieBeams() {
  Release(g_CalTieBeams);
  Release(g_CalTieBeamDefs);
  g_nCalTieBeams = g_nCalTieBeamDefs = 0;
}

void ClassCalData::FreeCalCaps() {
  Release(g_CalCapDefs);
  Release(g_CalCaps);
  Release(g_CalCapPileLengths);
  g_nCalCaps = g_nCalCapDefs = 0;
}

void ClassCalData::FreeCalFootings() {
  Release(g_CalFootingDefs);
  Release(g_CalFootings);
  g_nCalFootings = g_nCalFootingDefs = 0;
}

void ClassCalData::FreeCalBeams() {
  Release(g_CalBeamDefs);
  Release(g_CalBeams);
  g_nCalBeams = g_nCalBeamDefs = 0;
}

void ClassCalData::FreeCalPiles() {
  Release(g_CalPileDefs);
  Release(g_CalPiles);
  Release(g_CalPileLengths);
  g_nCalPiles = g_nCalPileDefs = 0;
}

void ClassCalData::FreeCalStrips() {
  Release(g_CalStripDefs);
  Release(g_CalStrips);
  g_nCalStrips = g_nCalStripDefs = 0;
}

void ClassCalData::FreeCalPostCastStrips() {
  Release(g_CalPostCastStrips);
  g_nCalPostCastStrips = 0;
}

// Table counts such as g_nCalNodes and g_nCalColumns keep their values here, so after this call
// they no longer describe the arrays. The member families are not touched; each has its own Free
// method.
void ClassCalData::FreeCalGeometry() {
  Release(g_CalNodeXY);
  Release(g_CalNodeZ);
  Release(g_CalNodeIdOld);
  Release(g_CalNodeJcAdd);
  Release(g_CalGridLines);
  Release(g_CalColumns);
  Release(g_CalColumnPiers);
  Release(g_CalColumnSections);
  Release(g_CalColumnSectionSizes);
  Release(g_CalWalls);
  Release(g_CalWallThickness);
  Release(g_CalPierDefs);
  g_nCalPierDefs = 0;
  g_nCalColumnPiers = 0;
  g_PreCalComb.FreeCalLoadArrays();
}
