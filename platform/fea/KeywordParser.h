#pragma once
// Reader of the engine's keyword input. Tolerant of the writers' habits: blanks after "=",
// double blanks, blank lines inside blocks, a keyword right after a keyword, empty values,
// node -1 (entity left out with a warning), quoted paths, no final blank line, CR LF or LF.
// What it cannot read raises FeaInputError with "file(line): reason: text of the line".

#include "FeaModel.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace qelfea {

class FeaInputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses text (fileName only names it in messages) into an empty model.
void ParseKeywordText(std::string_view text, const std::string& fileName, FeaModel& model);
/// Reads the whole file (native path) and parses it.
void ParseKeywordFile(const std::string& nativePath, FeaModel& model);

}  // namespace qelfea
