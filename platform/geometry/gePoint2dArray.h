/*
 * Wraps a std::vector of points behind int indices and counts, so callers can loop with signed
 * integers, or work on the vector itself through Std().
 */
#pragma once
#include <cstddef>
#include <vector>
#include "geometry/gePoint2d.h"

/// Growable array of plan points, 0-based.
class gePoint2dArray {
public:
    gePoint2dArray() = default;
    gePoint2dArray(std::vector<gePoint2d> pts) : m_pts(std::move(pts)) {}

    int GetCount() const { return static_cast<int>(m_pts.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_pts.empty(); }
    // The index is checked: a negative i converts to a huge std::size_t and throws
    // std::out_of_range, as an index past the end does. operator[] makes no such check.
    const gePoint2d& GetAt(int i) const { return m_pts.at(static_cast<std::size_t>(i)); }
    gePoint2d& ElementAt(int i) { return m_pts.at(static_cast<std::size_t>(i)); }
    void SetAt(int i, const gePoint2d& p) { m_pts.at(static_cast<std::size_t>(i)) = p; }
    int Add(const gePoint2d& p) { m_pts.push_back(p); return GetCount() - 1; }
    // i may equal the count, which appends; points from i on move up by one.
    void InsertAt(int i, const gePoint2d& p) { m_pts.insert(m_pts.begin() + i, p); }
    // The whole range from i to i + count − 1 must exist.
    void RemoveAt(int i, int count = 1) { m_pts.erase(m_pts.begin() + i, m_pts.begin() + i + count); }
    void RemoveAll() { m_pts.clear(); }
    void SetSize(int n) { m_pts.resize(static_cast<std::size_t>(n)); }
    void Copy(const gePoint2dArray& a) { m_pts = a.m_pts; }
    void Append(const gePoint2dArray& a) { m_pts.insert(m_pts.end(), a.m_pts.begin(), a.m_pts.end()); }
    void Reverse();
    const gePoint2d& operator[](int i) const { return m_pts[static_cast<std::size_t>(i)]; }
    gePoint2d& operator[](int i) { return m_pts[static_cast<std::size_t>(i)]; }
    std::vector<gePoint2d>& Std() { return m_pts; }
    const std::vector<gePoint2d>& Std() const { return m_pts; }
    auto begin() { return m_pts.begin(); }
    auto end() { return m_pts.end(); }
    auto begin() const { return m_pts.begin(); }
    auto end() const { return m_pts.end(); }

private:
    std::vector<gePoint2d> m_pts;
};
