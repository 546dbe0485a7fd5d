/*
 * Builds a table of unit pile coordinates once, in the constructor, and turns one entry into real
 * piles by multiplying it with the spacing. Applying an entry copies a model pile from the cap,
 * empties the cap, adds the scaled piles while tracking their bounds, and then derives the outline
 * from those bounds or from the spacing. The cap pointer must be set beforehand; without it the
 * call does nothing.
 */
#include "precalc/PileCapLayoutTemplates.h"

#include "data/V_ClsData_Def_Dais.h"

#include <algorithm>
#include <cmath>
#include <limits>

PileCapLayoutTemplates::PileCapLayoutTemplates() {
  // These keep neighbouring piles one unit apart: (c, c) lies 1 from the centre, and (-s, 0) to
  // (s, 0.5) is sqrt(0.75 + 0.25) = 1. t and u are the distances from the centre of a unit
  // triangle to its corners and sides.
  const double c = std::sqrt(2.0) / 2, s = std::sqrt(3.0) / 4, t = 1 / std::sqrt(3.0), u = 1 / (2 * std::sqrt(3.0));
  const std::vector<std::vector<std::pair<double, double>>> units = {
      {{0, 0}},
      {{-0.5, 0}, {0.5, 0}},
      {{-1, 0}, {0, 0}, {1, 0}},
      {{-s, 0}, {s, 0.5}, {s, -0.5}},
      {{0, t}, {-0.5, -u}, {0.5, -u}},
      {{-0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}},
      {{-c, -c}, {-c, c}, {0, 0}, {c, -c}, {c, c}},
      {{-s, -0.5}, {-s, 0.5}, {s, -1}, {s, 0}, {s, 1}},
      {{-1, -0.5}, {-1, 0.5}, {0, -0.5}, {0, 0.5}, {1, -0.5}, {1, 0.5}},
      {{-0.5, -1}, {-0.5, 0}, {-0.5, 1}, {0.5, -1}, {0.5, 0}, {0.5, 1}},
      {{-(c + 0.5), 0}, {-0.5, -c}, {-0.5, c}, {0.5, -c}, {0.5, c}, {c + 0.5, 0}},
      {{-2 * c, 0}, {-c, -c}, {-c, c}, {0, 0}, {c, -c}, {c, c}, {2 * c, 0}},
      {{-c, -c}, {-c, c}, {0, 2 * c}, {0, 0}, {0, -2 * c}, {c, -c}, {c, c}},
      {{-2 * c, -c}, {-2 * c, c}, {-c, 0}, {0, -c}, {0, c}, {c, 0}, {2 * c, -c}, {2 * c, c}},
      {{-c, -2 * c}, {-c, 0}, {-c, 2 * c}, {0, -c}, {0, c}, {c, -2 * c}, {c, 0}, {c, 2 * c}},
      {{-1.5, -0.5}, {-1.5, 0.5}, {-0.5, -0.5}, {-0.5, 0.5}, {0.5, -0.5}, {0.5, 0.5}, {1.5, -0.5}, {1.5, 0.5}},
      {{-0.5, -1.5}, {-0.5, -0.5}, {-0.5, 0.5}, {-0.5, 1.5}, {0.5, -1.5}, {0.5, -0.5}, {0.5, 0.5}, {0.5, 1.5}},
  };
  for (int i = 0; i < kCount; ++i)
    for (const auto& p : units[static_cast<std::size_t>(i)])
      templates[static_cast<std::size_t>(i)].push_back({p.first, p.second, 0});
}

void PileCapLayoutTemplates::ApplyTemplate(int index, double a, double e) {
  if (cap == nullptr || index < 0 || index >= kCount) return;
  V_ClsData_App_Pile model;
  if (cap->GetPileCount() > 0) {
    // Copied by value before ClearPiles, because the pointer refers to a pile of the cap being
    // emptied. The number stays in pileDefNo, so a later call on an empty cap reuses it.
    model = *cap->GetFirstPile();
    pileDefNo = model.nDefNo;
  }
  for (auto& list : cap->outline) list.clear();
  cap->ClearPiles();
  // The bounds start inverted, so the first pile sets all four.
  double xmin = std::numeric_limits<double>::max(), ymin = xmin, xmax = -xmin, ymax = -xmin;
  for (const zorPoint3D& p : templates[static_cast<std::size_t>(index)]) {
    V_ClsData_App_Pile pile;
    pile.idDef = model.idDef;
    pile.nDefNo = pileDefNo;
    pile.x = p.x * a;
    pile.y = p.y * a;
    pile.z = 0;
    cap->AddPile(pile);
    xmin = std::min(xmin, pile.x), xmax = std::max(xmax, pile.x);
    ymin = std::min(ymin, pile.y), ymax = std::max(ymax, pile.y);
  }
  std::vector<zorPoint3D>& out = cap->outline[0];
  if (index == 4) {
    const double t = 1 / std::sqrt(3.0), u = 1 / (2 * std::sqrt(3.0));
    // Each of the six sides lies e from its nearest pile. With a = 1800 and e = 600 the pile at
    // (900, -520) gets the corners (1246, -1120) and (1593, -520), which cut the triangle's tip
    // off.
    out = {{-(a / 2 + e * t), -(a * u + e), 0}, {a / 2 + e * t, -(a * u + e), 0}, {a / 2 + 2 * e * t, -a * u, 0},
           {e * t, a * t + e, 0},           {-e * t, a * t + e, 0},          {-(a / 2 + 2 * e * t), -a * u, 0}};
    cap->ns = -6;
  } else {
    out = {{xmin - e, ymin - e, 0}, {xmax + e, ymin - e, 0}, {xmax + e, ymax + e, 0}, {xmin - e, ymax + e, 0}};
    cap->ns = 2;
  }
}
