/*
 * Loads a mesh database into plain structs. Node coordinates and section thicknesses go into
 * arrays first, then each element row finds its corners and its thickness in them by position. A
 * database that does not open gives an empty list.
 */
#pragma once
// Plates of a raft mesh database: corner coordinates and section thickness, for the bench programs.
#include <string>
#include <vector>

#include "dao/zorDAODatabase.h"
#include "dao/zorDAORecordset.h"

namespace meshbench {

// x and y run in parallel, one entry per corner. A thickness of -1 means the section index was out
// of range.
struct Plate {
    std::vector<double> x, y;
    double thickness = -1;
};

inline std::vector<Plate> ReadPlates(const std::wstring& path) {
    zorDAODatabase db;
    std::vector<Plate> plates;
    if (!db.Open(path.c_str(), L"", L"")) return plates;
    std::vector<double> nx, ny, sections;
    {
        zorDAORecordset p(&db);
        // The sort makes row position the zero-based number that nPoint_0 to nPoint_3 refer to;
        // nSection counts JXW_BZB rows likewise.
        p.Open(dbOpenDynaset, L"select * from Elem_Point order by ID");
        for (; !p.IsEOF(); p.MoveNext()) {
            nx.push_back(p.GetFieldValue(L"pt0_x").ToDouble());
            ny.push_back(p.GetFieldValue(L"pt0_y").ToDouble());
        }
        zorDAORecordset s(&db);
        s.Open(dbOpenDynaset, L"select * from JXW_BZB order by ID");
        for (; !s.IsEOF(); s.MoveNext()) sections.push_back(s.GetFieldValue(L"TTB").ToDouble());
        zorDAORecordset d(&db);
        d.Open(dbOpenDynaset, L"select * from Elem_Data order by ID");
        for (; !d.IsEOF(); d.MoveNext()) {
            Plate pl;
            for (const wchar_t* c : {L"nPoint_0", L"nPoint_1", L"nPoint_2", L"nPoint_3"}) {
                const long long n = d.GetFieldValue(c).ToInt64();
                // An index outside the node list drops that corner, so a row with one negative
                // index yields a triangle.
                if (n < 0 || n >= static_cast<long long>(nx.size())) continue;
                pl.x.push_back(nx[static_cast<size_t>(n)]);
                pl.y.push_back(ny[static_cast<size_t>(n)]);
            }
            const long long sec = d.GetFieldValue(L"nSection").ToInt64();
            if (sec >= 0 && sec < static_cast<long long>(sections.size()))
                pl.thickness = sections[static_cast<size_t>(sec)];
            plates.push_back(pl);
        }
    }
    db.Close();
    return plates;
}

}  // namespace meshbench
