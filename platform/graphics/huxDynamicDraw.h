#pragma once
// Drag feedback: the framework calls a huxDynamicDraw while the cursor moves during a drag;
// the context holds working copies of entities shown modified (highlighted) meanwhile.
#include <cstdint>
#include <vector>

#include "graphics/huxEntity.h"
#include "graphics/huxInputPoint.h"
#include "graphics/huxSelection.h"

/// Entities shown modified during a drag.
class huxDynamicDrawContext {
public:
    /// Adds working copies of the selected entities (ids that do not exist are skipped);
    /// returns the number added.
    int AddEntitiesToModify(const huxSelection& entities, int mode);
    int CountToModify() const { return int(m_items.size()); }
    /// Working copy i (null outside 0..CountToModify()-1).
    huxEntity* GetEntityByIndex(int i);
    /// Drops every copy: commit method 0 discards the changes, 1 writes them to the drawing.
    int RemoveAllFromModify(int commitMethod);

private:
    std::vector<huxEntity> m_items;
};

/// Base of drag feedback objects; each handler returns 0 for success.
class huxDynamicDraw {
public:
    virtual ~huxDynamicDraw() = default;
    virtual int OnDragBegin(huxInputPoint& point, huxDynamicDrawContext& context) { return 0; }
    virtual int OnDragMove(huxInputPoint& point, huxDynamicDrawContext& context) { return 0; }
    virtual int OnDragEnd(huxInputPoint& point, huxDynamicDrawContext& context) { return 0; }
    virtual int IsDepthSel() { return 0; }
    virtual int RButtonAsCancel() { return 1; }
    virtual int NeedSuspendGlobals() { return 0; }
    virtual int OnForceReDraw() { return 0; }
};
