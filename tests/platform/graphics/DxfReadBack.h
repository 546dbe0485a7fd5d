/*
 * Turns a DXF file into a Drawing made of plain copies, so the result outlives the dime model it
 * came from. Read() loads the model, takes the layers from its tables, then lets dime call
 * Collect() once per entity to fill the same Drawing. Names and texts go through Decode() on the
 * way, so tests can compare them with wide literals. A caller must check ok first: it stays false,
 * with both lists empty, when the file cannot be opened or parsed.
 */
#pragma once
// Reads a DXF file back through dime, as another program would, into plain values for tests.
// dime keeps numbers in single precision: compare what it reads with float tolerance.
#include <dime/Input.h>
#include <dime/Model.h>
#include <dime/State.h>
#include <dime/entities/Arc.h>
#include <dime/entities/Entity.h>
#include <dime/entities/LWPolyline.h>
#include <dime/entities/Text.h>
#include <dime/records/Record.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "winapi/TextCodec.h"

namespace dxfread {

/// Text of a DXF value: "\U+XXXX" is the character XXXX, the rest UTF-8.
inline std::wstring Decode(const char* s) {
    std::wstring out;
    const std::wstring w = Utf8ToWide(s ? s : "");
    for (std::size_t i = 0; i < w.size(); ++i) {
        // The marker and its four digits take seven characters; a shorter tail is copied as plain
        // text.
        if (w.compare(i, 3, L"\\U+") == 0 && i + 7 <= w.size()) {
            out += wchar_t(std::wcstol(w.substr(i + 3, 4).c_str(), nullptr, 16));
            // Skips six characters and the loop's own step takes the seventh: "\U+0041B" becomes
            // "AB".
            i += 6;
        } else {
            out += w[i];
        }
    }
    return out;
}

struct Layer {
    std::wstring name;
    int color = 0;       // palette index, negative when off
    long trueColor = -1;  // 0xRRGGBB, -1 none
};

// Only the fields that belong to the entity's type are filled, the rest stay zero or empty. x and
// y are the origin of a text or the center of an arc.
struct Entity {
    std::string type;
    std::wstring layer;
    std::wstring text;
    double x = 0, y = 0, height = 0, rotation = 0, radius = 0, start = 0, end = 0;
    int hjust = 0, vjust = 0, flags = 0;
    std::vector<double> xs, ys, bulges;
};

struct Drawing {
    bool ok = false;
    std::vector<Layer> layers;
    std::vector<Entity> entities;
    // The pointer leads into layers, so it holds only while this Drawing lives and its list is
    // unchanged. Names must match in case.
    const Layer* FindLayer(const std::wstring& name) const {
        for (const auto& l : layers) if (l.name == name) return &l;
        return nullptr;
    }
};

// Callback for dime; data is the Drawing that Read() passes in. A type not handled below is still
// recorded, with its type and layer name.
inline bool Collect(const dimeState*, dimeEntity* e, void* data) {
    auto* out = static_cast<Drawing*>(data);
    Entity r;
    r.type = e->getEntityName();
    r.layer = Decode(e->getLayerName());
    if (auto* t = dynamic_cast<dimeText*>(e)) {
        r.text = Decode(t->getTextString());
        dimeVec3f o;
        t->getOrigin(o);
        r.x = o.x; r.y = o.y;
        r.height = t->getHeight();
        r.rotation = t->getRotation();
        // dime stores the 16-bit justification codes into 32-bit fields: only the low half is set.
        r.hjust = std::int16_t(t->getHJust() & 0xFFFF);
        r.vjust = std::int16_t(t->getVJust() & 0xFFFF);
    } else if (auto* a = dynamic_cast<dimeArc*>(e)) {
        dimeVec3f c;
        a->getCenter(c);
        r.x = c.x; r.y = c.y;
        r.radius = a->getRadius();
        r.start = a->getStartAngle();
        r.end = a->getEndAngle();
    } else if (auto* p = dynamic_cast<dimeLWPolyline*>(e)) {
        r.flags = p->getFlags();
        for (int i = 0; i < p->getNumVertices(); ++i) {
            r.xs.push_back(p->getXCoords()[i]);
            r.ys.push_back(p->getYCoords()[i]);
            // A polyline without bulges has no array; zeros keep bulges as long as xs and ys.
            r.bulges.push_back(p->getBulges() ? p->getBulges()[i] : 0.0);
        }
    }
    out->entities.push_back(r);
    // Returning true lets the traversal go on to the next entity.
    return true;
}

inline Drawing Read(const std::string& nativePath) {
    Drawing d;
    dimeInput in;
    dimeModel model;
    if (!in.setFile(nativePath.c_str()) || !model.read(&in)) return d;
    if (auto* tables = static_cast<dimeTablesSection*>(model.findSection("TABLES"))) {
        for (int i = 0; i < tables->getNumTables(); ++i) {
            dimeTable* t = tables->getTable(i);
            if (std::string(t->tableName() ? t->tableName() : "") != "LAYER") continue;
            for (int j = 0; j < t->getNumTableEntries(); ++j) {
                auto* l = dynamic_cast<dimeLayerTable*>(t->getTableEntry(j));
                if (!l) continue;
                Layer r;
                r.name = Decode(l->getLayerName());
                r.color = l->getColorNumber();
                // Group 420 holds the true color. Its value is accepted as text or as a 32-bit
                // integer, whichever record type dime chose; without the record trueColor stays
                // -1.
                if (dimeRecord* rec = l->findRecord(420)) {
                    dimeParam p;
                    rec->getValue(p);
                    if (rec->typeId() == dimeBase::dimeStringRecordType) r.trueColor = std::atol(p.string_data);
                    else if (rec->typeId() == dimeBase::dimeInt32RecordType) r.trueColor = p.int32_data;
                }
                d.layers.push_back(r);
            }
        }
    }
    // The flags keep dime from walking the block definitions, expanding insertions and visiting
    // polyline vertices one by one, so an insertion arrives as a single entity.
    model.traverseEntities(&Collect, &d, false, false, false);
    d.ok = true;
    return d;
}

}  // namespace dxfread
