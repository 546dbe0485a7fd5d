#pragma once
// The two example projects: "raft" (a raft on a 3×3 grid of nodes with columns and two walls)
// and "footings" (isolated footings and four-pile caps on the same grid). Each project folder
// holds the model database "Dravo_0.MDB" and the mesh database "Dravo_1.MDB", and the result
// folder "基础计算及结果输出" holds copies of both, as data generation leaves them. Every project carries the
// geological data file "geology.txt"; the examples without a raft, but for "beams", take the uniform springs
// "fSOILK" and "fPILEK" ("nKMETHOD" 1).
#include <string>

namespace fixtures {

class ModelDbBuilder;

/// Result folder of the Chinese code edition below a project folder.
extern const wchar_t* const kResultFolder;
/// Geological data file of every example, in its project folder.
inline constexpr const wchar_t* kGeologyFile = L"geology.txt";

/// Writes the site's geological data (four boreholes round the examples' grid, ground 0.0 m, water -3.0 m) into
/// the project's "geology.txt"; false when it cannot be written.
bool WriteSiteGeology(const std::wstring& projectFolder);
/// Names that file in the model database; with uniformSprings the analysis takes the uniform "fSOILK" and
/// "fPILEK" ("nKMETHOD" 1).
void UseSiteGeology(ModelDbBuilder& b, bool uniformSprings = true);

/// Writes the raft example into projectFolder, with its geological data file "geology.txt" (Windows-form path; created when missing),
/// from the templates of qeljcFolder. False when a file cannot be written.
bool BuildRaftExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// The raft example with further model rows: `extra` runs on the model builder after the raft is added
/// (its number given), e.g. to add sub-regions. The mesh database is the same as the raft example's.
bool BuildRaftExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder,
                      void (*extra)(ModelDbBuilder& builder, int raft));
/// Writes the footings example in the same way.
bool BuildFootingsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// The footings example with further model rows: `extra` runs on the model builder after the members
/// and loads are added. The mesh database is the footings example's.
bool BuildFootingsProject(const std::wstring& projectFolder, const std::wstring& qeljcFolder,
                          void (*extra)(ModelDbBuilder& builder));
/// Writes the "tiebeams" example: the footings example with four tie beams 300 × 600 mm (additional dead
/// 10 kN/m, live 5 kN/m, bottom -1.0 m) on grid lines 0, 1 (nodes 0-1-2) and 6, 7 (nodes 0-3-6).
bool BuildTieBeamsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// Writes the "waterproof" example: the footings example under a 14 m × 14 m waterproof slab
/// (250 mm, bottom -1.0 m). Its mesh database is the empty template.
bool BuildWaterproofExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// Writes the "waterproof-footings" example: the four corner footings of "footings" (nodes 0, 2, 6, 8,
/// with their columns and loads, no caps) under a 14 m × 14 m waterproof slab (250 mm, bottom -1.0 m),
/// symmetric about (6000, 6000), with the slab's load cases in every combination ("nWaterLoad" 1). Its
/// mesh database is the empty template.
bool BuildWaterproofFootingsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// Writes the "footing-kinds" example on the same grid, loads as in "footings": a three-step stepped
/// footing (node 0), a five-step one (node 2), a two-beam footing (node 4), a footing under a wall
/// (node 6, wall on grid line 4) and one under a large moment (node 8, dead My 900 kN·m).
/// Its mesh database is the empty template.
bool BuildFootingKindsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "beam-footing" example: one four-column footing of two beams (kind 9, 6000 × 3000 × 500,
/// bottom -1.5 m, centre node at (2500, 750)) with beams 600 × 1200 along x at y = 0 and 1500 (750 from the
/// long edges), columns 500 × 500 at x = 0 and 5000 on both beams (dead 500, live 150 kN each); two basic
/// combinations (1.3 D + 1.5 L, 1.0 D + 1.5 L), a standard and a quasi-permanent one; the site geology and
/// uniform springs. Beside it a two-column footing of one beam (kind 8, 5000 × 2000 × 500, centre node at
/// (12000, 750)) with its beam 600 × 1000 along x and columns at x = 10000 and 14000 (dead 400, live 100 kN).
/// Its mesh database is the empty template.
bool BuildBeamFootingExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "beams" example on the same grid, columns and loads: inverted-T foundation beams (b 500,
/// h 1000, bb 2000, h1 400, h2 250; fk 150 kPa, ηb 0.3, ηd 1.6, fk_dd 1.5 m) on all twelve grid lines, bottom
/// -1.5 m, the beam of grid line 0 overhanging its start by 1000 mm; 1 m beam elements in the mesh database.
bool BuildBeamsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "pileraft" example: the raft example on sixteen piles (600 mm, Ra 2000 kN, 15 m, a 4 × 4
/// grid at 0, 4000, 8000 and 12000 mm) with a 2.4 m × 2.4 m area thickened to 1000 mm (bottom -2.0 m) under the middle
/// column (node 4); loads as the raft example.
bool BuildPileRaftExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "caps" example on the same grid, loads and combinations as "footings": columns on nodes
/// 0, 2, 4, 6 and 8, each on a cap of round piles of 400 (capacity 800 kN, 12 m): a two-pile cap
/// 2800 × 1000 × 1000 (piles at x ±900) on node 0, an equilateral three-pile cap (pile spacing 1600) on
/// node 2, a two-step sloped cap (2400 square × 600 under 1200 square × 400, piles at ±800) on node 4, a
/// circular cap of diameter 3000 × 1000 (piles at ±700) on node 6, and a 2400 square × 1000 cap on node 8
/// with a wall along grid line 5 that leaves its outline.
bool BuildCapsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "piles" example on the same grid, columns, loads and pile definition as "footings" (round piles
/// of 400 mm, capacity 800 kN): a single pile of 12 m under each of the nine nodes and a tenth 1000 mm beside
/// the centre one, at (7000, 6000). No footings or caps; its mesh database is the empty template.
bool BuildPilesExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes the "strips" example on the same grid: four strip footings (kind 2, b 2000, h 500; fk 150 kPa,
/// ηb 0.3, ηd 1.6, fk_dd 1.5 m, bottom -1.5 m) under 240 mm walls on grid lines 0, 1 (nodes 0-1-2) and
/// 6, 7 (nodes 0-3-6), an L with its corner at node 0; wall loads dead 150 and live 30 kN/m, no columns.
/// Its mesh database is the empty template. The build then keeps the base-overlap option (bit 1 of the
/// calculation options) on in its "jcdlg.pre" (the tool ExampleOptions).
bool BuildStripsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// The strips example with the four strips' definition made by `stripDef` on the model builder (its number
/// returned) in place of the 2000 × 500 rectangle; the example's options file is not written.
bool BuildStripsExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder,
                        int (*stripDef)(ModelDbBuilder& builder));

/// Writes a building of two 500 × 500 columns 6 m apart on axis A (nodes (0, 0) and (6000, 0), dead 1200,
/// live 300 kN each) with a 240 mm wall between them (dead 150, live 30 kN/m), the Chinese combinations and
/// no foundation members, with the superstructure it stands for ("<name>.qel", "中间数据\dsnjc.data"), so
/// that a script places its footings and strips as a user would. Its mesh database is the empty template.
bool BuildWallBetweenColumnsProject(const std::wstring& projectFolder, const std::wstring& qeljcFolder);
/// The same with the dead and live loads (kN) of the columns at (0, 0) and (6000, 0).
struct ColumnPairLoads {
  double leftDead = 1200.0, leftLive = 300.0, rightDead = 1200.0, rightLive = 300.0;
};
bool BuildWallBetweenColumnsProject(const std::wstring& projectFolder, const std::wstring& qeljcFolder,
                                    const ColumnPairLoads& loads);

/// Writes the "audit" example: the raft example with a 350 mm raft of C25 on four piles (600 mm, Ra 2000 kN,
/// 15 m, under the corner nodes 0, 2, 6 and 8), and the databases a finished design leaves (rows of
/// AddAuditResultRows ..., ResultDbBuilder.h): "dravo_1.vdb" (stamp 20190129) and "dravo.vdb" (20191019) in the
/// result folder, "基础施工图\JCPlan.vdb" (2020-01-01).
bool BuildAuditExample(const std::wstring& projectFolder, const std::wstring& qeljcFolder);

/// Writes beside the example in projectFolder the superstructure it was built from, "<name>.qel"
/// (one storey: nodes, axes, grid lines, columns and walls with their sections) and
/// "中间数据\dsnjc.data" (cases dead, live, wind X/Y, earthquake X/Y; the dead, live and wind X base
/// loads of its columns and walls), read from its model database. False when the database cannot
/// be read or a file cannot be written.
bool WriteExampleSuperstructure(const std::wstring& projectFolder, const std::wstring& name);

}  // namespace fixtures
