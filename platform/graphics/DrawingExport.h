#pragma once
// Pictures of the current drawing, fitted to its extents with a margin, on white paper.
// Paths are Windows form.
#include <cstdint>
#include <string>

/// Colour 0x00BBGGRR that a screen colour prints in on white paper (strokes and texts).
std::uint32_t PaperColor(std::uint32_t rgb);

/// SVG in drawing units (y up in the drawing, flipped in the picture): the text, and the file.
/// False on failure.
std::string CurrentDrawingSvg();
bool ExportCurrentDrawingSvg(const std::wstring& path);
/// PNG of the given width in pixels; the height follows the extents' proportions.
bool ExportCurrentDrawingPng(const std::wstring& path, int widthPx = 1600);
/// One-page PDF whose longer side is 1190 pt (A3).
bool ExportCurrentDrawingPdf(const std::wstring& path);
/// A PDF of several pages, one open at a time: BeginPdfBook creates the file, each page is the
/// current drawing when AddPdfBookPage is called (an A3 page fitted to its extents), EndPdfBook
/// finishes the file. False on failure (Begin while a book is open, Add or End without one).
bool BeginPdfBook(const std::wstring& path);
bool AddPdfBookPage();
bool EndPdfBook();
/// Pages added to the open book (0 when none is open).
int PdfBookPageCount();
/// DXF (AC1018) of the whole drawing, for other drawing programs.
bool ExportCurrentDrawingDxf(const std::wstring& path);
/// Why the last export failed (empty after a success).
std::wstring LastExportError();
