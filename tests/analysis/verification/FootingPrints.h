#pragma once
// What the commands print of a design run on a small model with one isolated footing: the footing's book in
// Chinese and in English, the bearing, steel and force summaries in both and the result database, each written
// by the writer its command calls into a private project folder of its own.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/verification/ManualRows.h"

class CDais;
class CPunchMember;
class CCompressMember;
class CDuji;
struct RunContext;

namespace manual {

struct FootingPrints {
  std::string book, bookEn, summary, summaryEn;
  std::string steel, steelEn, forces, forcesEn;  // the summaries of the sections' steel and of the members' forces
  std::string settle, settleEn;                  // the settlement summary
  std::string piles, pilesEn;                    // the summary of the piles' bearing
  std::filesystem::path db;  // "dravo_1.vdb" of the result folder; empty when not written
};

// The books, summaries and database of the run's footing (the run's model must be the current one).
FootingPrints PrintFooting(const RunContext& run, const CDuji& footing);
// The same of a pile cap: its book in both languages in place of the footing's.
FootingPrints PrintCap(const RunContext& run, CDais& cap);

// A value as a place prints it: the number and its decimals (−1 stored whole, as the database keeps it);
// not found: no decimals (−2) and no number.
struct Printed {
  double value = std::nan("");
  int decimals = -2;
  bool Found() const { return decimals != -2 && std::isfinite(value); }
};

// The cell of `column` in the row whose first cell is `label` (the first row when empty; "<min>", "<max>": the
// smallest, the largest of the column) of the first table after `anchor` whose head line holds every word of
// `head`: a table's rows run from its head to the first empty line, and a label not in one is looked for in the
// next. A row of fewer cells than its head counts its columns from the right ("Pile No."). Lines are read with
// "( 1)" as "(1)" and the English heads of two words as one ("Section No." as "No.").
Printed Cell(const std::string& text, const std::string& anchor, const std::string& head, const std::string& label,
             const std::string& column);
// The same with the column's name as the head.
Printed BookCell(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label);
// The same cell as its word ("" when none).
std::string BookWord(const std::string& text, const std::string& anchor, const std::string& column, const std::string& label);
// The word of `column` in the row of the least value of `by`.
std::string LeastWord(const std::string& text, const std::string& anchor, const std::string& by, const std::string& column);
// The least value of `column` over the rows of the first table after `anchor` whose head holds it.
Printed LeastCell(const std::string& text, const std::string& anchor, const std::string& column);
// The `index`-th number of the first line after `anchor` that begins with `label` (a table printed by rows:
// "Top Asu   750   4563   750").
Printed Along(const std::string& text, const std::string& anchor, const std::string& label, int index);

// The text a sheet's writer puts into a scratch file of its own.
std::string SheetText(const std::function<void(FILE*)>& write);

// The number printed after `key` ("P0=", "∑s=") past the first `anchor`.
Printed ValueAfter(const std::string& text, const std::string& anchor, const std::string& key);

// The first column of the query's first row of the result database, stored whole; of a list "a,b," its item
// `item`.
Printed DatabaseCell(const std::filesystem::path& db, const std::string& query, int item = -1);
// The first column of the query's first row as its text ("" when none).
std::string DatabaseWord(const std::filesystem::path& db, const std::string& query);

// A verdict as a place prints it: 1 holds ("满足", "OK", "YES", "TRUE"), 0 fails ("不满足", "Not OK", "NO",
// "FALSE"), compared exactly; not found when the word is none of these.
Printed PrintedVerdict(const std::string& word);

// The R/S a check not made prints, and the least that holds (1.00 at two decimals).
constexpr double kRatioNotChecked = 50, kRatioHolds = 0.995;
// The least local-compression R/S that needs no indirect steel under the Chinese code (1.60 at two decimals).
constexpr double kRatioPlain = 1.595;
// Why the verdict word printed beside a ratio does not follow from the hand's ratio ("" when it does): R/S ≥ holds
// (0.995, or 1 where the check's sheet judges R/S < 1 as failing) holds, below fails, and a ratio of 50 (no check
// made) is "not required", never a pass. With steelBand a pass may say whether indirect steel is needed
// ("配间接钢筋" below 1.595, "不配筋满足" from it; English by its first word).
std::string VerdictAstray(double ratio, const std::string& word, bool steelBand = false, double holds = kRatioHolds);

struct PrintPlace {
  std::string where;
  Printed at;
};

// The least R/S of the result table of the punching sheet the command writes for the checked body, in Chinese
// and in English (gb and EC2 by their English classes, ACI by its writer in an English session).
// With a column: its least value ("um", "Pcr" the perimeter).
std::vector<PrintPlace> PunchSheetPlaces(const RunContext& run, CPunchMember& body, const std::string& column = "R/S");

// A raft value's places and the places that print it not, with why ("in the database: …").
struct RaftSpots {
  std::vector<PrintPlace> at;
  std::vector<std::pair<std::string, std::string>> words;  // the verdict word beside a ratio, by place
  bool steelBand = false;                                   // a pass word may name indirect steel
  double holds = kRatioHolds;                               // the least R/S whose word is a pass
  std::string unprinted;
};
// The checked body's punching where an engineer reads it: the body's row of the punching table of the raft book
// "QEL-F筏板1.out" in Chinese and in English (written whole by the writer the member report command calls, with
// the body on the model's list), the punching sheet of the check command in both languages and the result
// database's tblRaft_Punch (tblFsb_Punch on a waterproof slab), which keeps the ratio only. No summary prints a
// raft's punching. The ratio, the perimeter (um, Pcr) and the punching force (Fl, VEd2).
struct RaftPunchSpots {
  RaftSpots ratio, perimeter, force;
};
RaftPunchSpots RaftPunchPlaces(const RunContext& run, CPunchMember& body);
// The "Read from" of a check whose rows read a raft body's punching so.
inline const char* const kRaftPunchSource =
    "the raft book \"QEL-F筏板1.out\" in Chinese and in English (its punching table, the body's row), the punching "
    "sheet its command writes in both languages and the result database (tblRaft_Punch), each written by the writer "
    "its command calls after the check ran on the row's small model; each row names its places, and why a place "
    "prints its value not";

// The checked member's local compression where an engineer reads it: its row of the local-compression table of
// the raft book in both languages (the member on the model's list for the writing), the sheet the command writes
// (the edition's in a Chinese session, the English one in an English session, as it writes under every edition)
// and the database's tblRaft_Compress. The ratio and the compression force (Fl, or Nl under EC2).
struct RaftCompressSpots {
  RaftSpots ratio, force;
};
RaftCompressSpots RaftCompressPlaces(const RunContext& run, CCompressMember& member);
// The "Read from" of a check whose rows read a raft member's local compression so.
inline const char* const kRaftCompressSource =
    "the raft book \"QEL-F筏板1.out\" in Chinese and in English (its local-compression table, the member's row), the "
    "local compression sheet its command writes in a Chinese and in an English session and the result database "
    "(tblRaft_Compress), each written by the writer its command calls after the check ran on the row's small model";

// The tolerance a place holds the hand to: the row's and half the last digit it prints (none where stored
// whole).
double PlaceTol(const Row& r, const Printed& p);
// The first place that prints nothing, or leaves the hand by more than its PlaceTol and is not the row's
// declared reading; the end when every place holds.
std::vector<PrintPlace>::const_iterator FirstAstray(const Row& r, const std::vector<PrintPlace>& places);

// The row read where it is printed: its program value that of the first place, its tolerance the row's or
// half the first place's last digit where coarser; where a place is astray the row takes it (its value, its
// tolerance) and names it, so it fails.
Row ReadWherePrinted(Row r, const std::vector<PrintPlace>& places);
// The same of a raft value; the places that print it not are named after them; a ratio's verdict words must
// follow from the hand's ratio (VerdictAstray), the first that does not fails the row.
Row ReadWherePrinted(Row r, const RaftSpots& spots);

// The places of a and those of b.
inline std::vector<PrintPlace> Joined(std::vector<PrintPlace> a, const std::vector<PrintPlace>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The places of a footing's value printed in the same table of both books and both summaries (the summaries
// print the bearing table alone), and the database's column when one is given.
std::vector<PrintPlace> BookPlaces(const FootingPrints& p, const std::string& anchor, const std::string& anchorEn,
                              const std::string& column, const std::string& label);

}  // namespace manual
