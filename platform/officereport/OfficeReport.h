#pragma once
// Conversion of a calculation-book XML document into a WordprocessingML document (.docx): headings,
// the report title, paragraphs of runs (bold, colour 0x00BBGGRR, indent, alignment), tables (width, column
// rates, border, merged cells, heading rows) and pictures (the PNG beside each ".emf" path) with captions.
#include <string>

/// Converts the XML file into the document (both native paths); the document is written beside its place
/// and put there when whole. False with the reason in error, and no document, when the XML cannot be read.
bool ConvertCalcBook(const std::string& xmlPath, const std::string& docxPath, std::string& error);

/// A part of a written document ("word/document.xml"); empty when the archive or the part is missing.
std::string ReadDocxPart(const std::string& docxPath, const char* part);

/// 0x00BBGGRR as the hexadecimal RRGGBB of the document.
std::string WordColour(long bgr);
