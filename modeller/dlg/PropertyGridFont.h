#pragma once
// The font of the definition dialogs' property grids.
class CFont;

/// Makes font from the system's menu font with its height and weight each × 1.1 (truncated),
/// its italic flag and the other attributes of the class library's regular font.
void CreatePropertyGridFont(CFont& font);
