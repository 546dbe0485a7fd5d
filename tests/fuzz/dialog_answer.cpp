// The scripted answers of the dialog driver ("ID=VALUE", "ID[R,C]=TEXT", "ID.NAME=VALUE", quoted
// labels and values, buttons and keys), split into steps as the driver does before it applies them.
// Byte 0 bit 0: the rest as UTF-16 (two bytes a character), else one byte a character. An answer
// is split or refused with a message; a step is a press or a value, a grid cell range is whole
// (all four bounds or none) and ordered. Nothing may crash, hang or read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/DialogDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  std::wstring answer;
  if (data[0] & 1) {
    for (std::size_t i = 1; i + 1 < size; i += 2) answer += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
  } else {
    for (std::size_t i = 1; i < size; ++i) answer += static_cast<wchar_t>(data[i]);
  }
  std::vector<ui::AnswerStep> steps;
  std::wstring error;
  if (!ui::ParseDialogAnswer(answer, steps, error)) {
    if (error.empty()) __builtin_trap();
    return 0;
  }
  for (const ui::AnswerStep& s : steps) {
    const bool cell = s.row1 != -1 || s.col1 != -1 || s.row2 != -1 || s.col2 != -1;
    if (cell && (s.row1 < 0 || s.col1 < 0 || s.row2 < s.row1 || s.col2 < s.col1)) __builtin_trap();
    if (s.press && (cell || !s.property.empty())) __builtin_trap();
    if (s.key && !s.press) __builtin_trap();
  }
  return 0;
}
