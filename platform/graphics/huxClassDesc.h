#pragma once
// Kinds of drawing entities, named for filters (hucEntIsA).
#include <cstdint>

enum class huxEntityKind : std::uint8_t {
    Line = 1, Arc = 2, Circle = 3, Point = 4, PolyCurve2d = 5, PolyLine3d = 6, Text = 7, MText = 8, Hatch = 9, Cloud = 10
};

/// Class descriptor of an entity kind (what `huxText::Desc()` and friends return).
struct huxClassDesc {
    huxEntityKind kind;
    const wchar_t* name;
};
