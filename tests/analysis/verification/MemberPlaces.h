// Where an engineer reads a member's design after a run: its book in Chinese and in English, the member
// summaries in both languages and the result database, each written by the writer its command calls, on
// the run the design took. The rows of a check read their value in each place and set the book's beside
// the hand.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include <vector>

#include "analysis/verification/FootingPrints.h"
#include "analysis/verification/ManualRows.h"
#include "model/RunContext.h"

class CDais;
class CTiaoji;
class CLaliang;
class CDiliang;
class CDuji;
class CBaseModel;

namespace manual {

// The "Read from" of a check whose rows are read in these places.
inline const char* const kPlacesSource =
    "the member's book in Chinese and in English, the summaries and the result database as the commands write them "
    "after the run's design and reinforcement stages on the row's small model, beside its result record; each row "
    "names its places, or why no place prints its value";

struct Places {
  std::string bookZh, bookEn;
  // The summaries by file name ("QEL-F桩承载力验算.out" …).
  std::map<std::string, std::string> summaryZh, summaryEn;
  std::filesystem::path db;  // dravo_1.vdb
  // The summaries of a language run together, for a search over all of them.
  std::string Summary(bool english) const;
};

// The member's book of one language written by `book`, the summaries "OutputResult_script" writes and the
// result database "dravo1" writes, each in a private folder of its own under `name`.
Places WritePlaces(const RunContext& run, const std::string& name,
                   const std::function<void(const RunContext&, bool english)>& book);

// The writers the member report command calls for each kind.
void CapBook(const RunContext& run, CDais& cap, bool english);
void StripBook(const RunContext& run, const CTiaoji& strip, bool english);
void TieBeamBook(const RunContext& run, const CLaliang& beam, bool english);
void FoundationBeamBook(const RunContext& run, CDiliang& beam, bool english);
void FootingBook(const RunContext& run, const CDuji& footing, bool english);
void BeamFootingBook(const RunContext& run, const CDuji& footing, bool english);

// The material list a project brings, which a one-member model leaves out: eight concretes of the model's
// grade (a pile's Ec is read from the seventh and eighth).
void AddProjectMaterials(CBaseModel& m, int grade = 30);

// The row read in every place: each must give the hand within the row's tolerance and half its last printed
// digit (the result record, stored whole, within the row's own tolerance). The program value is the first
// place's (the Chinese book's); where a place does not hold, its value, so the row fails and names it.
Row Placed(Row r, const std::vector<PrintPlace>& spots);
// The row read from the seismic row "E(  1)" of the bearing table in both books and both summaries, in the
// column `dbColumn` of the database's `table` and in the result record.
Row SeismicBearingPlaced(const Row& r, const Places& p, const std::string& column, const std::string& table,
                         const std::string& dbColumn);

}  // namespace manual
