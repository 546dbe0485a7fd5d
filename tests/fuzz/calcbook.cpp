// Calculation-book XML documents converted into office documents by the review-report converter:
// any file converts or is refused with a reason and no document; a converted document holds its
// parts.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "FuzzInput.h"
#include "officereport/OfficeReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string xml = fuzz::WriteScratch(data, size, "book.xml");
  const std::string docx = std::filesystem::path(xml).replace_filename("book.docx").string();
  std::filesystem::remove(docx);
  std::string error;
  if (!ConvertCalcBook(xml, docx, error)) {
    if (error.empty() || std::filesystem::exists(docx)) __builtin_trap();
    return 0;
  }
  if (ReadDocxPart(docx, "word/document.xml").empty()) __builtin_trap();
  return 0;
}
