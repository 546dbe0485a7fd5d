#pragma once
// Entity id lists, selection conditions and selections of the drawing database.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "graphics/huxClassDesc.h"
#include "graphics/huxXData.h"

/// A list of 64-bit entity ids.
class huxObjectIDVector : public std::vector<std::uint64_t> {
public:
    using std::vector<std::uint64_t>::vector;
};

/// A condition on one entity; conditions combine with & and |.
class huxCondition {
public:
    struct Node {
        virtual ~Node() = default;
        virtual bool Test(std::uint64_t entityId) const = 0;
    };
    huxCondition() = default;
    explicit huxCondition(std::shared_ptr<const Node> node) : m_node(std::move(node)) {}
    /// True for an existing entity that meets the condition; an empty condition accepts
    /// every existing entity.
    bool Test(std::uint64_t entityId) const;
    bool IsEmpty() const { return !m_node; }

    friend huxCondition operator&(const huxCondition& a, const huxCondition& b);
    friend huxCondition operator|(const huxCondition& a, const huxCondition& b);
    huxCondition& operator&=(const huxCondition& b) { return *this = *this & b; }
    huxCondition& operator|=(const huxCondition& b) { return *this = *this | b; }

protected:
    std::shared_ptr<const Node> m_node;
};

/// The entity lies on a layer (by id or by name).
class hucEntOnLayer : public huxCondition {
public:
    explicit hucEntOnLayer(std::uint64_t layerId);
    explicit hucEntOnLayer(const wchar_t* layerName);
};

/// The entity carries an extended-data set of that name.
class hucEntHasXDataset : public huxCondition {
public:
    explicit hucEntHasXDataset(const wchar_t* setName);
};

/// Item `item` of the named set compares with a value by "==", "!=", "<", "<=", ">", ">=".
/// Numbers compare as numbers, texts as texts; a missing set or item never matches.
class hucCompareXData : public huxCondition {
public:
    hucCompareXData(const wchar_t* setName, int item, const wchar_t* op, const huxXData& value);
};

/// A member of the storey plan of the given type (11 columns, 1 walls) and number: the plan
/// tags its members with the set "StPlan" (item 0 the type, item 1 the number as entered).
class hucStPlanCompare : public huxCondition {
public:
    hucStPlanCompare(int type, int number);
};

/// The entity is of a kind (`hucEntIsA(huxMText::Desc())`).
class hucEntIsA : public huxCondition {
public:
    explicit hucEntIsA(const huxClassDesc* desc);
    explicit hucEntIsA(huxEntityKind kind);
};

/// A filter: a condition the drawing's entities are tested against.
class huxFilter : public huxCondition {
public:
    huxFilter() = default;
    huxFilter(const huxCondition& c) : huxCondition(c) {}
    /// True when the entity exists and meets the condition.
    bool Filter(std::uint64_t entityId) const { return Test(entityId); }
};

/// A set of ids (entities or layers), optionally bound to a filter that
/// GraphicFunc::FilterEntities fills it from.
class huxSelection {
public:
    huxSelection() = default;
    explicit huxSelection(const huxCondition& filter) : m_filter(filter), m_hasFilter(true) {}

    void Add(std::uint64_t id);
    bool Contains(std::uint64_t id) const;
    void clear() { m_ids.clear(); }
    void RemoveAll() { m_ids.clear(); }
    std::size_t size() const { return m_ids.size(); }
    bool empty() const { return m_ids.empty(); }
    int GetCount() const { return int(m_ids.size()); }
    std::uint64_t operator[](std::size_t i) const { return m_ids.at(i); }
    std::uint64_t GetAt(int i) const { return m_ids.at(std::size_t(i)); }
    const huxObjectIDVector& Ids() const { return m_ids; }

    void SetFilter(const huxCondition& filter) { m_filter = filter; m_hasFilter = true; }
    bool HasFilter() const { return m_hasFilter; }
    const huxFilter& GetFilter() const { return m_filter; }

private:
    huxObjectIDVector m_ids;
    huxFilter m_filter;
    bool m_hasFilter = false;
};
