#include "KeywordParser.h"

#include "winapi/Pages.h"
#include "winapi/TextCodec.h"
#include "winapi/Threads.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace qelfea {

void FeaModel::CompactNodeLoads()
{
    if (nodeLoads.empty() || nodes.size() * 6 >= static_cast<size_t>(FeaLoadTerm::kFirst)) return;
    // The terms of every piece of loads counted, then written at their places, side by side.
    const std::vector<size_t> cut = ListPieces(nodeLoads.size());
    const int pieces = static_cast<int>(cut.size()) - 1;
    const std::vector<size_t> at = PieceStarts(pieces, [&](int k) {
        size_t count = 0;
        for (size_t i = cut[k]; i < cut[k + 1]; ++i) {
            size_t set = 0;
            for (double v : nodeLoads[i].f) set += !IsPositiveZero(v);
            count += std::max<size_t>(set, 1);
        }
        return count;
    });
    std::vector<FeaLoadTerm> terms;
    AssignFresh(terms, at[pieces]);
    RunParallel(pieces, 1, [&](int k) {
        FeaLoadTerm* out = terms.data() + at[k];
        for (size_t i = cut[k]; i < cut[k + 1]; ++i) {
            const FeaNodeLoad& nl = nodeLoads[i];
            int32_t first = FeaLoadTerm::kFirst;
            for (int c = 0; c < 6; ++c) {
                if (IsPositiveZero(nl.f[c])) continue;
                *out++ = {nl.caseIndex, (nl.node * 6 + c) | first, nl.f[c]};
                first = 0;
            }
            if (first) *out++ = {nl.caseIndex, (nl.node * 6) | first, 0.0};   // a load of zeros
        }
    });
    FreeSideBySide(nodeLoads);
    nodeLoadTerms = std::move(terms);
}

bool IdIndex::Add(int number, int position)
{
    if (number >= 0 && number < (1 << 26)) {
        if (static_cast<size_t>(number) >= m_dense.size()) {
            size_t size = std::max<size_t>(static_cast<size_t>(number) + 1, m_dense.size() * 3 / 2 + 16);
            m_dense.resize(size, -1);
        }
        if (m_dense[number] >= 0) return false;
        m_dense[number] = position;
        return true;
    }
    return m_sparse.emplace(number, position).second;
}

namespace {

// Classes of the characters the tokenizer stops at, one table lookup a character.
constexpr uint8_t kBlankChar = 1, kQuoteChar = 2, kEqualsChar = 4;
constexpr std::array<uint8_t, 256> kCharClass = [] {
    std::array<uint8_t, 256> c{};
    for (unsigned char b : {' ', '\t', '\r', '\v', '\f'}) c[b] = kBlankChar;
    c[static_cast<unsigned char>('"')] = kQuoteChar;
    c[static_cast<unsigned char>('=')] = kEqualsChar;
    return c;
}();

bool IsBlank(char c) { return kCharClass[static_cast<unsigned char>(c)] & kBlankChar; }

// Inlined by force: it runs on every line and value, and a call cost as much as its work.
[[gnu::always_inline]] inline std::string_view Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && IsBlank(s[b])) ++b;
    while (e > b && IsBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

bool IsValidUtf8(std::string_view s)
{
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= s.size() + (extra == 0 ? 1 : 0)) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

int SolidNodeCountOf(SolidKind kind)
{
    return kind == SolidKind::T4 ? 4 : kind == SolidKind::P615 ? 6 : 8;
}

std::wstring NarrowToWide(std::string_view s)
{
    return IsValidUtf8(s) ? Utf8ToWide(s) : Cp936ToWide(s);
}

/// A plain decimal ([-]digits[.digits][e[±]digits]) of at most 19 significant digits and a power
/// of ten within 10^±22: digits and power are exact doubles, so one multiplication or division
/// rounds it exactly as from_chars does. Returns the end of the number, or null for any other
/// text (left to from_chars).
const char* PlainDecimal(const char* p, const char* end, double& v)
{
    static constexpr double kPow10[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    auto digit = [&](const char* q) { return q < end && *q >= '0' && *q <= '9'; };
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    uint64_t m = 0;
    int digits = 0, exp10 = 0;
    bool any = false;
    // Leading zeros leave m at 0 and count for no digit; a 20th digit gives up before m can wrap.
    auto take = [&](bool fraction) {
        const char* start = p;
        for (; digit(p); ++p) {
            m = m * 10 + static_cast<uint64_t>(*p - '0');
            if (m != 0 && ++digits > 19) return false;
        }
        any = any || p != start;
        if (fraction) exp10 -= static_cast<int>(p - start);
        return true;
    };
    if (!take(false)) return nullptr;
    if (p < end && *p == '.') {
        ++p;
        if (!take(true)) return nullptr;
    }
    if (!any) return nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        const bool minus = q < end && *q == '-';
        if (q < end && (*q == '-' || *q == '+')) ++q;
        if (digit(q)) {
            int x = 0;
            for (; digit(q); ++q)
                if (x < 1000) x = x * 10 + (*q - '0');
            exp10 += minus ? -x : x;
            p = q;
        }
    }
    double d = 0.0;
    if (m != 0) {
        if (m > (uint64_t{1} << 53) || exp10 < -22 || exp10 > 22) return nullptr;
        d = static_cast<double>(m);
        d = exp10 < 0 ? d / kPow10[-exp10] : d * kPow10[exp10];
    }
    v = negative ? -d : d;
    return p;
}

/// Parses one number at the start of s (leading blanks skipped, "+" allowed); advances s.
bool ParseDouble(std::string_view& s, double& v)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    if (i < s.size() && s[i] == '+') ++i;
    const char* b = s.data() + i;
    const char* e = s.data() + s.size();
    const char* end = PlainDecimal(b, e, v);
    if (!end) {
        auto r = std::from_chars(b, e, v);
        if (r.ec != std::errc()) return false;
        end = r.ptr;
    }
    s.remove_prefix(static_cast<size_t>(end - s.data()));
    return true;
}

constexpr int kBadItem = -1, kTooMany = -2;

/// The items of a comma-separated list into out (blanks around each; an empty item is 0), each in turn:
/// read(s, i, v) reads a given one from s[i] and moves i past it, accept(v) sees it once nothing but
/// blanks follows it. Returns their count, or at the first fault kBadItem (an item not read, or more
/// than blanks after it) or kTooMany (an item beyond maxCount).
template <class T, class Read, class Accept>
int ListItems(std::string_view s, T* out, int maxCount, Read read, Accept accept)
{
    int n = 0;
    s = Trim(s);
    if (s.empty()) return 0;
    size_t i = 0;
    while (true) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        T v{};
        if (i < s.size() && s[i] != ',') {
            if (!read(s, i, v)) return kBadItem;
            while (i < s.size() && IsBlank(s[i])) ++i;
            if (i < s.size() && s[i] != ',') return kBadItem;
            accept(v);
        }
        if (n >= maxCount) return kTooMany;
        out[n++] = v;
        if (i >= s.size()) break;
        ++i;   // the comma
    }
    return n;
}

/// A list of plain integers ([+|-]digits, at most nine), read as the numbers of a list rounded would
/// read it. Returns their count, or a negative for any other text (left to the general reading, which
/// also says what is wrong).
int PlainIntList(std::string_view s, int* out, int maxCount)
{
    auto read = [](std::string_view t, size_t& i, int& v) {
        bool negative = false;
        if (t[i] == '+' || t[i] == '-') negative = t[i++] == '-';
        const size_t first = i;
        long long w = 0;  // a tenth digit is read only to refuse the number, so it must not overflow
        while (i < t.size() && t[i] >= '0' && t[i] <= '9' && i - first < 10) w = w * 10 + (t[i++] - '0');
        if (i == first || i - first > 9) return false;
        v = static_cast<int>(negative ? -w : w);
        return true;
    };
    return ListItems(s, out, maxCount, read, [](int) {});
}

struct Token {
    std::string_view key;
    std::string_view value;
};

/// One data or keyword line split into an optional leading word and key=value tokens.
struct LineTokens {
    std::string_view head;
    Token tokens[32];
    int count = 0;
    std::string_view stray;                 // first word that was neither head nor token

    const Token* Get(std::string_view key) const
    {
        for (int i = 0; i < count; ++i)
            if (EqualsNoCase(tokens[i].key, key)) return &tokens[i];
        return nullptr;
    }
};

/// End of the word at i (a blank or the end; quotes hold blanks); eq is set to the offset of its
/// first '=' (quoted or not) in the word, or npos.
size_t WordEnd(std::string_view s, size_t i, size_t& eq)
{
    const size_t from = i;
    eq = std::string_view::npos;
    while (i < s.size()) {
        const uint8_t c = kCharClass[static_cast<unsigned char>(s[i])];
        if (c == 0) {
            ++i;
        } else if (c & kBlankChar) {
            break;
        } else if (c & kEqualsChar) {
            if (eq == std::string_view::npos) eq = i - from;
            ++i;
        } else {
            const size_t q = s.find('"', i + 1);
            const size_t end = q == std::string_view::npos ? s.size() : q + 1;
            if (eq == std::string_view::npos)
                if (const size_t e = s.substr(i, end - i).find('='); e != std::string_view::npos) eq = i + e - from;
            i = end;
        }
    }
    return i;
}

void Tokenize(std::string_view s, LineTokens& out, bool allowHead)
{
    out.count = 0;
    out.head = {};
    out.stray = {};
    size_t i = 0;
    bool first = true;
    while (true) {
        while (i < s.size() && IsBlank(s[i])) ++i;
        if (i >= s.size()) break;
        size_t eq;
        size_t e = WordEnd(s, i, eq);
        std::string_view word = s.substr(i, e - i);
        i = e;
        if (eq == std::string_view::npos || eq == 0) {
            if (first && allowHead) {
                out.head = word;
            } else if (out.count > 0) {
                // "C=1.0, 2.0": a list broken by a blank goes on.
                Token& last = out.tokens[out.count - 1];
                std::string_view lv = Trim(last.value);
                if (!lv.empty() && lv.back() == ',') {
                    last.value = std::string_view(last.value.data(),
                                                  static_cast<size_t>(word.data() + word.size() - last.value.data()));
                } else if (out.stray.empty()) {
                    out.stray = word;
                }
            } else if (out.stray.empty()) {
                out.stray = word;
            }
            first = false;
            continue;
        }
        first = false;
        Token t;
        t.key = word.substr(0, eq);
        t.value = word.substr(eq + 1);
        if (t.value.empty()) {
            // "M= 1.0,...": the value is the next word unless that is a key=value itself.
            size_t j = i;
            while (j < s.size() && IsBlank(s[j])) ++j;
            if (j < s.size()) {
                size_t nextEq;
                size_t je = WordEnd(s, j, nextEq);
                std::string_view next = s.substr(j, je - j);
                if (nextEq == std::string_view::npos) {
                    t.value = next;
                    i = je;
                }
            }
        }
        if (t.value.size() >= 2 && t.value.front() == '"' && t.value.back() == '"')
            t.value = t.value.substr(1, t.value.size() - 2);
        if (out.count < 32) out.tokens[out.count++] = t;
    }
}

enum class Block {
    None, Ignored, Story, Material, Section, VarSection, Node, Member, Constraint, RigidLink, Matrix, Spring,
    Frame, Planar, Solid, IntLine, StaticCase, NodeLoad, FrameLoad, PlateLoad, Pretension, Partial, Unknown
};

Block BlockOfKeyword(std::string_view line, const char*& name);

/// A node-load line's node number and forces.
struct NodeLoadPre {
    int node = 0;
    double f[6] = {0, 0, 0, 0, 0, 0};
};

struct PlanarPre {
    FeaPlate plate;
    int material = -1;
};

/// A data line of the bulk blocks read ahead on another thread: what its own text gives, taken
/// in turn with what the lines before it decide (numbering, duplicates, the current case).
struct PreLine {
    // Provided, so that a line made in place (emplace_back()) is not zeroed whole first: its
    // members take their initialisers alone.
    PreLine() {}   // NOLINT(modernize-use-equals-default)

    const char* at = nullptr;               // first character of the trimmed line
    uint32_t length = 0;                    // of the trimmed line
    uint32_t line = 0;                      // line of the piece, from 0
    Block block = Block::None;
    bool ok = false;                        // false: the line is read again in turn (and fails there)
    std::variant<FeaNode, FeaSpring, PlanarPre, NodeLoadPre> value;
};

/// One piece of a window read ahead.
struct PrePiece {
    std::vector<PreLine> lines;             // its bulk data lines
    std::vector<uint32_t> starts;           // start of every line, from the piece's start
    bool plain = true;                      // only bulk lines of its first block, all read whole
};

bool ReadAhead(Block b) { return b == Block::Node || b == Block::Spring || b == Block::Planar || b == Block::NodeLoad; }

struct PendingFrameLoad {
    int caseNumber;
    int frameNumber;
    FrameLoadKind kind;
    LoadAxis axis;
    double pos[2];
    double val[2];
    int line;
};

struct WindowPlan;

/// apply(i) for every i < n side by side, when ok(i) holds for every i (checked side by side first);
/// else false, nothing applied (the caller goes in turn, so a failure comes as on one thread).
template <class Ok, class Apply>
bool SideBySide(size_t n, Ok ok, Apply apply)
{
    const std::vector<size_t> cut = ListPieces(n);
    const int pieces = static_cast<int>(cut.size()) - 1;
    if (pieces < 2) return false;
    std::vector<uint8_t> good(static_cast<size_t>(pieces), 0);
    RunParallel(pieces, 1, [&](int k) {
        size_t i = cut[k];
        while (i < cut[k + 1] && ok(i)) ++i;
        good[static_cast<size_t>(k)] = i == cut[k + 1];
    });
    if (std::find(good.begin(), good.end(), 0) != good.end()) return false;
    RunParallel(pieces, 1, [&](int k) {
        for (size_t i = cut[k]; i < cut[k + 1]; ++i) apply(i);
    });
    return true;
}

class Parser {
public:
    Parser(const std::string& fileName, FeaModel& model) : m_file(fileName), m_model(model) {}

    /// done, when given, is told every few MiB how far the text has been read.
    void Run(std::string_view text, const std::function<void(size_t)>& done = {});

private:
    [[noreturn]] void Fail(const std::string& reason) const
    {
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%d): ", m_lineNo);
        std::string text(m_lineText.substr(0, 200));
        throw FeaInputError(m_file + buf + reason + ": " + text);
    }
    void Warn(const std::string& reason)
    {
        if (m_model.warnings.size() >= 200) return;
        char buf[64];
        std::snprintf(buf, sizeof buf, "(%d): ", m_lineNo);
        m_model.warnings.push_back(m_file + buf + reason + ": " + std::string(m_lineText.substr(0, 200)));
    }

    int HeadNumber()
    {
        std::string_view h = m_tok.head;
        if (h.empty()) Fail("line without entity number");
        int v = 0;
        if (!ParseIntText(h, v)) Fail("bad entity number");
        return v;
    }
    static bool ParseIntText(std::string_view s, int& v)
    {
        s = Trim(s);
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (r.ec == std::errc() && r.ptr == s.data() + s.size()) return true;
        double d = 0.0;
        std::string_view t = s;
        if (ParseDouble(t, d) && Trim(t).empty() && std::fabs(d - std::round(d)) < 1e-9 &&
            std::fabs(d) < 2e9) {
            v = static_cast<int>(std::lround(d));
            return true;
        }
        return false;
    }
    /// Numbers beyond this magnitude (and NaN, infinities) are refused: no input value is near it,
    /// and products of two such values stay finite.
    static constexpr double kNumberLimit = 1e100;
    double InRange(double d, std::string_view key) const
    {
        if (!(std::fabs(d) <= kNumberLimit)) Fail("number not finite or beyond 1e100 in " + std::string(key) + "=");
        return d;
    }
    std::string_view Need(std::string_view key)
    {
        const Token* t = m_tok.Get(key);
        if (!t) Fail("missing " + std::string(key) + "=");
        return t->value;
    }
    double NeedDouble(std::string_view key)
    {
        std::string_view v = Need(key);
        double d = 0.0;
        std::string_view s = v;
        if (!ParseDouble(s, d)) Fail("bad number in " + std::string(key) + "=");
        return InRange(d, key);
    }
    double OptDouble(std::string_view key, double def)
    {
        const Token* t = m_tok.Get(key);
        if (!t || Trim(t->value).empty()) return def;
        double d = 0.0;
        std::string_view s = t->value;
        if (!ParseDouble(s, d)) Fail("bad number in " + std::string(key) + "=");
        return InRange(d, key);
    }
    int OptInt(std::string_view key, int def)
    {
        const Token* t = m_tok.Get(key);
        if (!t || Trim(t->value).empty()) return def;
        int v = 0;
        if (!ParseIntText(t->value, v)) Fail("bad integer in " + std::string(key) + "=");
        return v;
    }
    /// Comma-separated numbers (blanks tolerated); empty entries read as 0.
    int ParseList(std::string_view s, double* out, int maxCount, std::string_view key)
    {
        auto read = [](std::string_view t, size_t& i, double& d) {
            std::string_view rest = t.substr(i);
            if (!ParseDouble(rest, d)) return false;
            i = static_cast<size_t>(rest.data() - t.data());
            return true;
        };
        const int n = ListItems(s, out, maxCount, read, [&](double d) { InRange(d, key); });
        if (n == kBadItem) Fail("bad number in " + std::string(key) + "=");
        if (n == kTooMany) Fail("too many values in " + std::string(key) + "=");
        return n;
    }
    int ParseIntList(std::string_view s, int* out, int maxCount, std::string_view key)
    {
        if (const int n = PlainIntList(s, out, std::min(maxCount, 64)); n >= 0) return n;
        double tmp[64];
        int n = ParseList(s, tmp, std::min(maxCount, 64), key);
        for (int i = 0; i < n; ++i) {
            if (std::fabs(tmp[i] - std::round(tmp[i])) > 1e-9) Fail("bad integer in " + std::string(key) + "=");
            out[i] = static_cast<int>(std::lround(tmp[i]));
        }
        return n;
    }
    Vec3 ParseDir(std::string_view key)
    {
        double d[3] = {0, 0, 0};
        const Token* t = m_tok.Get(key);
        if (!t) return Vec3{0, 0, 1};
        int n = ParseList(t->value, d, 3, key);
        if (n != 3) Fail("DIR= needs three values");
        double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
        if (len < 1e-12) Fail("zero direction");
        return Vec3{d[0] / len, d[1] / len, d[2] / len};
    }

    int Capped(const char* key, int value, int limit)
    {
        if (value <= limit) return value;
        Warn(std::string(key) + "=" + std::to_string(value) + " capped at " + std::to_string(limit));
        return limit;
    }

    void Keyword(std::string_view line);
    void Data(std::string_view line);
    /// The entity of the data line in m_tok, or of pre (read ahead for the current block).
    void Entry(std::string_view line, const PreLine* pre);
    void Resolve();

    // What one line of the bulk blocks gives by itself (from m_tok); throws FeaInputError.
    void NodeLine(FeaNode& node)
    {
        node.number = HeadNumber();
        double c[3] = {0, 0, 0};
        int k = ParseList(Need("C"), c, 3, "C");
        if (k < 2) Fail("node needs coordinates");
        node.xyz = Vec3{c[0], c[1], c[2]};
        node.level = OptInt("L", 1);
    }
    void SpringLine(FeaSpring& sp)
    {
        sp.number = HeadNumber();
        std::string_view t = Trim(Need("T"));
        if (EqualsNoCase(t, "COMBINED")) {
            sp.type = SpringType::Combined;
        } else if (t == "0") {
            sp.type = SpringType::Linear0;
        } else if (t == "1") {
            sp.type = SpringType::Linear1;
        } else {
            Fail("unknown spring type");
        }
        int nn[2] = {0, 0};
        int k = ParseIntList(Need("N"), nn, 2, "N");
        if (k < 1) Fail("spring needs its node");
        sp.node = nn[0];
        sp.node2 = k > 1 ? nn[1] : 0;
        double kv[2] = {0, 0};
        int kk = ParseList(Need("K"), kv, 2, "K");
        if (sp.type == SpringType::Combined) {
            if (kk < 2) Fail("combined spring needs K=tension,compression");
            sp.kt = kv[0];
            sp.kc = kv[1];
            sp.ftu = OptDouble("FTU", 0.0);
        } else {
            if (kk < 1) Fail("spring needs K=");
            sp.k = kv[0];
        }
        sp.dir = ParseDir("DIR");
        sp.level = OptInt("L", 1);
    }
    void PlanarLine(FeaPlate& pl, int& material)
    {
        pl.number = HeadNumber();
        std::string_view t = Trim(Need("T"));
        if (!EqualsNoCase(t, "PLATE")) Fail("unknown planar type");
        int nn[8];
        int k = ParseIntList(Need("N"), nn, 8, "N");
        if (k != 3 && k != 4) Fail("plate needs 3 or 4 nodes");
        pl.nodeCount = k;
        for (int i = 0; i < k; ++i) pl.node[i] = nn[i];
        material = OptInt("M", -1);
        pl.thickness = NeedDouble("H");
        pl.level = OptInt("L", 1);
    }
    void NodeLoadLine(NodeLoadPre& load)
    {
        load.node = HeadNumber();
        ParseList(Need("F"), load.f, 6, "F");
    }

    /// Room for the bulk blocks' lines, counted side by side (when there are threads for it).
    void ReserveBulk(std::string_view text, size_t from);
    /// Pages of the reserved bulk lists that this window's and the next one's lines will likely write
    /// first, not yet made present: twice what the window before added to each list. The lines in
    /// turn then mostly find them present (a fault in turn costs as much as a line's work).
    std::vector<std::pair<void*, size_t>> PagesAhead();
    /// Reads the bulk data lines of piece k of a window ahead into out.
    void ReadAheadPiece(std::string_view text, const WindowPlan& plan, int k, PrePiece& out) const;
    /// The lines of text [from, to) in turn.
    void Lines(std::string_view text, size_t from, size_t to);
    /// The lines of a plain piece read ahead, in turn, from what was read.
    void PlainLines(const PrePiece& piece, size_t from);
    /// The window's lines in turn, the plain pieces read ahead from what was read.
    void WindowLines(std::string_view text, const WindowPlan& plan, size_t from, size_t to);
    /// The line read ahead that starts at `at`, when it was read whole for the current block.
    const PreLine* TakePre(const char* at)
    {
        while (m_prePiece < m_pre.size()) {
            const std::vector<PreLine>& v = m_pre[m_prePiece].lines;
            if (m_preNext >= v.size()) {
                ++m_prePiece;
                m_preNext = 0;
                continue;
            }
            const PreLine& r = v[m_preNext];
            if (r.at > at) return nullptr;
            ++m_preNext;
            if (r.at == at) return r.ok && r.block == m_block ? &r : nullptr;
        }
        return nullptr;
    }

    int ResolveNode(int number, const char* what, int line)
    {
        if (number == -1) return -1;
        int p = m_model.nodeIndex.Find(number);
        if (p < 0) {
            m_lineNo = line;
            m_lineText = LineText(line);
            Fail(std::string("unknown node ") + std::to_string(number) + " in " + what);
        }
        return p;
    }
    /// Warning for an entity left out for node -1 (every one, not capped); loads < 0: it takes none.
    void LeftOut(const char* what, const int* number, int line, int loads)
    {
        std::string text = std::string(what) + (number ? " " + std::to_string(*number) : std::string()) + " (line " +
                           std::to_string(line) + "): node -1, left out";
        if (loads >= 0) text += " with " + std::to_string(loads) + (loads == 1 ? " load" : " loads");
        m_model.warnings.push_back(text);
    }
    /// Text of a line (1-based) from the start of every kLineStep-th line: the lines are found
    /// again in the text, only for messages.
    std::string_view LineText(int line) const
    {
        if (line < 1 || line > m_lineNo || m_lineStart.empty()) return {};
        const size_t k = static_cast<size_t>(line - 1) / kLineStep;
        size_t pos = m_lineStart[k];
        for (int skip = static_cast<int>((line - 1) % kLineStep); skip > 0 && pos < m_text.size(); --skip) {
            const char* nl = static_cast<const char*>(std::memchr(m_text.data() + pos, '\n', m_text.size() - pos));
            pos = nl ? static_cast<size_t>(nl - m_text.data()) + 1 : m_text.size();
        }
        const char* nl = static_cast<const char*>(std::memchr(m_text.data() + pos, '\n', m_text.size() - pos));
        return m_text.substr(pos, (nl ? static_cast<size_t>(nl - m_text.data()) : m_text.size()) - pos);
    }

    std::string m_file;
    FeaModel& m_model;
    Block m_block = Block::None;
    int m_lineNo = 0;
    std::string_view m_lineText;
    LineTokens m_tok;
    int m_currentCase = -1;                 // case number of the current *USE-STLD
    static constexpr int kLineStep = 64;
    std::string_view m_text;
    std::vector<size_t> m_lineStart;        // offset of lines 1, 1 + kLineStep, ... (messages)
    std::vector<int> m_caseOfNodeLoad;      // case number per node load until resolved
    std::vector<int> m_nodeOfNodeLoad;
    std::vector<int> m_lineOfNodeLoad;
    std::vector<std::pair<int, size_t>> m_loadOfNode;  // per node position: case and load of its last line
    std::vector<PendingFrameLoad> m_frameLoads;
    struct PendingPretension { int caseNumber, spring, line; double force; };
    std::vector<PendingPretension> m_pretensions;
    struct PendingLink { int slave, master, line; std::array<bool, 6> tied; };
    std::vector<PendingLink> m_links;
    struct PendingConstraint { int node, line; std::array<bool, 6> fixed; };
    std::vector<PendingConstraint> m_constraints;
    struct PendingStation { int section, line; SectionStation st; };
    std::vector<PendingStation> m_stations;
    struct PendingIntLine { int number, line; std::vector<int> nodes; };
    std::vector<PendingIntLine> m_intLines;
    std::vector<int> m_partialList;
    std::vector<int> m_frameMaterial, m_frameSection, m_plateMaterial, m_solidMaterial;
    std::vector<PrePiece> m_pre;              // lines read ahead, per piece of the window
    bool m_bulkReserved = false;              // ReserveBulk made room for every bulk line
    struct ListPages {
        const char* data = nullptr;
        size_t used = 0, ready = 0;           // bytes in use at the last window, and made present
    };
    std::array<ListPages, 8> m_listPages{};
    size_t m_prePiece = 0, m_preNext = 0;
    std::function<void(size_t)> m_done;       // told every kReport bytes how far the text is read
    size_t m_nextReport = 0;
    static constexpr size_t kReport = size_t{16} << 20;
};

// Lines of text [from, to): f(trimmed line) for every line that is not empty.
template <class F>
void EachLine(std::string_view text, size_t from, size_t to, F f)
{
    while (from < to) {
        const char* nl = static_cast<const char*>(std::memchr(text.data() + from, '\n', to - from));
        const size_t end = nl ? static_cast<size_t>(nl - text.data()) : to;
        std::string_view line = Trim(text.substr(from, end - from));
        from = end + 1;
        if (!line.empty()) f(line);
    }
}

// Start of the line at or after pos (to when none starts before it).
size_t LineStartFrom(std::string_view text, size_t pos, size_t to)
{
    if (pos == 0 || pos >= to || text[pos - 1] == '\n') return std::min(pos, to);
    const char* nl = static_cast<const char*>(std::memchr(text.data() + pos, '\n', to - pos));
    return nl ? static_cast<size_t>(nl - text.data()) + 1 : to;
}

// Starts of `pieces` pieces of whole lines of about one size in text [from, to), and to.
std::vector<size_t> CutAtLines(std::string_view text, size_t from, size_t to, int pieces)
{
    std::vector<size_t> cut(static_cast<size_t>(pieces) + 1, to);
    cut[0] = from;
    for (int k = 1; k < pieces; ++k)
        cut[k] = LineStartFrom(text, std::max(cut[k - 1], from + (to - from) / pieces * k), to);
    return cut;
}

void Parser::ReserveBulk(std::string_view text, size_t from)
{
    const int threads = ProcessThreadCount();
    if (threads < 2 || text.size() - from < (size_t{4} << 20)) return;
    const int pieces = 4 * threads;
    // One pass over pieces side by side: the lines of each after its first keyword line counted by
    // their block, those before it apart (their block is the one the pieces before leave in force).
    const std::vector<size_t> cut = CutAtLines(text, from, text.size(), pieces);
    struct Count {
        std::array<size_t, 4> bulk{};
        size_t leading = 0;
        int last = -1;   // block of the piece's last keyword line
    };
    std::vector<Count> count(static_cast<size_t>(pieces));
    auto bulkOf = [](Block b) {
        return b == Block::Node ? 0 : b == Block::Spring ? 1 : b == Block::Planar ? 2 : b == Block::NodeLoad ? 3 : -1;
    };
    RunParallel(pieces, 1, [&](int k) {
        Count c;   // counted here, stored once (the pieces' counts share cache lines)
        EachLine(text, cut[k], cut[k + 1], [&](std::string_view line) {
            const char* name = nullptr;
            if (line[0] == '*') c.last = static_cast<int>(BlockOfKeyword(line, name));
            else if (c.last < 0) ++c.leading;
            else if (const int i = bulkOf(static_cast<Block>(c.last)); i >= 0) ++c.bulk[static_cast<size_t>(i)];
        });
        count[static_cast<size_t>(k)] = c;
    });
    std::array<size_t, 4> total{0, 0, 0, 0};
    Block block = m_block;
    for (const Count& c : count) {
        if (const int i = bulkOf(block); i >= 0) total[static_cast<size_t>(i)] += c.leading;
        for (int i = 0; i < 4; ++i) total[i] += c.bulk[i];
        if (c.last >= 0) block = static_cast<Block>(c.last);
    }
    m_model.nodes.reserve(total[0]);
    m_model.springs.reserve(total[1]);
    m_model.plates.reserve(total[2]);
    m_plateMaterial.reserve(total[2]);
    m_model.nodeLoads.reserve(total[3]);
    m_caseOfNodeLoad.reserve(total[3]);
    m_nodeOfNodeLoad.reserve(total[3]);
    m_lineOfNodeLoad.reserve(total[3]);
    m_bulkReserved = true;
}

std::vector<std::pair<void*, size_t>> Parser::PagesAhead()
{
    std::vector<std::pair<void*, size_t>> ahead;
    if (!m_bulkReserved) return ahead;
    size_t k = 0;
    auto list = [&](auto& v) {
        ListPages& l = m_listPages[k++];
        const char* data = reinterpret_cast<const char*>(v.data());
        const size_t used = v.size() * sizeof(v[0]), capacity = v.capacity() * sizeof(v[0]);
        if (data != l.data) l = ListPages{data, used, used};
        const size_t grown = used - l.used;
        const size_t to = std::min(capacity, used + 2 * grown), from = std::max(l.ready, used);
        if (to > from) ahead.emplace_back(const_cast<char*>(data) + from, to - from);
        l.used = used;
        l.ready = std::max(l.ready, to);
    };
    list(m_model.nodes);
    list(m_model.springs);
    list(m_model.plates);
    list(m_plateMaterial);
    list(m_model.nodeLoads);
    list(m_caseOfNodeLoad);
    list(m_nodeOfNodeLoad);
    list(m_lineOfNodeLoad);
    return ahead;
}

// A window's pieces of whole lines, cut[k] .. cut[k + 1], with the block each starts in, and the block
// in force after the window.
struct WindowPlan {
    std::vector<size_t> cut;
    std::vector<Block> start;
    Block end = Block::None;
};

// Plan of text [from, to) in `pieces` pieces when `first` is in force at from; its keyword lines are
// found by their '*'.
WindowPlan PlanWindow(std::string_view text, size_t from, size_t to, int pieces, Block first)
{
    WindowPlan p;
    p.cut = CutAtLines(text, from, to, pieces);
    p.start.assign(static_cast<size_t>(pieces), first);
    Block block = first;
    int piece = 0;
    for (size_t at = from; at < to;) {
        const char* star = static_cast<const char*>(std::memchr(text.data() + at, '*', to - at));
        if (!star) break;
        const size_t q = static_cast<size_t>(star - text.data());
        at = q + 1;
        size_t b = q;
        while (b > from && IsBlank(text[b - 1])) --b;
        if (b > from && text[b - 1] != '\n') continue;   // a '*' inside a line
        while (piece + 1 < pieces && p.cut[piece + 1] <= b) p.start[++piece] = block;
        const char* nl = static_cast<const char*>(std::memchr(star, '\n', to - q));
        const size_t e = nl ? static_cast<size_t>(nl - text.data()) : to;
        const char* name = nullptr;
        block = BlockOfKeyword(Trim(text.substr(q, e - q)), name);
    }
    while (piece + 1 < pieces) p.start[++piece] = block;
    p.end = block;
    return p;
}

void Parser::ReadAheadPiece(std::string_view text, const WindowPlan& plan, int k, PrePiece& out) const
{
    FeaModel scratchModel;
    Parser scratch(m_file, scratchModel);
    Block block = plan.start[k];
    const size_t from = plan.cut[k], to = plan.cut[k + 1];
    // The lists filled here and handed back at the end (their room kept): the pieces' lists sit side
    // by side, and a thread that grew one in place would write into the cache lines of its
    // neighbours', which other threads are growing.
    std::vector<PreLine> lines = std::move(out.lines);
    std::vector<uint32_t> starts = std::move(out.starts);
    bool plain = ReadAhead(block);
    lines.clear();
    starts.clear();
    lines.reserve((to - from) / 32 + 16);   // the writers' lines are longer
    starts.reserve((to - from) / 32 + 16);
    for (size_t at = from; at < to;) {
        const char* nl = static_cast<const char*>(std::memchr(text.data() + at, '\n', to - at));
        const size_t end = nl ? static_cast<size_t>(nl - text.data()) : to;
        const std::string_view line = Trim(text.substr(at, end - at));
        starts.push_back(static_cast<uint32_t>(at - from));
        at = end + 1;
        if (line.empty()) continue;
        const char* name = nullptr;
        if (line[0] == '*') {
            block = BlockOfKeyword(line, name);
            plain = false;
            continue;
        }
        if (!ReadAhead(block)) {
            plain = false;
            continue;
        }
        PreLine& r = lines.emplace_back();
        r.at = line.data();
        r.length = static_cast<uint32_t>(line.size());
        r.line = static_cast<uint32_t>(starts.size() - 1);
        r.block = block;
        scratch.m_lineText = line;
        Tokenize(line, scratch.m_tok, true);
        try {
            switch (block) {
            case Block::Node: scratch.NodeLine(r.value.emplace<FeaNode>()); break;
            case Block::Spring: scratch.SpringLine(r.value.emplace<FeaSpring>()); break;
            case Block::Planar: {
                PlanarPre& p = r.value.emplace<PlanarPre>();
                scratch.PlanarLine(p.plate, p.material);
                break;
            }
            default: scratch.NodeLoadLine(r.value.emplace<NodeLoadPre>()); break;
            }
            r.ok = true;
        } catch (const FeaInputError&) {
            plain = false;
        }
    }
    out.lines = std::move(lines);
    out.starts = std::move(starts);
    out.plain = plain;
}

void Parser::PlainLines(const PrePiece& piece, size_t from)
{
    size_t next = 0;
    for (uint32_t i = 0; i < piece.starts.size(); ++i) {
        const size_t pos = from + piece.starts[i];
        if (m_lineNo % kLineStep == 0) m_lineStart.push_back(pos);
        if (m_done && pos >= m_nextReport) {
            m_done(pos);
            m_nextReport = pos + kReport;
        }
        ++m_lineNo;
        if (next < piece.lines.size() && piece.lines[next].line == i) {
            const PreLine& r = piece.lines[next++];
            m_lineText = std::string_view(r.at, r.length);
            Entry(m_lineText, &r);
        }
    }
}

void Parser::WindowLines(std::string_view text, const WindowPlan& plan, size_t from, size_t to)
{
    if (m_pre.empty()) {
        Lines(text, from, to);
        return;
    }
    for (size_t k = 0; k < m_pre.size(); ++k) {
        m_prePiece = k;
        m_preNext = 0;
        if (m_pre[k].plain && m_block == plan.start[k]) PlainLines(m_pre[k], plan.cut[k]);
        else Lines(text, plan.cut[k], plan.cut[k + 1]);
    }
}

void Parser::Lines(std::string_view text, size_t pos, size_t to)
{
    while (pos < to) {
        if (m_lineNo % kLineStep == 0) m_lineStart.push_back(pos);
        if (m_done && pos >= m_nextReport) {
            m_done(pos);
            m_nextReport = pos + kReport;
        }
        const char* nl = static_cast<const char*>(std::memchr(text.data() + pos, '\n', to - pos));
        size_t end = nl ? static_cast<size_t>(nl - text.data()) : to;
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        ++m_lineNo;
        std::string_view line = Trim(raw);
        m_lineText = line;
        if (line.empty()) continue;
        if (line[0] == '*') {
            Keyword(line);
        } else {
            Data(line);
        }
    }
}

void Parser::Run(std::string_view text, const std::function<void(size_t)>& done)
{
    size_t pos = 0;
    const size_t n = text.size();
    m_text = text;
    if (n >= 3 && static_cast<unsigned char>(text[0]) == 0xEF && static_cast<unsigned char>(text[1]) == 0xBB &&
        static_cast<unsigned char>(text[2]) == 0xBF)
        pos = 3;
    // Text read ahead at a time: an eighth of the text, from 1 to 4 MiB. The threads meet once a window
    // (each piece read ahead on a parser of its own, its lines then handed over), and fewer, longer
    // windows cost them less; a small text keeps windows of 1 MiB, so that its lines in turn start early.
    const size_t window = std::clamp((n - pos) / 8, size_t{1} << 20, size_t{4} << 20);
    m_done = done;
    m_nextReport = kReport;
    ReserveBulk(text, pos);
    // Window by window: the lines of one in turn while the other threads read the next one's
    // bulk lines ahead, in pieces small enough for the threads to share them evenly (the lines in
    // turn take as long as several).
    const int threads = ProcessThreadCount();
    const int pieces = 6 * threads;
    auto worth = [&](size_t from, size_t to) { return threads >= 2 && to - from >= 4096; };
    size_t from = pos, to = LineStartFrom(text, std::min(n, pos + window), n);
    WindowPlan plan = threads >= 2 ? PlanWindow(text, from, to, pieces, m_block) : WindowPlan{};
    m_pre.assign(worth(from, to) ? static_cast<size_t>(pieces) : 0, {});
    if (!m_pre.empty()) RunParallel(pieces, 1, [&](int k) { ReadAheadPiece(text, plan, k, m_pre[k]); });
    std::vector<PrePiece> spare;
    while (from < n) {
        const size_t nextTo = LineStartFrom(text, std::min(n, to + window), n);
        WindowPlan next = threads >= 2 ? PlanWindow(text, to, nextTo, pieces, plan.end) : WindowPlan{};
        // The lists of the window before last take the next one's lines (their room kept).
        std::vector<PrePiece> nextPre = std::move(spare);
        nextPre.resize(worth(to, nextTo) ? static_cast<size_t>(pieces) : 0);
        m_prePiece = m_preNext = 0;
        if (nextPre.empty()) {
            WindowLines(text, plan, from, to);
        } else {
            const std::vector<std::pair<void*, size_t>> ahead = PagesAhead();
            const int extra = ahead.empty() ? 0 : 1;
            RunParallel(pieces + 1 + extra, 1, [&](int k) {
                if (k == 0) WindowLines(text, plan, from, to);
                else if (k < 1 + extra) for (const auto& [p, bytes] : ahead) PopulateForWrite(p, bytes);
                else ReadAheadPiece(text, next, k - 1 - extra, nextPre[k - 1 - extra]);
            });
        }
        spare = std::move(m_pre);
        m_pre = std::move(nextPre);
        from = to;
        to = nextTo;
        plan = std::move(next);
    }
    Resolve();
}

/// Block a keyword line (trimmed, starting with '*') opens, and the keyword's name in the table
/// (null when unknown).
Block BlockOfKeyword(std::string_view line, const char*& name)
{
    size_t e = 1;
    while (e < line.size() && !IsBlank(line[e])) ++e;
    std::string_view kw = line.substr(1, e - 1);
    struct Entry { const char* name; Block block; };
    static const Entry kTable[] = {
        {"VERSION", Block::Ignored},      {"PROJINFO", Block::Ignored},    {"UNIT", Block::Ignored},
        {"STRUCTURE", Block::Ignored},    {"ANALYSIS", Block::Ignored},    {"DEBUG", Block::Ignored},
        {"EXTRA-PARAM", Block::Ignored},  {"EIGEN_CTRL", Block::Ignored},  {"STORY", Block::Story},
        {"MATERIAL", Block::Material},    {"SECTION", Block::Section},     {"VARSECTION", Block::VarSection},
        {"NODE", Block::Node},            {"MEMBER", Block::Member},       {"CONSTRAINT", Block::Constraint},
        {"RIGIDLINK", Block::RigidLink},  {"MATRIX", Block::Matrix},       {"SPRING", Block::Spring},
        {"FRAME", Block::Frame},          {"PLANAR", Block::Planar},       {"SOLID", Block::Solid},
        {"INT_LINE", Block::IntLine},     {"STATIC_LDCASE", Block::StaticCase},
        {"NODELOAD", Block::NodeLoad},    {"FRAMELOAD", Block::FrameLoad}, {"PLATELOAD", Block::PlateLoad},
        {"PRETENSION", Block::Pretension}, {"PATIAL_ANALYSIS", Block::Partial},
        {"PARTIAL_ANALYSIS", Block::Partial}, {"NONL_CTRL", Block::Ignored}, {"USE-STLD", Block::None},
    };
    Block found = Block::Unknown;
    name = nullptr;
    for (const Entry& en : kTable) {
        if (EqualsNoCase(kw, en.name)) {
            found = en.block;
            name = en.name;
            break;
        }
    }
    return found;
}

void Parser::Keyword(std::string_view line)
{
    size_t e = 1;
    while (e < line.size() && !IsBlank(line[e])) ++e;
    std::string_view rest = line.substr(e);
    Tokenize(rest, m_tok, false);
    const char* name = nullptr;
    const Block found = BlockOfKeyword(line, name);
    if (found == Block::Unknown) {
        Warn("unknown keyword, block skipped");
        m_block = Block::Unknown;
        return;
    }
    m_block = found;
    std::string_view nm(name);
    if (nm == "ANALYSIS") {
        m_model.memoryMiB = OptDouble("MEM", 0.0);
    } else if (nm == "USE-STLD") {
        const Token* t = m_tok.Get("LCID");
        int id = 0;
        std::string_view v = t ? t->value : std::string_view();
        if (!t) {
            // "*USE-STLD LCID= 3" is handled by the tokenizer; "*USE-STLD 3" is tolerated.
            v = Trim(rest);
        }
        if (!ParseIntText(v, id)) Fail("bad LCID=");
        m_currentCase = id;
    } else if (nm == "NONL_CTRL") {
        FeaNonlinearControl& c = m_model.nonlinear;
        c.present = true;
        c.type = OptInt("T", 1);
        c.steps = Capped("STEPS", std::max(1, OptInt("STEPS", 1)), FeaNonlinearControl::kMaxSteps);
        c.iterations = Capped("ITER", std::max(1, OptInt("ITER", 10)), FeaNonlinearControl::kMaxIterations);
        if (const Token* t = m_tok.Get("ON")) {
            int v[3] = {0, 0, 0};
            int k = ParseIntList(t->value, v, 3, "ON");
            for (int i = 0; i < k; ++i) c.on[i] = v[i] != 0 ? 1 : 0;
        }
        if (const Token* t = m_tok.Get("ERR")) {
            double v[3] = {0, 0, 0};
            int k = ParseList(t->value, v, 3, "ERR");
            for (int i = 0; i < 3; ++i) {
                double x = i < k ? v[i] : (k > 0 ? v[k - 1] : 0.001);
                c.tol[i] = x > 1e-50 ? x : 0.001;
            }
        }
    } else if (nm == "MATRIX") {
        FeaMatrixBlock& m = m_model.matrix;
        m.present = true;
        if (const Token* t = m_tok.Get("SRC")) m.src = std::string(t->value);
        if (const Token* t = m_tok.Get("INP")) m.inp = std::string(t->value);
    } else if (nm == "STRUCTURE" || nm == "EIGEN_CTRL" || nm == "DEBUG") {
        // Values of these blocks do not change a static analysis.
    }
    if (m_tok.count > 0 && (m_block == Block::Ignored || m_block == Block::Partial)) {
        // "*PATIAL_ANALYSIS LC=..." on the keyword line itself
        if (m_block == Block::Partial) Data(rest);
    }
}

void Parser::Data(std::string_view line)
{
    switch (m_block) {
    case Block::None:
        Warn("data line outside a block ignored");
        return;
    case Block::Ignored:
    case Block::Member:
    case Block::Unknown:
    case Block::Story:
        return;
    default:
        break;
    }
    const PreLine* pre = TakePre(line.data());
    if (pre == nullptr) Tokenize(line, m_tok, m_block != Block::Partial);
    Entry(line, pre);
}

void Parser::Entry(std::string_view line, const PreLine* pre)
{
    FeaModel& m = m_model;
    switch (m_block) {
    case Block::Material: {
        FeaMaterial mat;
        mat.number = HeadNumber();
        double p[5] = {0, 0, 0, 0, 0};
        int k = ParseList(Need("P"), p, 5, "P");
        if (k < 2) Fail("material needs E and Poisson's ratio");
        mat.props.E = p[0];
        mat.props.nu = p[1];
        mat.props.unitWeight = p[2];
        mat.props.p4 = p[3];
        mat.props.p5 = p[4];
        if (!m.materialIndex.Add(mat.number, static_cast<int>(m.materials.size()))) Fail("material defined twice");
        m.materials.push_back(mat);
        return;
    }
    case Block::Section: {
        FeaSection sec;
        sec.number = HeadNumber();
        double p[6] = {0, 0, 0, 0, 0, 0};
        int k = ParseList(Need("P"), p, 6, "P");
        if (k < 1) Fail("section needs its values");
        sec.props = SectionProps{p[0], p[1], p[2], p[3], p[4], p[5]};
        if (const Token* t = m_tok.Get("T")) sec.variable = EqualsNoCase(Trim(t->value), "VAR");
        if (!m.sectionIndex.Add(sec.number, static_cast<int>(m.sections.size()))) Fail("section defined twice");
        m.sections.push_back(sec);
        return;
    }
    case Block::VarSection: {
        PendingStation ps;
        ps.section = HeadNumber();
        ps.line = m_lineNo;
        ps.st.x01 = NeedDouble("X");
        double p[6] = {0, 0, 0, 0, 0, 0};
        ParseList(Need("P"), p, 6, "P");
        ps.st.props = SectionProps{p[0], p[1], p[2], p[3], p[4], p[5]};
        m_stations.push_back(ps);
        return;
    }
    case Block::Node: {
        FeaNode node;
        if (pre != nullptr)
            node = std::get<FeaNode>(pre->value);
        else
            NodeLine(node);
        if (!m.nodeIndex.Add(node.number, static_cast<int>(m.nodes.size()))) Fail("node defined twice");
        m.nodes.push_back(node);
        return;
    }
    case Block::Constraint: {
        PendingConstraint pc;
        pc.node = HeadNumber();
        pc.line = m_lineNo;
        int r[6] = {0, 0, 0, 0, 0, 0};
        int k = ParseIntList(Need("R"), r, 6, "R");
        for (int i = 0; i < 6; ++i) pc.fixed[i] = i < k && r[i] != 0;
        m_constraints.push_back(pc);
        return;
    }
    case Block::RigidLink: {
        PendingLink pl;
        pl.slave = HeadNumber();
        pl.line = m_lineNo;
        int master[2] = {0, 0};
        if (ParseIntList(Need("N"), master, 2, "N") < 1) Fail("rigid link needs its master node");
        pl.master = master[0];
        int r[6] = {1, 1, 1, 1, 1, 1};
        if (const Token* t = m_tok.Get("R")) {
            int k = ParseIntList(t->value, r, 6, "R");
            for (int i = k; i < 6; ++i) r[i] = 0;
        }
        for (int i = 0; i < 6; ++i) pl.tied[i] = r[i] != 0;
        m_links.push_back(pl);
        return;
    }
    case Block::Matrix:
        ++m.matrix.entryCount;
        return;
    case Block::Spring: {
        FeaSpring sp;
        if (pre != nullptr)
            sp = std::get<FeaSpring>(pre->value);
        else
            SpringLine(sp);
        sp.line = m_lineNo;
        if (!m.springIndex.Add(sp.number, static_cast<int>(m.springs.size()))) Fail("spring defined twice");
        m.springs.push_back(sp);
        return;
    }
    case Block::Frame: {
        FeaFrame fr;
        fr.number = HeadNumber();
        fr.line = m_lineNo;
        std::string_view t = Trim(Need("T"));
        if (EqualsNoCase(t, "BASEBM")) {
            fr.kind = FrameKind::BaseBeam;
            fr.foundationK = OptDouble("K", 0.0);
        } else if (EqualsNoCase(t, "BEAM")) {
            fr.kind = FrameKind::Beam;
        } else {
            Fail("unknown frame type");
        }
        fr.member = OptInt("B", 0);
        int nn[2] = {-1, -1};
        int k = ParseIntList(Need("N"), nn, 2, "N");
        if (k == 2) {
            fr.node[0] = nn[0];
            fr.node[1] = nn[1];
        } else {
            fr.node[0] = fr.node[1] = -1;
        }
        m_frameMaterial.push_back(OptInt("M", -1));
        m_frameSection.push_back(OptInt("SEC", -1));
        fr.dir = ParseDir("DIR");
        if (const Token* r = m_tok.Get("R")) {
            int codes[6] = {0, 0, 0, 0, 0, 0};
            int kr = ParseIntList(r->value, codes, 6, "R");
            for (int i = 0; i < kr; ++i) fr.release[i] = codes[i];
        }
        fr.level = OptInt("L", 1);
        if (!m.frameIndex.Add(fr.number, static_cast<int>(m.frames.size()))) Fail("frame defined twice");
        m.frames.push_back(fr);
        return;
    }
    case Block::Planar: {
        FeaPlate pl;
        int material = -1;
        if (pre != nullptr) {
            pl = std::get<PlanarPre>(pre->value).plate;
            material = std::get<PlanarPre>(pre->value).material;
        } else {
            PlanarLine(pl, material);
        }
        pl.line = m_lineNo;
        m_plateMaterial.push_back(material);
        if (!m.plateIndex.Add(pl.number, static_cast<int>(m.plates.size()))) Fail("plate defined twice");
        m.plates.push_back(pl);
        return;
    }
    case Block::Solid: {
        FeaSolid so;
        so.number = HeadNumber();
        so.line = m_lineNo;
        std::string_view t = Trim(Need("T"));
        so.typeKnown = true;
        if (EqualsNoCase(t, "T4")) so.kind = SolidKind::T4;
        else if (EqualsNoCase(t, "P615")) so.kind = SolidKind::P615;
        else if (EqualsNoCase(t, "NH11")) so.kind = SolidKind::NH11;
        else so.typeKnown = false;
        int nn[8];
        int k = ParseIntList(Need("N"), nn, 8, "N");
        so.nodeCount = k;
        for (int i = 0; i < k; ++i) so.node[i] = nn[i];
        if (so.typeKnown && SolidNodeCountOf(so.kind) != k) Fail("node count does not fit the solid type");
        m_solidMaterial.push_back(OptInt("M", -1));
        so.rfk = OptDouble("RFK", 0.8);
        so.level = OptInt("L", 1);
        if (!m.solidIndex.Add(so.number, static_cast<int>(m.solids.size()))) Fail("solid defined twice");
        m.solids.push_back(so);
        return;
    }
    case Block::IntLine: {
        PendingIntLine il;
        il.number = HeadNumber();
        il.line = m_lineNo;
        std::string_view v = Need("ND");
        double tmp[512];
        int k = ParseList(v, tmp, 512, "ND");
        for (int i = 0; i < k; ++i) il.nodes.push_back(static_cast<int>(std::lround(tmp[i])));
        m_intLines.push_back(std::move(il));
        return;
    }
    case Block::StaticCase: {
        FeaLoadCase lc;
        lc.number = HeadNumber();
        if (lc.number <= 0) Fail("load case numbers start at 1");
        // The name runs from "T=" to the " C=" (or " P=") that follows; it may hold blanks.
        std::string_view name;
        size_t tp = line.find("T=");
        if (tp != std::string_view::npos) {
            std::string_view after = line.substr(tp + 2);
            size_t cut = std::string_view::npos;
            for (const char* key : {" C=", "\tC=", " P=", "\tP="}) {
                size_t q = after.find(key);
                if (q != std::string_view::npos && (cut == std::string_view::npos || q < cut)) cut = q;
            }
            name = Trim(after.substr(0, cut));
        }
        lc.name = std::string(name);
        lc.wideName = NarrowToWide(name);
        if (const Token* c = m_tok.Get("C")) {
            double v[3] = {0, 0, 0};
            ParseList(c->value, v, 3, "C");
            lc.selfWeight = {v[0], v[1], v[2]};
        }
        lc.partial = OptInt("P", 1) == 2;
        if (int prev = m.caseIndex.Find(lc.number); prev >= 0) {
            // The water models declare their case once per buoyancy case of the model.
            if (m.cases[prev].name != lc.name) Fail("load case defined twice with another name");
            Warn("load case declared again");
            return;
        }
        m.caseIndex.Add(lc.number, static_cast<int>(m.cases.size()));
        m.cases.push_back(std::move(lc));
        return;
    }
    case Block::NodeLoad: {
        if (m_currentCase < 0) Fail("load outside *USE-STLD");
        NodeLoadPre load;
        if (pre != nullptr)
            load = std::get<NodeLoadPre>(pre->value);
        else
            NodeLoadLine(load);
        const int node = load.node;
        const double* f = load.f;
        // Lines of one case on one declared node add up into one load (the writers give a
        // line per element corner).
        if (const int pos = node >= 0 ? m.nodeIndex.Find(node) : -1; pos >= 0) {
            if (m_loadOfNode.size() < m.nodes.size()) m_loadOfNode.resize(m.nodes.size(), {INT_MIN, 0});
            std::pair<int, size_t>& slot = m_loadOfNode[static_cast<size_t>(pos)];
            if (slot.first == m_currentCase && m_nodeOfNodeLoad[slot.second] == node) {
                for (int i = 0; i < 6; ++i) m.nodeLoads[slot.second].f[i] += f[i];
                return;
            }
            slot = {m_currentCase, m.nodeLoads.size()};
        }
        FeaNodeLoad nl;
        for (int i = 0; i < 6; ++i) nl.f[i] = f[i];
        m.nodeLoads.push_back(nl);
        m_caseOfNodeLoad.push_back(m_currentCase);
        m_nodeOfNodeLoad.push_back(node);
        m_lineOfNodeLoad.push_back(m_lineNo);
        return;
    }
    case Block::FrameLoad: {
        if (m_currentCase < 0) Fail("load outside *USE-STLD");
        PendingFrameLoad fl{};
        fl.caseNumber = m_currentCase;
        fl.frameNumber = HeadNumber();
        fl.line = m_lineNo;
        std::string_view t = Trim(Need("T"));
        if (EqualsNoCase(t, "UNILOAD")) fl.kind = FrameLoadKind::Distributed;
        else if (EqualsNoCase(t, "CONLOAD")) fl.kind = FrameLoadKind::Force;
        else if (EqualsNoCase(t, "CONMENT")) fl.kind = FrameLoadKind::Moment;
        else Fail("unknown frame load type");
        std::string_view d = Trim(Need("DIR"));
        static const char* kAxes[] = {"GX", "GY", "GZ", "LX", "LY", "LZ"};
        int axis = -1;
        for (int i = 0; i < 6; ++i)
            if (EqualsNoCase(d, kAxes[i])) axis = i;
        if (axis < 0) Fail("unknown load direction");
        fl.axis = static_cast<LoadAxis>(axis);
        double f[4] = {0, 0, 0, 0};
        int k = ParseList(Need("F"), f, 4, "F");
        if (fl.kind == FrameLoadKind::Distributed) {
            if (k < 2) Fail("distributed load needs position and value");
            fl.pos[0] = f[0];
            fl.val[0] = f[1];
            fl.pos[1] = k >= 4 ? f[2] : -1.0;
            fl.val[1] = k >= 4 ? f[3] : f[1];
        } else {
            if (k < 2) Fail("concentrated load needs position and value");
            fl.pos[0] = fl.pos[1] = f[0];
            fl.val[0] = fl.val[1] = f[1];
        }
        m_frameLoads.push_back(fl);
        return;
    }
    case Block::PlateLoad:
        Warn("plate load line not used (surface loads arrive as node loads)");
        return;
    case Block::Pretension: {
        if (m_currentCase < 0) Fail("pretension outside *USE-STLD");
        PendingPretension pp;
        pp.caseNumber = m_currentCase;
        pp.spring = HeadNumber();
        pp.line = m_lineNo;
        const Token* et = m_tok.Get("ET");
        if (et && !EqualsNoCase(Trim(et->value), "SPRING")) Fail("pretension only acts on springs");
        pp.force = NeedDouble("F");
        m_pretensions.push_back(pp);
        return;
    }
    case Block::Partial: {
        if (const Token* lc = m_tok.Get("LC")) {
            double tmp[256];
            int k = ParseList(lc->value, tmp, 256, "LC");
            for (int i = 0; i < k; ++i) m_partialList.push_back(static_cast<int>(std::lround(tmp[i])));
        }
        m.partialLevel = OptInt("AE", m.partialLevel);
        return;
    }
    default:
        return;
    }
}

void Parser::Resolve()
{
    FeaModel& m = m_model;
    auto lineAt = [&](int line) {
        m_lineNo = line;
        m_lineText = Trim(LineText(line));
    };
    // Variable-section stations.
    for (const PendingStation& ps : m_stations) {
        int s = m.sectionIndex.Find(ps.section);
        if (s < 0) {
            lineAt(ps.line);
            Fail("station of an unknown section");
        }
        m.sections[s].stations.push_back(ps.st);
    }
    for (FeaSection& s : m.sections) {
        std::stable_sort(s.stations.begin(), s.stations.end(),
                         [](const SectionStation& a, const SectionStation& b) { return a.x01 < b.x01; });
    }
    auto known = [&](int number) { return number == -1 || m.nodeIndex.Find(number) >= 0; };
    // Springs.
    auto springNodes = [&](FeaSpring& sp) {
        sp.node = ResolveNode(sp.node, "spring", sp.line);
        sp.node2 = sp.node2 == 0 ? -1 : ResolveNode(sp.node2, "spring", sp.line);
    };
    if (!SideBySide(
            m.springs.size(), [&](size_t i) { return known(m.springs[i].node) && (m.springs[i].node2 == 0 || known(m.springs[i].node2)); },
            [&](size_t i) { springNodes(m.springs[i]); }))
        for (FeaSpring& sp : m.springs) springNodes(sp);
    // Frames.
    for (size_t i = 0; i < m.frames.size(); ++i) {
        FeaFrame& fr = m.frames[i];
        for (int& n : fr.node) n = n == -1 ? -1 : ResolveNode(n, "frame", fr.line);
        int mat = m_frameMaterial[i];
        fr.material = m.materialIndex.Find(mat);
        if (fr.material < 0) {
            lineAt(fr.line);
            Fail("unknown material " + std::to_string(mat));
        }
        int sec = m_frameSection[i];
        fr.section = sec == -1 ? -1 : m.sectionIndex.Find(sec);
        if (sec != -1 && fr.section < 0) {
            lineAt(fr.line);
            Fail("unknown section " + std::to_string(sec));
        }
    }
    auto plate = [&](size_t i) {
        FeaPlate& pl = m.plates[i];
        for (int k = 0; k < pl.nodeCount; ++k) pl.node[k] = ResolveNode(pl.node[k], "plate", pl.line);
        pl.material = m.materialIndex.Find(m_plateMaterial[i]);
        if (pl.material < 0) {
            lineAt(pl.line);
            Fail("unknown material " + std::to_string(m_plateMaterial[i]));
        }
    };
    auto plateKnown = [&](size_t i) {
        const FeaPlate& pl = m.plates[i];
        return std::all_of(pl.node, pl.node + pl.nodeCount, known) && m.materialIndex.Find(m_plateMaterial[i]) >= 0;
    };
    if (!SideBySide(m.plates.size(), plateKnown, plate))
        for (size_t i = 0; i < m.plates.size(); ++i) plate(i);
    for (size_t i = 0; i < m.solids.size(); ++i) {
        FeaSolid& so = m.solids[i];
        for (int k = 0; k < so.nodeCount; ++k) so.node[k] = ResolveNode(so.node[k], "solid", so.line);
        so.material = m.materialIndex.Find(m_solidMaterial[i]);
        if (so.material < 0) {
            lineAt(so.line);
            Fail("unknown material " + std::to_string(m_solidMaterial[i]));
        }
    }
    for (PendingIntLine& il : m_intLines) {
        FeaIntLine line;
        line.number = il.number;
        for (int n : il.nodes) {
            int p = n == -1 ? -1 : ResolveNode(n, "node group", il.line);
            if (p >= 0) line.nodes.push_back(p);
        }
        if (!m.intLineIndex.Add(line.number, static_cast<int>(m.intLines.size()))) {
            lineAt(il.line);
            Fail("node group defined twice");
        }
        m.intLines.push_back(std::move(line));
    }
    // Constraints (several lines on one node add up).
    std::vector<int> constraintOfNode(m.nodes.size(), -1);
    for (const PendingConstraint& pc : m_constraints) {
        int p = ResolveNode(pc.node, "constraint", pc.line);
        if (p < 0) {
            LeftOut("constraint", nullptr, pc.line, -1);
            continue;
        }
        if (constraintOfNode[p] < 0) {
            constraintOfNode[p] = static_cast<int>(m.constraints.size());
            m.constraints.push_back(FeaConstraint{p, pc.fixed});
        } else {
            FeaConstraint& c = m.constraints[constraintOfNode[p]];
            for (int i = 0; i < 6; ++i) c.fixed[i] = c.fixed[i] || pc.fixed[i];
        }
    }
    for (const PendingLink& pl : m_links) {
        FeaRigidLink rl;
        rl.slave = ResolveNode(pl.slave, "rigid link", pl.line);
        rl.master = ResolveNode(pl.master, "rigid link", pl.line);
        rl.tied = pl.tied;
        rl.line = pl.line;
        if (rl.slave < 0 || rl.master < 0) LeftOut("rigid link", nullptr, pl.line, -1);
        if (rl.slave < 0 || rl.master < 0 || rl.slave == rl.master) continue;
        m.rigidLinks.push_back(rl);
    }
    // Cases of the partial analysis.
    for (int number : m_partialList) {
        int c = m.caseIndex.Find(number);
        if (c >= 0) m.cases[c].partial = true;
    }
    // Loads.
    auto nodeLoad = [&](size_t i) {
        FeaNodeLoad& nl = m.nodeLoads[i];
        int c = m.caseIndex.Find(m_caseOfNodeLoad[i]);
        if (c < 0) {
            lineAt(m_lineOfNodeLoad[i]);
            Fail("load of an undeclared case " + std::to_string(m_caseOfNodeLoad[i]));
        }
        nl.caseIndex = c;
        nl.node = ResolveNode(m_nodeOfNodeLoad[i], "node load", m_lineOfNodeLoad[i]);
        if (nl.node < 0) {
            lineAt(m_lineOfNodeLoad[i]);
            Warn("load on node -1 left out");
        }
    };
    auto loadKnown = [&](size_t i) {
        return m.caseIndex.Find(m_caseOfNodeLoad[i]) >= 0 && m_nodeOfNodeLoad[i] != -1 && known(m_nodeOfNodeLoad[i]);
    };
    // Side by side only when every load is on a known node (none then to leave out).
    if (!SideBySide(m.nodeLoads.size(), loadKnown, nodeLoad)) {
        for (size_t i = 0; i < m.nodeLoads.size(); ++i) nodeLoad(i);
        std::erase_if(m.nodeLoads, [](const FeaNodeLoad& nl) { return nl.node < 0; });
    }
    for (const PendingFrameLoad& pf : m_frameLoads) {
        int c = m.caseIndex.Find(pf.caseNumber);
        int f = m.frameIndex.Find(pf.frameNumber);
        if (c < 0 || f < 0) {
            lineAt(pf.line);
            Fail(c < 0 ? "load of an undeclared case" : "load on an unknown frame");
        }
        FeaFrameLoad fl;
        fl.caseIndex = c;
        fl.frame = f;
        fl.load.kind = pf.kind;
        fl.load.axis = pf.axis;
        // Positions: 0 or more = metres from the first node; negative = -(fraction of the length).
        const FeaFrame& fr = m.frames[f];
        double len = 0.0;
        if (fr.node[0] >= 0 && fr.node[1] >= 0) {
            const Vec3& a = m.nodes[fr.node[0]].xyz;
            const Vec3& b = m.nodes[fr.node[1]].xyz;
            len = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
        }
        auto at = [&](double p) { return p < 0.0 ? std::min(1.0, -p) * len : std::min(p, len); };
        fl.load.a = at(pf.pos[0]);
        fl.load.b = at(pf.pos[1]);
        fl.load.qa = pf.val[0];
        fl.load.qb = pf.val[1];
        if (fl.load.kind == FrameLoadKind::Distributed && fl.load.b < fl.load.a) {
            std::swap(fl.load.a, fl.load.b);
            std::swap(fl.load.qa, fl.load.qb);
        }
        m.frameLoads.push_back(fl);
    }
    for (const PendingPretension& pp : m_pretensions) {
        int c = m.caseIndex.Find(pp.caseNumber);
        int s = m.springIndex.Find(pp.spring);
        if (c < 0 || s < 0) {
            lineAt(pp.line);
            Fail(c < 0 ? "pretension of an undeclared case" : "pretension of an unknown spring");
        }
        m.pretensions.push_back(FeaPretension{c, s, pp.force});
    }
    // Entities on node -1 are left out, with the loads they carry.
    std::vector<int> frameLoads(m.frames.size(), 0), springLoads(m.springs.size(), 0);
    for (const FeaFrameLoad& fl : m.frameLoads) ++frameLoads[fl.frame];
    for (const FeaPretension& p : m.pretensions) ++springLoads[p.spring];
    auto missing = [](const int* nodes, int count) { return std::any_of(nodes, nodes + count, [](int n) { return n < 0; }); };
    for (size_t i = 0; i < m.frames.size(); ++i)
        if (missing(m.frames[i].node, 2)) LeftOut("frame", &m.frames[i].number, m.frames[i].line, frameLoads[i]);
    for (size_t i = 0; i < m.springs.size(); ++i)
        if (m.springs[i].node < 0) LeftOut("spring", &m.springs[i].number, m.springs[i].line, springLoads[i]);
    for (const FeaPlate& p : m.plates)
        if (missing(p.node, p.nodeCount)) LeftOut("plate", &p.number, p.line, -1);
    for (const FeaSolid& so : m.solids)
        if (missing(so.node, so.nodeCount)) LeftOut("solid", &so.number, so.line, -1);
    // The model is held through the whole analysis: the lists give back their growth room.
    m.nodes.shrink_to_fit();
    m.springs.shrink_to_fit();
    m.frames.shrink_to_fit();
    m.plates.shrink_to_fit();
    m.solids.shrink_to_fit();
    // (Not the node loads: the engine turns them into terms next.)
    m.frameLoads.shrink_to_fit();
    m.pretensions.shrink_to_fit();
}

}  // namespace

void ParseKeywordText(std::string_view text, const std::string& fileName, FeaModel& model)
{
    Parser parser(fileName, model);
    parser.Run(text);
}

void ParseKeywordFile(const std::string& nativePath, FeaModel& model)
{
    const int fd = ::open(nativePath.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw FeaInputError(nativePath + ": cannot open the input file");
    struct stat st {};
    void* map = MAP_FAILED;
    size_t size = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        size = static_cast<size_t>(st.st_size);
        map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    if (map == MAP_FAILED) {
        // Not a plain file (or no mapping): read it whole.
        std::string text;
        char buf[65536];
        for (ssize_t got; (got = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(got));
        ::close(fd);
        ParseKeywordText(text, nativePath, model);
        return;
    }
    ::close(fd);
    // The mapped text is read once from start to end: pages behind the reader are handed back
    // (a message about an earlier line reads its page again from the file).
    const size_t page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    ::madvise(map, size, MADV_SEQUENTIAL);
    size_t dropped = 0;
    auto done = [&](size_t upTo) {
        const size_t end = upTo / page * page;
        if (end > dropped) {
            ::madvise(static_cast<char*>(map) + dropped, end - dropped, MADV_DONTNEED);
            dropped = end;
        }
    };
    struct Unmap {
        void* p;
        size_t n;
        ~Unmap() { ::munmap(p, n); }
    } unmap{map, size};
    Parser parser(nativePath, model);
    parser.Run(std::string_view(static_cast<const char*>(map), size), done);
}

}  // namespace qelfea
