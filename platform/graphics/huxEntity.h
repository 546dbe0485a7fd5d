#pragma once
// A working copy of one drawing entity's display properties (colour, line weight).
#include <cstdint>

#include "graphics/huxColor.h"

/// Copy of an entity's colour and line weight; Apply writes them back to the drawing.
class huxEntity {
public:
    huxEntity() = default;
    /// Reads the entity; IsValid() is false when it does not exist.
    explicit huxEntity(std::uint64_t id);

    bool IsValid() const { return m_id != 0; }
    std::uint64_t GetObjectID() const { return m_id; }
    const huxColor& GetColor() const { return m_color; }
    void SetColor(const huxColor& c) { m_color = c; }
    /// Own line weight (1/100 mm), -1 when it follows the layer.
    int GetLineWeight() const { return m_lineWeight; }
    void SetLineWeight(int w) { m_lineWeight = w; }
    /// Line weight as shown: the own one, else the layer's.
    int GetActualLineWeight() const;
    /// Writes colour and line weight back; non-zero when the entity is gone.
    int Apply() const;

private:
    std::uint64_t m_id = 0;
    std::uint64_t m_layer = 0;
    huxColor m_color;
    int m_lineWeight = -1;
};
