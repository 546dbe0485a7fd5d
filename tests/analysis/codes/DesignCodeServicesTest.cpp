// Design-code services used by the model: concrete strength, GB 50007 settlement coefficient,
// rigid-base spring stiffness matrix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "codes/MaterialStrength.h"
#include "codes/RigidStiffMatrix.h"
#include "codes/SettlementCoefficients.h"
#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "geometry/gePoint2d.h"
#include "members/pile/CPile.h"
#include "model/CBaseModel.h"

namespace {

struct PsiRow {
  double es, high, low;
};

// GB 50007-2011 Table 5.3.5 as kept in the repository's code tables.
std::vector<PsiRow> ReadPsiTable() {
  const char* root = std::getenv("VEZA_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/data/code-tables/gb50007_2011_table_5_3_5_psi_s.csv");
  std::vector<PsiRow> rows;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream s(line);
    PsiRow r{};
    if (s >> r.es >> r.high >> r.low) rows.push_back(r);
  }
  return rows;
}

TEST(SettlementCoefficient, TableRowsOfGB50007) {
  const std::vector<PsiRow> rows = ReadPsiTable();
  ASSERT_EQ(rows.size(), 5u);
  const double fak = 180.0;
  for (const PsiRow& r : rows) {
    EXPECT_NEAR(CalcuPsiS_GB50007(r.es, fak, fak), r.high, 1e-12) << r.es;
    EXPECT_NEAR(CalcuPsiS_GB50007(r.es, 1.3 * fak, fak), r.high, 1e-12) << r.es;
    EXPECT_NEAR(CalcuPsiS_GB50007(r.es, 0.75 * fak, fak), r.low, 1e-12) << r.es;
    EXPECT_NEAR(CalcuPsiS_GB50007(r.es, 0.5 * fak, fak), r.low, 1e-12) << r.es;
    // Halfway between 0.75·fak and fak: the mean of both rows.
    EXPECT_NEAR(CalcuPsiS_GB50007(r.es, 0.875 * fak, fak), (r.high + r.low) / 2, 1e-12) << r.es;
  }
  // Between rows, linear in Es; outside the table the end rows hold.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const double es = (rows[i].es + rows[i + 1].es) / 2;
    EXPECT_NEAR(CalcuPsiS_GB50007(es, fak, fak), (rows[i].high + rows[i + 1].high) / 2, 1e-12) << es;
    EXPECT_NEAR(CalcuPsiS_GB50007(es, 0.6 * fak, fak), (rows[i].low + rows[i + 1].low) / 2, 1e-12) << es;
  }
  EXPECT_NEAR(CalcuPsiS_GB50007(1.0, fak, fak), rows.front().high, 1e-12);
  EXPECT_NEAR(CalcuPsiS_GB50007(40.0, 0.5 * fak, fak), rows.back().low, 1e-12);
  // Es 5.5, p0 = 0.9·fak: rows 1.15 and 0.85, weight 0.6 on the upper row.
  EXPECT_NEAR(CalcuPsiS_GB50007(5.5, 0.9 * fak, fak), 0.6 * 1.15 + 0.4 * 0.85, 1e-12);
}

TEST(ConcreteStrength, DesignCompressiveStrengthOfGB50010) {
  struct Case {
    int grade;
    float fc;
  };
  for (const Case& c : {Case{15, 7.2f}, Case{30, 14.3f}, Case{35, 16.7f}, Case{50, 23.1f}, Case{80, 35.9f}})
    EXPECT_NEAR(GetConcreteFc(c.grade), c.fc, 1e-4f) << c.grade;
  EXPECT_EQ(GetConcreteFc(10), 0.0f);  // outside C15 to C80
}

TEST(RigidStiffMatrix, PilesPlatesAndBeamsAboutAPoint) {
  CBaseModel model;
  CBaseModel* saved = g_pCurModel;
  g_pCurModel = &model;
  auto* kdef = new CPileKDef;
  kdef->m_dKc = 3000.0;
  model.m_mapPileKDef.SetAt(5, kdef);

  // Springs about (1000, 1000) mm; offsets in m and k in kN/m:
  //   own 1000 at (2, 0), own 1000 at (−2, 0), definition 5 → 3000 at (0, 1), definition 7 absent → own 500
  //   at (0, −2), waterproof-slab pile with its number 5000 as the value at (1, 1), plate 20000 kN/m³ × 1 m²
  //   at (−1, 0), beam 10000 kN/m³ × 0.5 m × 2 m at (0, 0).
  auto pile = [](double x, double y, int def, double own, int direct = 0) {
    auto* p = new CPile;
    p->m_pt = gePoint2d(x + 1000, y + 1000);
    p->m_nKcDef = def;
    p->m_dKc = own;
    p->m_bDirectK = direct;
    return p;
  };
  std::vector<std::unique_ptr<CPile>> piles;
  piles.emplace_back(pile(2000, 0, -1, 1000));
  piles.emplace_back(pile(-2000, 0, -1, 1000));
  piles.emplace_back(pile(0, 1000, 5, 99));
  piles.emplace_back(pile(0, -2000, 7, 500));
  piles.emplace_back(pile(1000, 1000, 5000, 0, 1));
  CPilePtrList pileList;
  for (auto& p : piles) pileList.AddTail(p.get());
  CFeaPlate plate;
  plate.m_pt = gePoint2d(0, 1000);
  plate.m_dSoilK = 20000;
  plate.m_dArea = 1e6;
  CFeaPlatePtrList plateList;
  plateList.AddTail(&plate);
  CFeaBeam beam;
  beam.m_pt = gePoint2d(1000, 1000);
  beam.m_dSoilK = 10000;
  beam.m_dWidth = 500;
  beam.m_dLength = 2000;
  CFeaBeamPtrList beamList;
  beamList.AddTail(&beam);

  const gePoint2d ref(1000, 1000);
  double k[9];
  CalcuRigidStiffMatrix(model, &pileList, &plateList, &beamList, ref, k);
  // Σk = 40500, Σk·x = −15000, Σk·y = 7000, Σk·x² = 33000, Σk·x·y = 5000, Σk·y² = 10000.
  const double expect[9] = {33000, 5000, -15000, 5000, 10000, 7000, -15000, 7000, 40500};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(k[i], expect[i], 1e-9) << i;

  CalcuRigidStiffMatrix(model, &pileList, nullptr, nullptr, ref, k);
  EXPECT_NEAR(k[8], 10500, 1e-9);
  EXPECT_NEAR(k[2], 5000, 1e-9);  // 2000 − 2000 + 5000
  for (double& v : k) v = 7;
  CalcuRigidStiffMatrix(model, nullptr, nullptr, nullptr, ref, k);
  for (double v : k) EXPECT_EQ(v, 0.0);

  g_pCurModel = saved;
}

TEST(RigidStiffMatrix, OneSpringAtTheReferencePointAndASymmetricPair) {
  CBaseModel model;
  CBaseModel* saved = g_pCurModel;
  g_pCurModel = &model;
  CPile a, b;
  a.m_dKc = b.m_dKc = 2500;
  a.m_pt = gePoint2d(4000, 7000);
  b.m_pt = gePoint2d(-2000, 7000);  // 3 m either side of (1000, 7000)
  CPilePtrList one;
  one.AddTail(&a);
  double k[9];
  CalcuRigidStiffMatrix(model, &one, nullptr, nullptr, a.m_pt, k);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(k[i], 0.0) << i;
  EXPECT_EQ(k[8], 2500.0);
  CPilePtrList pair;
  pair.AddTail(&a);
  pair.AddTail(&b);
  CalcuRigidStiffMatrix(model, &pair, nullptr, nullptr, gePoint2d(1000, 7000), k);
  const double expect[9] = {2 * 2500 * 9.0, 0, 0, 0, 0, 0, 0, 0, 5000};
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(k[i], expect[i], 1e-9) << i;
  g_pCurModel = saved;
}

}  // namespace
