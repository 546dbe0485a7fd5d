/*
 * Copies entity properties out of the current drawing, lets a drag change the copies, and writes
 * them back only on commit. The context owns the copies; the drawing stays untouched until
 * RemoveAllFromModify calls Apply.
 */
#include "graphics/huxDynamicDraw.h"

#include "graphics/DrawingDatabase.h"

huxEntity::huxEntity(std::uint64_t id) {
    const drawing::Entity* e = drawing::Current().FindEntity(id);
    if (!e) return;
    m_id = id;
    m_layer = e->layer;
    m_color = e->color;
    m_lineWeight = e->lineWeight;
}

int huxEntity::GetActualLineWeight() const {
    // A negative weight means the entity has none of its own and its layer decides.
    if (m_lineWeight >= 0) return m_lineWeight;
    const drawing::Layer* l = drawing::Current().FindLayer(m_layer);
    return l ? l->rec.GetLineWeight() : 0;
}

int huxEntity::Apply() const {
    // Looked up again by id, since the entity may have gone since it was copied.
    drawing::Entity* e = drawing::Current().FindEntity(m_id);
    if (!e) return 1;
    e->color = m_color;
    e->lineWeight = m_lineWeight;
    return 0;
}

int huxDynamicDrawContext::AddEntitiesToModify(const huxSelection& entities, int) {
    int added = 0;
    for (std::uint64_t id : entities.Ids()) {
        huxEntity copy(id);
        if (!copy.IsValid()) continue;
        m_items.push_back(copy);
        ++added;
    }
    return added;
}

huxEntity* huxDynamicDrawContext::GetEntityByIndex(int i) {
    if (i < 0 || i >= int(m_items.size())) return nullptr;
    // The pointer goes into the vector, so adding or removing entities can invalidate it.
    return &m_items[std::size_t(i)];
}

int huxDynamicDrawContext::RemoveAllFromModify(int commitMethod) {
    // Any method other than 1 discards the changes.
    if (commitMethod == 1)
        for (const huxEntity& e : m_items) e.Apply();
    m_items.clear();
    return 0;
}
