#pragma once
#include <vector>
#include "geometry/geShape.h"
#include "geometry/geRect2d.h"

/// Column section record: a shape kind with its sizes (or an integer section list) and the queries the
/// members need. Kinds as geShape.
class geColSect {
public:
    geColSect() = default;
    virtual ~geColSect();
    geColSect(const geColSect& o) { Copy(o); }
    geColSect& operator=(const geColSect& o) { if (this != &o) Copy(o); return *this; }

    /// Kind and ten sizes b, h, u, t, d, f, l, p, igzz, b1.
    void SetShapeValue(int kind, int b, int h, int u, int t, int d, int f, int l, int p, int igzz, int b1);
    /// Integer section list: values[0] the kind, the sizes following (26 and 301-304: polygon list).
    void SetSectValue(int count, const int* values);
    void Copy(const geColSect& o);
    void SetKind(int kind) { m_kind = kind; rebuild(); }

    int Kind() const { return m_kind; }
    /// The section's shape (null when the sizes make none); owned by the record.
    virtual const geShape* GetShape() const { return m_shape; }
    /// First and second size values (b and h; a circle gives its diameter twice).
    virtual double GetValue1() const;
    virtual double GetValue2() const;
    /// Bounding box about the reference point.
    virtual geRect2d GetBoundBox() const;
    virtual double GetWidth() const { return GetBoundBox().Width(); }
    virtual double GetHeight() const { return GetBoundBox().Height(); }
    /// Outline as a curve (a circle for the circular kinds).
    virtual void GetPolyCurve(gePolyCurve& curve) const;
    virtual bool IsRect() const { return m_kind == 1; }
    virtual bool IsCircle() const { return m_kind == 3; }
    /// Circular outline (solid or ring).
    virtual bool IsCircular() const { return m_kind == 3 || m_kind == 7; }
    virtual double GetDiameter() const { return IsCircular() ? GetValue1() : 0.0; }
    /// The outline is used as given (polygon list kinds).
    virtual bool IsOutlineAsIs() const { return m_kind == 26 || (m_kind >= 301 && m_kind <= 304); }

private:
    void rebuild();
    int m_kind = 6;
    std::vector<int> m_values;   // kind first
    geShape* m_shape = nullptr;
};

/// Beam section record: the same kinds and queries as a column section.
class geBeamSect : public geColSect {};
