#pragma once
// The frame of a member report file shared by the member kinds.
#include <cstdio>
#include <functional>
#include <string_view>

class CBaseModel;

/// Writes the report file named by nameFormat with number (the member's list position + 1): the header
/// box with titleLine, the time line of edition, body, then the combination appendix of the language
/// over the combinations of model (under appendixHeading when given); with the progress bar, shown at
/// the end. Nothing when the file cannot be made.
void WriteMemberReportFile(const CBaseModel& model, const wchar_t* nameFormat, int number, bool english, int edition,
                           std::string_view titleLine, const std::function<void(FILE*)>& body,
                           const char* appendixHeading = nullptr);
