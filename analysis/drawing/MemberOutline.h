#pragma once
// Member outlines, axes and circles drawn on a layer, tagged with the member's index.
#include <cstdint>

class gePolygon2d;
class CBaseEle;

/// Adds a closed outline on the layer (bound id, else the layer of that name) tagged with the extended data
/// tag holding the index; returns the entity id, 0 when nothing was drawn (fewer than three vertices).
std::uint64_t DrawTaggedOutline(const gePolygon2d& outline, std::uint64_t layerId, const wchar_t* layerName,
                                const wchar_t* tag, int index);
/// The member's axis (line or arc) on the current layer, tagged with the extended data tag holding its
/// index; false when the host refuses it.
bool DrawTaggedAxis(const CBaseEle& member, const wchar_t* tag);
/// A circle of the diameter about (x, y), tagged likewise.
std::uint64_t DrawTaggedCircle(double x, double y, double diameter, std::uint64_t layerId, const wchar_t* layerName,
                               const wchar_t* tag, int index);
