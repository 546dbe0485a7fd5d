// Drawing files: a little-endian binary format of our own.
//   magic "VZDRAWG\x1A", u32 version (1), then the sections in fixed order:
//   header (next id, current layer, render mode, default text height), layers, text styles,
//   line types, entities (each with its vertex colours and extended-data sets). Strings are u32 byte count +
//   UTF-8; doubles are IEEE 754 binary64; counts are u32. The file ends with "END!".
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "graphics/DrawingDatabase.h"
#include "winapi/FileApi.h"
#include "winapi/PathMap.h"
#include "winapi/TextCodec.h"

namespace drawing {

namespace {

constexpr char kMagic[8] = {'V', 'Z', 'D', 'R', 'A', 'W', 'G', '\x1A'};
constexpr std::uint32_t kVersion = 1;
constexpr std::uint32_t kMaxCount = 50'000'000;  // guards allocations on a damaged file

// Builds the whole file in memory, so nothing reaches the disk until SaveFile has a complete
// image. Integers are split by shifting, lowest byte first, which gives the same bytes whatever
// the machine's own byte order: U32(1) appends 01 00 00 00.
struct Writer {
    std::string buf;
    void U8(std::uint8_t v) { buf.push_back(char(v)); }
    void U32(std::uint32_t v) { for (int i = 0; i < 4; ++i) buf.push_back(char((v >> (8 * i)) & 0xFF)); }
    void I32(std::int32_t v) { U32(std::uint32_t(v)); }
    void U64(std::uint64_t v) { for (int i = 0; i < 8; ++i) buf.push_back(char((v >> (8 * i)) & 0xFF)); }
    // Copies the bit pattern through memcpy, because reading a double through an integer pointer
    // would be undefined behaviour. The value comes back bit for bit.
    void F64(double v) { std::uint64_t u; std::memcpy(&u, &v, 8); U64(u); }
    // The count is the UTF-8 byte length, not the number of characters: "é" is written as count 2
    // followed by two bytes.
    void Str(const std::wstring& s) { std::string u = WideToUtf8(s); U32(std::uint32_t(u.size())); buf += u; }
};

// Cursor over a buffer it does not own, so the string must outlive it. A failure is sticky: once
// ok is false, every further read returns zero or an empty string and pos stays put. Callers can
// therefore read a run of fields and test ok once afterwards.
struct Reader {
    const std::string& buf;
    std::size_t pos = 0;
    bool ok = true;
    explicit Reader(const std::string& b) : buf(b) {}
    // Compares against the bytes left rather than testing pos + n, which could overflow for a huge
    // n. The subtraction cannot wrap, since pos only advances past bytes already checked here or
    // in LoadFile's opening size test.
    bool Need(std::size_t n) { if (!ok || buf.size() - pos < n) ok = false; return ok; }
    std::uint8_t U8() { return Need(1) ? std::uint8_t(buf[pos++]) : 0; }
    std::uint32_t U32() {
        if (!Need(4)) return 0;
        std::uint32_t v = 0;
        // The cast to uint8_t must come before widening: where char is signed, byte 0xFF would
        // otherwise extend to 0xFFFFFFFF and overwrite the higher bytes of the result.
        for (int i = 0; i < 4; ++i) v |= std::uint32_t(std::uint8_t(buf[pos++])) << (8 * i);
        return v;
    }
    std::int32_t I32() { return std::int32_t(U32()); }
    std::uint64_t U64() {
        if (!Need(8)) return 0;
        std::uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= std::uint64_t(std::uint8_t(buf[pos++])) << (8 * i);
        return v;
    }
    double F64() { std::uint64_t u = U64(); double v; std::memcpy(&v, &u, 8); return v; }
    std::wstring Str() {
        std::uint32_t n = U32();
        if (!Need(n)) return L"";
        std::wstring s = Utf8ToWide(std::string_view(buf).substr(pos, n));
        pos += n;
        return s;
    }
    // Reads an element count. A failed read or a count over kMaxCount returns 0 and leaves ok
    // false, so the loop that uses it does not run at all.
    std::uint32_t Count() {
        std::uint32_t n = U32();
        if (n > kMaxCount) ok = false;
        return ok ? n : 0;
    }
};

// The type goes first because ReadXData picks the payload from it. Type 0 has no payload. The
// remaining types share one eight-byte form, sign-extended, so -1 becomes eight FF bytes and reads
// back as -1.
void WriteXData(Writer& w, const huxXData& d) {
    w.I32(d.GetType());
    switch (d.GetType()) {
        case huxXData::kReal: w.F64(d.Double()); break;
        case huxXData::kText: w.Str(d.String()); break;
        case 0: break;
        default: w.U64(std::uint64_t(std::int64_t(d.Int()))); break;
    }
}

// Must consume exactly the bytes WriteXData produced for each type, or everything after it shifts.
// On a failed reader the type comes back as 0, which gives an empty value.
huxXData ReadXData(Reader& r) {
    int type = r.I32();
    switch (type) {
        case huxXData::kReal: return huxXData(r.F64(), type);
        case huxXData::kText: return huxXData(r.Str(), type);
        case 0: return huxXData();
        default: return huxXData(std::int64_t(r.U64()), type);
    }
}

void WriteColor(Writer& w, const huxColor& c) { w.U32(c.GetValue()); }
huxColor ReadColor(Reader& r) { return huxColor::FromValue(r.U32()); }

/// The file's bytes.
void WriteDrawing(Writer& w, const Database& db) {
    // The format has no field tags or offsets, so the order of these calls is the format, and
    // LoadFile must read in the same order. Adding, removing or moving a field means changing both
    // functions and kVersion, or existing files would be misread.
    w.buf.append(kMagic, 8);
    w.U32(kVersion);
    w.U64(db.NextId());
    w.U64(db.currentLayer);
    w.I32(db.renderMode);
    w.F64(db.defaultTextHeight);

    w.U32(std::uint32_t(db.layers.size()));
    for (const Layer& l : db.layers) {
        w.U64(l.id);
        w.Str(l.rec.GetName());
        WriteColor(w, l.rec.GetColor());
        w.I32(l.rec.GetLineWeight());
        w.U64(l.rec.GetLineType());
        w.U8(l.rec.IsOn() ? 1 : 0);
        w.U8(l.rec.IsLocked() ? 1 : 0);
    }
    w.U32(std::uint32_t(db.textStyles.size()));
    for (const TextStyle& s : db.textStyles) {
        w.U64(s.id);
        w.Str(s.rec.GetName());
        w.Str(s.rec.GetFileName());
        w.Str(s.rec.GetBigFontFileName());
        w.Str(s.rec.GetFaceName());
        w.I32(s.rec.GetFlags());
        w.F64(s.rec.GetWidthFactor());
        w.F64(s.rec.GetTextSize());
        w.I32(s.flag);
    }
    w.U32(std::uint32_t(db.lineTypes.size()));
    for (const LineType& t : db.lineTypes) {
        w.U64(t.id);
        w.Str(t.rec.GetName());
        w.Str(t.rec.GetDescription());
        w.U32(std::uint32_t(t.rec.GetDashes().size()));
        for (double d : t.rec.GetDashes()) w.F64(d);
    }
    w.U32(std::uint32_t(db.entities.size()));
    // Entities must stand in strictly ascending id order here, because LoadFile rejects a file
    // where they do not.
    for (const Entity& e : db.entities) {
        w.U64(e.id);
        w.U8(std::uint8_t(e.kind));
        w.U64(e.layer);
        WriteColor(w, e.color);
        w.I32(e.lineWeight);
        w.U64(e.lineType);
        w.U8(e.reference ? 1 : 0);
        // Every entity carries all the fields whatever its kind; a list it does not use costs just
        // a zero count. The reader thus needs no layout per kind.
        w.U32(std::uint32_t(e.pts.size()));
        for (auto& p : e.pts) { w.F64(p.x); w.F64(p.y); }
        w.U32(std::uint32_t(e.verts.size()));
        for (auto& v : e.verts) { w.F64(v.x); w.F64(v.y); w.F64(v.bulge); }
        w.U32(std::uint32_t(e.pts3.size()));
        for (auto& p : e.pts3) { w.F64(p.x); w.F64(p.y); w.F64(p.z); }
        w.F64(e.radius); w.F64(e.startAngle); w.F64(e.endAngle);
        w.U8(e.closed ? 1 : 0);
        w.F64(e.width);
        w.Str(e.text);
        w.I32(e.align);
        w.U64(e.style);
        w.F64(e.height); w.F64(e.angle); w.F64(e.widthFactor); w.F64(e.lineSpace);
        w.Str(e.pattern);
        w.F64(e.scale);
        w.I32(e.flags);
        w.U32(std::uint32_t(e.vertexColors.size()));
        for (std::uint32_t c : e.vertexColors) w.U32(c);
        w.U32(std::uint32_t(e.xdata.size()));
        for (const auto& [name, items] : e.xdata) {
            w.Str(name);
            w.U32(std::uint32_t(items.size()));
            for (const huxXData& d : items) WriteXData(w, d);
        }
    }
    w.buf += "END!";
}

}  // namespace

bool SaveFile(const Database& db, const std::string& nativePath, std::wstring& error) {
    Writer w;
    WriteDrawing(w, db);

    // Written beside the target and renamed, so a failed write never leaves half a drawing.
    if (!WriteFileWhole(ToWindowsPath(nativePath).c_str(), w.buf.data(), w.buf.size())) {
        error = L"cannot write the drawing file " + Utf8ToWide(nativePath) + L": " + LastSystemErrorText();
        return false;
    }
    error.clear();
    return true;
}

// Reads into a local Database and moves it into db only after every check has passed, so on any
// failure db keeps its former content and error tells why.
bool LoadFile(Database& db, const std::string& nativePath, std::wstring& error) {
    const std::wstring shown = Utf8ToWide(nativePath);
    // Binary mode matters on Windows, where text mode would change line endings and treat the 0x1A
    // byte that ends the magic as end of file.
    std::ifstream f(nativePath, std::ios::binary);
    if (!f) {
        error = L"cannot open the drawing file " + shown;
        return false;
    }
    std::ostringstream ss;
    ss << f.rdbuf();
    const std::string buf = ss.str();
    // Twelve bytes are the magic plus the version, so both can be examined once this test passes.
    // The size is tested first, so memcmp never runs past a short buffer.
    if (buf.size() < 12 || std::memcmp(buf.data(), kMagic, 8) != 0) {
        error = L"not a drawing file of this program: " + shown;
        return false;
    }
    Reader r(buf);
    r.pos = 8;
    const std::uint32_t version = r.U32();
    // Checked before any other field, since the layout of the rest depends on it.
    if (version != kVersion) {
        error = L"drawing file " + shown + L" has format version " + std::to_wstring(version) +
                L"; this program reads version " + std::to_wstring(kVersion);
        return false;
    }
    Database out;
    // Drops any layers a new Database starts with, so that only those from the file remain.
    out.layers.clear();
    const std::uint64_t nextId = r.U64();
    out.currentLayer = r.U64();
    out.renderMode = r.I32();
    out.defaultTextHeight = r.F64();

    // Testing r.ok on each pass stops at the first missing byte instead of adding empty records up
    // to the count. A half-read record may still be appended, but out is then discarded.
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok; ++i) {
        Layer l;
        l.id = r.U64();
        l.rec.SetName(r.Str().c_str());
        l.rec.SetColor(ReadColor(r));
        l.rec.SetLineWeight(r.I32());
        l.rec.SetLineType(r.U64());
        l.rec.SetOn(r.U8() != 0);
        l.rec.SetLocked(r.U8() != 0);
        out.layers.push_back(l);
    }
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok; ++i) {
        TextStyle s;
        s.id = r.U64();
        s.rec.SetName(r.Str().c_str());
        s.rec.SetFileName(r.Str().c_str());
        s.rec.SetBigFontFileName(r.Str().c_str());
        s.rec.SetFaceName(r.Str().c_str());
        s.rec.SetFlags(r.I32());
        s.rec.SetWidthFactor(r.F64());
        s.rec.SetTextSize(r.F64());
        s.flag = r.I32();
        out.textStyles.push_back(s);
    }
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok; ++i) {
        LineType t;
        t.id = r.U64();
        t.rec.SetName(r.Str().c_str());
        t.rec.SetDescription(r.Str().c_str());
        std::vector<double> dashes;
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) dashes.push_back(r.F64());
        t.rec.SetDashes(dashes);
        out.lineTypes.push_back(t);
    }
    std::uint64_t lastId = 0;
    for (std::uint32_t i = 0, n = r.Count(); i < n && r.ok; ++i) {
        Entity e;
        e.id = r.U64();
        std::uint8_t kind = r.U8();
        // Ids must rise strictly from above 0, which rules out duplicates and zero: 3, 5, 5 fails
        // at the third. EntityAt returns 0 for no hit, so no entity may own that id. The kind is
        // checked before its cast to the enum, and a failed read gives 0 and stops here too.
        if (kind < 1 || kind > 10 || e.id <= lastId) { r.ok = false; break; }
        lastId = e.id;
        e.kind = huxEntityKind(kind);
        e.layer = r.U64();
        e.color = ReadColor(r);
        e.lineWeight = r.I32();
        e.lineType = r.U64();
        e.reference = r.U8() != 0;
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) { Point2 p; p.x = r.F64(); p.y = r.F64(); e.pts.push_back(p); }
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) {
            Vertex v; v.x = r.F64(); v.y = r.F64(); v.bulge = r.F64(); e.verts.push_back(v);
        }
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) {
            Point3 p; p.x = r.F64(); p.y = r.F64(); p.z = r.F64(); e.pts3.push_back(p);
        }
        e.radius = r.F64(); e.startAngle = r.F64(); e.endAngle = r.F64();
        e.closed = r.U8() != 0;
        e.width = r.F64();
        e.text = r.Str();
        e.align = r.I32();
        e.style = r.U64();
        e.height = r.F64(); e.angle = r.F64(); e.widthFactor = r.F64(); e.lineSpace = r.F64();
        e.pattern = r.Str();
        e.scale = r.F64();
        e.flags = r.I32();
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) e.vertexColors.push_back(r.U32());
        for (std::uint32_t k = 0, m = r.Count(); k < m && r.ok; ++k) {
            std::wstring name = r.Str();
            huxXDataArray items;
            for (std::uint32_t j = 0, c = r.Count(); j < c && r.ok; ++j) items.Add(ReadXData(r));
            e.xdata[name] = items;
        }
        // Geometry every kind needs, so that readers may index it.
        using K = huxEntityKind;
        // The kinds given 0 here keep their geometry in another list or have their own minimum
        // below; a line needs both ends and the rest an anchor point.
        std::size_t needPts = e.kind == K::Line ? 2 : (e.kind == K::PolyCurve2d || e.kind == K::PolyLine3d || e.kind == K::Hatch || e.kind == K::Cloud) ? 0 : 1;
        if (e.pts.size() < needPts) r.ok = false;
        if (e.kind == K::PolyCurve2d && e.verts.size() < 2) r.ok = false;
        if (e.kind == K::PolyLine3d && e.pts3.size() < 2) r.ok = false;
        if (e.kind == K::Hatch && e.pts.size() < 3) r.ok = false;
        // Colours pair with points by index, so the two lists must be equally long.
        if (e.kind == K::Cloud && (e.pts3.size() < 3 || e.vertexColors.size() != e.pts3.size())) r.ok = false;
        out.entities.push_back(std::move(e));
    }
    // Catches a file whose reads all succeeded but drifted out of step, because the marker must
    // stand exactly where the last entity ended. Need comes first since compare throws if the
    // position lies beyond the end.
    if (r.ok && (!r.Need(4) || buf.compare(r.pos, 4, "END!") != 0)) r.ok = false;
    // The next id must exceed the highest in use, or a new entity could repeat one: with a last id
    // of 41, at least 42 is needed. At least one layer must exist for the fallback below.
    if (!r.ok || out.layers.empty() || nextId <= lastId) {
        error = L"drawing file " + shown + L" is damaged or truncated";
        return false;
    }
    out.SetNextId(nextId);
    // A current layer id that matches no layer falls back to the first one.
    if (!out.FindLayer(out.currentLayer)) out.currentLayer = out.layers.front().id;
    db = std::move(out);
    error.clear();
    return true;
}

}  // namespace drawing
