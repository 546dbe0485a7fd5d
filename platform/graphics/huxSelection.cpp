/*
 * Builds selection conditions as trees of shared nodes and tests them against the current drawing,
 * one entity id at a time. The condition constructors put a node into m_node, and the operators &
 * and | join two existing trees under a new node without copying them. Nodes that examine an
 * entity look it up again on each Test, so a condition holds no entity pointers and follows later
 * changes to the drawing. A condition without a node accepts every existing entity, which is why a
 * condition that must match nothing needs a node of its own.
 */
#include "graphics/huxSelection.h"

#include <algorithm>

#include "graphics/DrawingDatabase.h"
#include "graphics/huxText.h"

namespace {

using Node = huxCondition::Node;

struct AndNode : Node {
    std::shared_ptr<const Node> a, b;
    bool Test(std::uint64_t id) const override { return a->Test(id) && b->Test(id); }
};
struct OrNode : Node {
    std::shared_ptr<const Node> a, b;
    bool Test(std::uint64_t id) const override { return a->Test(id) || b->Test(id); }
};
// Works by name when one is set, otherwise by layer id; the name is resolved from the entity's
// layer at each test.
struct OnLayerNode : Node {
    std::uint64_t layer = 0;
    std::wstring name;
    bool Test(std::uint64_t id) const override {
        const auto& db = drawing::Current();
        const drawing::Entity* e = db.FindEntity(id);
        if (!e) return false;
        if (name.empty()) return e->layer == layer;
        const drawing::Layer* l = db.FindLayer(e->layer);
        return l && l->rec.GetName() == name;
    }
};
struct HasXDataNode : Node {
    std::wstring set;
    bool Test(std::uint64_t id) const override {
        const drawing::Entity* e = drawing::Current().FindEntity(id);
        return e && e->xdata.count(set) > 0;
    }
};
struct CompareNode : Node {
    std::wstring set, op;
    int item = 0;
    huxXData value;
    bool Test(std::uint64_t id) const override {
        const drawing::Entity* e = drawing::Current().FindEntity(id);
        if (!e) return false;
        auto it = e->xdata.find(set);
        // A missing set or an item out of range fails for every operator, "!=" included.
        if (it == e->xdata.end() || item < 0 || std::size_t(item) >= it->second.size()) return false;
        const huxXData& v = it->second[std::size_t(item)];
        int cmp;
        // One text operand turns the whole comparison into a text one: integer 10 against text "9"
        // is less, because "1" sorts before "9", while 10 against the number 9 is greater.
        bool textual = v.GetType() == huxXData::kText || value.GetType() == huxXData::kText;
        if (textual) {
            std::wstring a = v.String(), b = value.String();
            cmp = a < b ? -1 : (a == b ? 0 : 1);
        } else {
            double a = v.Double(), b = value.Double();
            cmp = a < b ? -1 : (a == b ? 0 : 1);
        }
        if (op == L"==" || op == L"=") return cmp == 0;
        if (op == L"!=" || op == L"<>") return cmp != 0;
        if (op == L"<") return cmp < 0;
        if (op == L"<=") return cmp <= 0;
        if (op == L">") return cmp > 0;
        if (op == L">=") return cmp >= 0;
        // An unknown operator matches nothing.
        return false;
    }
};
struct KindNode : Node {
    huxEntityKind kind;
    explicit KindNode(huxEntityKind k) : kind(k) {}
    bool Test(std::uint64_t id) const override {
        const drawing::Entity* e = drawing::Current().FindEntity(id);
        // The kind must be equal: although huxMText derives from huxText, a condition on Text does
        // not match MText entities.
        return e && e->kind == kind;
    }
};
// Stands in for unusable arguments; leaving m_node null would accept every existing entity
// instead.
struct NeverNode : Node {
    bool Test(std::uint64_t) const override { return false; }
};

}  // namespace

bool huxCondition::Test(std::uint64_t entityId) const {
    if (!m_node) return drawing::Current().FindEntity(entityId) != nullptr;
    return m_node->Test(entityId);
}

huxCondition operator&(const huxCondition& a, const huxCondition& b) {
    if (!a.m_node) return b;
    if (!b.m_node) return a;
    auto n = std::make_shared<AndNode>();
    n->a = a.m_node;
    n->b = b.m_node;
    return huxCondition(n);
}

// An empty operand drops out here too, although alone it accepts every existing entity. This lets
// a condition be built up with |= from an empty start.
huxCondition operator|(const huxCondition& a, const huxCondition& b) {
    if (!a.m_node) return b;
    if (!b.m_node) return a;
    auto n = std::make_shared<OrNode>();
    n->a = a.m_node;
    n->b = b.m_node;
    return huxCondition(n);
}

hucEntOnLayer::hucEntOnLayer(std::uint64_t layerId) {
    auto n = std::make_shared<OnLayerNode>();
    n->layer = layerId;
    m_node = n;
}

hucEntOnLayer::hucEntOnLayer(const wchar_t* layerName) {
    auto n = std::make_shared<OnLayerNode>();
    n->name = layerName ? layerName : L"";
    // An empty name in OnLayerNode would switch it to comparing ids, with layer 0.
    if (n->name.empty()) m_node = std::make_shared<NeverNode>();
    else m_node = n;
}

hucEntHasXDataset::hucEntHasXDataset(const wchar_t* setName) {
    auto n = std::make_shared<HasXDataNode>();
    n->set = setName ? setName : L"";
    m_node = n;
}

hucCompareXData::hucCompareXData(const wchar_t* setName, int item, const wchar_t* op, const huxXData& value) {
    auto n = std::make_shared<CompareNode>();
    n->set = setName ? setName : L"";
    n->item = item;
    n->op = op ? op : L"==";
    n->value = value;
    m_node = n;
}

hucStPlanCompare::hucStPlanCompare(int type, int number) {
    // The combined result is a plain huxCondition, so the base assignment is named explicitly to
    // take over its node. With type 11 and number 3, an entity matches when its "StPlan" set
    // starts with 11, 3.
    huxCondition::operator=(hucCompareXData(L"StPlan", 0, L"==", huxXData(type)) &
                            hucCompareXData(L"StPlan", 1, L"==", huxXData(number)));
}

hucEntIsA::hucEntIsA(const huxClassDesc* desc) {
    if (desc) m_node = std::make_shared<KindNode>(desc->kind);
    else m_node = std::make_shared<NeverNode>();
}

hucEntIsA::hucEntIsA(huxEntityKind kind) { m_node = std::make_shared<KindNode>(kind); }

void huxSelection::Add(std::uint64_t id) {
    // Keeps insertion order and ignores duplicates; the search is linear, so each Add slows as the
    // selection grows.
    if (!Contains(id)) m_ids.push_back(id);
}

bool huxSelection::Contains(std::uint64_t id) const {
    return std::find(m_ids.begin(), m_ids.end(), id) != m_ids.end();
}

const huxClassDesc* huxText::Desc() {
    // A single static object, so the returned pointer stays the same across calls.
    static const huxClassDesc d{huxEntityKind::Text, L"huxText"};
    return &d;
}

const huxClassDesc* huxMText::Desc() {
    static const huxClassDesc d{huxEntityKind::MText, L"huxMText"};
    return &d;
}
