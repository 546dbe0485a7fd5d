#pragma once
// Pictures of the current drawing, fitted to its extents with a margin, on white paper.
// Paths are Windows form.
#include <string>

/// SVG in drawing units (y up in the drawing, flipped in the picture). False on failure.
bool ExportCurrentDrawingSvg(const std::wstring& path);
/// PNG of the given width in pixels; the height follows the extents' proportions.
bool ExportCurrentDrawingPng(const std::wstring& path, int widthPx = 1600);
/// One-page PDF whose longer side is 1190 pt (A3).
bool ExportCurrentDrawingPdf(const std::wstring& path);
/// DXF (AC1018) of the whole drawing, for other drawing programs.
bool ExportCurrentDrawingDxf(const std::wstring& path);
/// Why the last export failed (empty after a success).
std::wstring LastExportError();
