#pragma once
// Drawings of foundation members for the member import from drawings, written through the graphics
// layer's DXF writer.
#include <string>

namespace fixtures {

/// Writes "members.dxf" (Windows-form path): layer "ZH" four circles of Ø600 at (12000 ± 900, ±900);
/// layer "CT" the closed rectangle 12000 ± 1500, ±1500; layer "DJ" closed squares of 3000, 2000 and 1000
/// centred at (0, 12000); layer "AXIS" a line from (−2000, −2000) to (14000, 14000). False when the file
/// cannot be written.
bool WriteImportMembersDxf(const std::wstring& path);

}  // namespace fixtures
