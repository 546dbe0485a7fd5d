#pragma once
// Extended data attached to drawing entities: named sets of typed items.
#include <map>
#include <string>
#include <type_traits>
#include <vector>

/// One typed extended-data item. Type codes: 5 integer, 10 real, 11 text.
class huxXData {
public:
    enum Type : int { kInt = 5, kReal = 10, kText = 11 };

    huxXData() = default;
    template <class I, std::enable_if_t<std::is_integral_v<I>, int> = 0>
    huxXData(I value, int type = kInt) { Set(static_cast<long long>(value), type); }
    huxXData(double value, int type = kReal) { SetDouble(value, type); }
    huxXData(float value, int type = kReal) { SetDouble(value, type); }
    huxXData(const wchar_t* text, int type = kText) { SetText(text ? text : L"", type); }
    huxXData(const std::wstring& text, int type = kText) { SetText(text, type); }

    /// Type code of the item (5, 10 or 11; 0 for an empty item).
    int GetType() const { return m_type; }
    /// Integer value; a real is truncated toward zero; a text is read as a number (0 when not one).
    int Int() const;
    /// Real value; a text is read as a number (0 when not one).
    double Double() const;
    /// Text value; numbers are written in their shortest exact form.
    std::wstring String() const;
    bool IsEmpty() const { return m_type == 0; }

    friend bool operator==(const huxXData& a, const huxXData& b);
    friend bool operator!=(const huxXData& a, const huxXData& b) { return !(a == b); }

private:
    void Set(long long v, int type);
    void SetDouble(double v, int type);
    void SetText(const std::wstring& s, int type);

    int m_type = 0;
    long long m_int = 0;
    double m_real = 0.0;
    std::wstring m_text;
};

/// An ordered list of extended-data items (one named set).
class huxXDataArray {
public:
    int Add(const huxXData& item) { m_items.push_back(item); return int(m_items.size()) - 1; }
    void clear() { m_items.clear(); }
    void RemoveAll() { m_items.clear(); }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    int GetCount() const { return int(m_items.size()); }
    int GetSize() const { return int(m_items.size()); }
    const huxXData& operator[](std::size_t i) const { return m_items.at(i); }
    huxXData& operator[](std::size_t i) { return m_items.at(i); }
    const huxXData& GetAt(int i) const { return m_items.at(std::size_t(i)); }
    void push_back(const huxXData& item) { m_items.push_back(item); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    friend bool operator==(const huxXDataArray& a, const huxXDataArray& b) { return a.m_items == b.m_items; }

private:
    std::vector<huxXData> m_items;
};

/// All extended-data sets of one entity, by set name.
class huxXDataDict {
public:
    /// True when a set of that name is present.
    bool HasXDataset(const wchar_t* name) const { return name && m_sets.count(name) > 0; }
    /// Copies the set into out; false when it is missing.
    bool GetXDataset(const wchar_t* name, huxXDataArray& out) const;
    int GetCount() const { return int(m_sets.size()); }
    void clear() { m_sets.clear(); }
    void Set(const std::wstring& name, const huxXDataArray& items) { m_sets[name] = items; }
    const std::map<std::wstring, huxXDataArray>& Sets() const { return m_sets; }

private:
    std::map<std::wstring, huxXDataArray> m_sets;
};
