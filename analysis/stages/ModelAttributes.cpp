// Member attributes of a read model: self weights, plate loads, buoyancy and civil-defence values,
// and the derived lists (beam sections with slab flanges, 3-D node columns, wall spans).
#include <algorithm>
#include <atomic>
#include <deque>
#include <vector>

#include "fea/CFeaBeam.h"
#include "fea/CFeaPlate.h"
#include "fea/CFeaPoint.h"
#include "fea/CFeaPoint3D.h"
#include "model/CCalPara.h"
#include "members/dais/CDais.h"
#include "members/diliang/CDiliang.h"
#include "members/duji/CDuji.h"
#include "members/laliang/CLaliang.h"
#include "members/pile/CPile.h"
#include "members/raft/CRaft.h"
#include "members/tiaoji/CTiaoji.h"
#include "model/CBaseModel.h"
#include "model/CMaterial.h"
#include "model/CRfGradeDef.h"
#include "model/CWall.h"
#include "model/CWallSpan.h"
#include "model/CZivNode.h"
#include "winapi/Threads.h"

namespace {

// Fills in what a freshly read model does not yet carry on its members and mesh plates, then
// derives the lists built from them. Plates are tied to members by an owner code: below 10000 a
// raft index, from 10000 a cap, from 20000 a footing. Loads are first set per plate from its
// thickness and afterwards scaled to the real shape of caps and footings, so the setting step has
// to come before the scaling one. The list builders drop their old list first and can be run
// again.
template <class M>
double SoilWeightOf(const CBaseModel& m, const M& member) {
  return m.SoilCoverWeight(member.m_nSoilGDef, member.m_dSoilG);
}

// fn(plate) for every plate, side by side in pieces: fn reads the model and writes its plate only.
template <class Fn>
void ForPlates(CBaseModel& m, Fn fn) {
  // The piece count rounds up: 10000 plates make 3 pieces, the last holding plates 8192 to 9999,
  // and an empty model makes none.
  constexpr int kPiece = 4096;
  const int n = static_cast<int>(m.m_aFeaPlate.GetSize());
  RunParallel((n + kPiece - 1) / kPiece, 1, [&](int c) {
    for (int i = c * kPiece, end = std::min(n, i + kPiece); i < end; ++i)
      if (CFeaPlate* p = m.m_aFeaPlate[i]) fn(*p);
  });
}

// A raft marked -1 is a main raft and is handled by the first two load passes below; one marked -2
// is neither main nor sub-region and gives no surface load in any pass.
bool IsSubRegion(const CRaft& r) { return r.nMainRaftId != -1 && r.nMainRaftId != -2; }

// Scales the self weight of a member's plates to its volume (m³) when every plate is the member's own
// (owner codes lo to hi): the plates carry the member's full depth over its base, a tapered or stepped
// member weighs its own shape.
void WeighPlatesByShape(CBaseModel& m, const CIntArray& plates, int lo, int hi, double volume) {
  // The sum is finished before any plate is changed, so one foreign, null or out-of-range plate
  // leaves the whole member unscaled. Four plates of 1 m² and 2000 mm give a prism of 8 m³; a
  // shape of 6 m³ scales each weight by 0.75.
  double prism = 0.0;  // m³
  for (INT_PTR k = 0; k < plates.GetSize(); ++k) {
    const CFeaPlate* p = plates[k] >= 0 && plates[k] < m.m_aFeaPlate.GetSize() ? m.m_aFeaPlate[plates[k]] : nullptr;
    if (p == nullptr || p->m_nOwner < lo || p->m_nOwner >= hi) return;
    prism += p->m_dArea * 1e-6 * p->m_dThick * 0.001;
  }
  // Without plate volume there is nothing to divide by, and a shape volume of zero would wipe out
  // the weight; both cases keep the weight from the thickness.
  if (prism < 1e-9 || volume <= 0.0) return;
  // Needs no checks of its own: the loop above has returned already if any index or plate was
  // unusable.
  for (INT_PTR k = 0; k < plates.GetSize(); ++k) m.m_aFeaPlate[plates[k]]->m_dSelfWeight *= volume / prism;
}

// Footings (not beam footings: their beams are elements of their own) and caps in the model.
void WeighFootingPlatesByShape(CBaseModel& m) {
  // Definition volumes are in mm³, hence the factor 1e-9 to reach the m³ that the scaling works
  // in.
  for (const CDuji* f : m.m_aDuji) {
    const CDujiDef* d = f != nullptr && f->m_nDef >= 0 && f->m_nDef < m.m_aDujiDef.GetSize() ? m.m_aDujiDef[f->m_nDef] : nullptr;
    if (d != nullptr && !d->IsBeamKind()) WeighPlatesByShape(m, f->m_aPlate, 20000, 30000, d->GetVolumn() * 1e-9);
  }
}

// Scales the buoyancy of a member's plates at a level (m) to the water its own shape displaces there,
// volumeBelow(head, m) in m³, when every plate is the member's own: the volume its weight takes.
template <class VolumeBelow>
void FloatPlatesByShape(CBaseModel& m, const CIntArray& plates, int lo, int hi, double base, double depth,
                        VolumeBelow volumeBelow) {
  const CCalPara* para = m.m_pCalPara;
  if (para == nullptr) return;
  // Runs once per water level with a pointer to the load member concerned, so low and high water
  // get separate factors. A return inside leaves only that level unscaled.
  const auto scale = [&](double level, double CFeaPlate::*load) {
    if (!(level > base)) return;
    double total = 0.0;  // kN
    for (INT_PTR k = 0; k < plates.GetSize(); ++k) {
      const CFeaPlate* p = plates[k] >= 0 && plates[k] < m.m_aFeaPlate.GetSize() ? m.m_aFeaPlate[plates[k]] : nullptr;
      if (p == nullptr || p->m_nOwner < lo || p->m_nOwner >= hi) return;
      total += p->*load * p->m_dArea * 1e-6;
    }
    // Water above the top of the member displaces nothing more, so the head is capped at its
    // depth. With 10 kN/m³ and 6 m³ below the level the target is 60 kN; plates that add up to 80
    // kN are scaled by 0.75.
    const double target = para->dWaterVolumeWeight * volumeBelow(std::min(level - base, depth));
    if (total < 1e-9 || target <= 0.0) return;
    for (INT_PTR k = 0; k < plates.GetSize(); ++k) m.m_aFeaPlate[plates[k]]->*load *= target / total;
  };
  scale(para->HEADW1, &CFeaPlate::m_dLowWater);
  scale(para->HEADWK, &CFeaPlate::m_dHighWater);
}

void FloatMemberPlatesByShape(CBaseModel& m) {
  for (const CDuji* f : m.m_aDuji) {
    const CDujiDef* d = f != nullptr && f->m_nDef >= 0 && f->m_nDef < m.m_aDujiDef.GetSize() ? m.m_aDujiDef[f->m_nDef] : nullptr;
    // Beam footings and members that have entries in m_aFsbPlate keep the buoyancy set per plate.
    if (d == nullptr || d->IsBeamKind() || f->m_aFsbPlate.GetSize() > 0) continue;
    // Base level and depth go in as metres, while the definition measures in mm: the head is
    // multiplied by 1000 on the way in and the volume by 1e-9 on the way out.
    FloatPlatesByShape(m, f->m_aPlate, 20000, 30000, f->m_dBotElev, d->GetTotH() * 0.001,
                       [d](double head) { return d->GetVolumnBelow(head * 1000.0) * 1e-9; });
  }
  for (const CDais* c : m.m_aDais) {
    if (c == nullptr || c->m_pDef == nullptr || c->m_aFsbPlate.GetSize() > 0) continue;
    const CDaisDef* d = c->m_pDef;
    FloatPlatesByShape(m, c->m_aPlate, 10000, 20000, c->m_dBotElevat, (d->m_nHeight1 + d->m_nHeight2) * 0.001,
                       [d](double head) { return d->GetVolumeBelow(head * 1000.0) * 1e-9; });
  }
}

void WeighCapPlatesByShape(CBaseModel& m) {
  for (const CDais* c : m.m_aDais)
    if (c != nullptr && c->m_pDef != nullptr) WeighPlatesByShape(m, c->m_aPlate, 10000, 20000, c->m_pDef->CalcuVolumn() * 1e-9);
}

}  // namespace

// The numbered steps depend on their order. Self weights and buoyancy are set per plate and then
// multiplied by a shape factor, and the soil cover of step 6 overwrites that of step 3 on the
// plates it lists.
void CBaseModel::ApplyMaterialsAndPlateLoads() {
  // 1. Self weights by material kind; a later material of a kind wins.
  for (int k = 0; k < m_aMaterial.GetSize(); ++k) {
    const CMaterial* mat = m_aMaterial[k];
    if (mat == nullptr) continue;
    const double g = mat->Weight;
    // Weight per area from the plate thickness: 500 mm at 25 kN/m³ gives 12.5 kN/m². The upper
    // bound is exclusive, so neighbouring owner ranges do not overlap.
    auto plates = [&](int lo, int hi) {
      ForPlates(*this, [&](CFeaPlate& p) {
        if (p.m_nOwner >= lo && p.m_nOwner < hi) p.m_dSelfWeight = p.m_dThick * 0.001 * g;
      });
    };
    switch (mat->m_nKind) {
      case 0:
        for (int i = 0; i < m_aRaft.GetSize(); ++i)
          if (CRaft* r = m_aRaft[i]) r->dSelfWeight = r->thick * 0.001 * g;
        ForPlates(*this, [&](CFeaPlate& p) {
          // There is no lower bound here, so plates with a negative owner also take the raft
          // material's weight.
          if (p.m_nOwner < 10000) p.m_dSelfWeight = p.m_dThick * 0.001 * g;
        });
        break;
      case 1:
        for (int i = 0; i < m_aDais.GetSize(); ++i)
          if (CDais* c = m_aDais[i]) c->m_dSelfWeight = c->m_pDef != nullptr ? c->m_pDef->CalcuVolumn() * 1e-9 * g : 0.0;
        plates(10000, 20000);
        // Has to follow the line above, which sets the weights afresh from the thickness. A second
        // material of this kind therefore does not multiply the shape factor in twice.
        WeighCapPlatesByShape(*this);
        break;
      case 2:
        for (int i = 0; i < m_aDiliang.GetSize(); ++i)
          if (CDiliang* b = m_aDiliang[i]) {
            const CDiliangDef* d = b->m_nDef >= 0 && b->m_nDef < m_aDiliangDef.GetSize() ? m_aDiliangDef[b->m_nDef] : nullptr;
            // A section area in mm² times 1e-6 and the unit weight gives a weight per metre of
            // beam, not a total as for caps and footings. A beam without a valid definition weighs
            // 0.
            b->m_dSelfWeight = d != nullptr ? d->m_dArea * 1e-6 * g : 0.0;
          }
        break;
      case 3:
        for (int i = 0; i < m_aLaliang.GetSize(); ++i)
          if (CLaliang* b = m_aLaliang[i]) {
            const CLaliangDef* d = b->m_nDefIndex >= 0 && b->m_nDefIndex < m_aLaliangDef.GetSize() ? m_aLaliangDef[b->m_nDefIndex] : nullptr;
            b->m_dSelfWeight = d != nullptr ? d->B * static_cast<double>(d->h) * 1e-6 * g : 0.0;
          }
        break;
      case 4:
        for (int i = 0; i < m_aTiaoji.GetSize(); ++i)
          if (CTiaoji* b = m_aTiaoji[i]) {
            const CTiaojiDef* d = b->m_nDef >= 0 && b->m_nDef < m_aTiaojiDef.GetSize() ? m_aTiaojiDef[b->m_nDef] : nullptr;
            b->m_dSelfWeight = d != nullptr ? d->m_dArea * 1e-6 * g : 0.0;
          }
        break;
      case 5:
        for (int i = 0; i < m_aDuji.GetSize(); ++i)
          if (CDuji* f = m_aDuji[i]) {
            const CDujiDef* d = f->m_nDef >= 0 && f->m_nDef < m_aDujiDef.GetSize() ? m_aDujiDef[f->m_nDef] : nullptr;
            f->m_dSelfWeight = d != nullptr ? d->GetVolumn() * 1e-9 * g : 0.0;
          }
        plates(20000, 30000);
        // Scales only after the weights have been reset from the thickness, as for the caps.
        WeighFootingPlatesByShape(*this);
        break;
      default:
        break;
    }
  }

  // 2. Surface loads of the rafts; later passes overwrite earlier ones. A raft's loads depend on no
  // plate: taken once, when a plate takes them (taking them may report the raft).
  auto give = [this](const CRaft& r, auto takes) {
    // Atomic because several pieces may set it at the same time. Relaxed order is enough: the flag
    // only ever goes from false to true, and no other data is passed through it.
    std::atomic<bool> any{false};
    ForPlates(*this, [&](CFeaPlate& p) {
      if (takes(p)) any.store(true, std::memory_order_relaxed);
    });
    if (!any) return;
    const double dead = r.GetDeadLoad(*this), live = r.GetLiveLoad(*this);
    ForPlates(*this, [&](CFeaPlate& p) {
      if (!takes(p)) return;
      p.m_dDead = dead;
      p.m_dLive = live;
    });
  };
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    if (r == nullptr || r->nMainRaftId != -1) continue;
    // Plates whose m_nEmbed lies from 0 to 9999 are left out here; the next two passes match them
    // by that index.
    give(*r, [r](const CFeaPlate& p) { return p.m_nOwner == r->m_nIndex && (p.m_nEmbed == -1 || p.m_nEmbed > 9999); });
  }
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    if (r == nullptr || r->nMainRaftId != -1) continue;
    give(*r, [r](const CFeaPlate& p) { return p.m_nEmbed == r->m_nIndex; });
  }
  for (int i = 0; i < m_aRaft.GetSize(); ++i) {
    const CRaft* r = m_aRaft[i];
    // A sub-region gives its loads only when its thickness reaches 0.1 or its nCeng is 2 or 3; it
    // comes after the main rafts so that its loads win.
    if (r == nullptr || !IsSubRegion(*r) || !(r->thick >= 0.1 || r->nCeng == 2 || r->nCeng == 3)) continue;
    give(*r, [r](const CFeaPlate& p) { return p.m_nEmbed == r->m_nIndex; });
  }

  const CCalPara defaults;
  const CCalPara& para = m_pCalPara != nullptr ? *m_pCalPara : defaults;
  // 3. Soil cover with the newer mesh.
  if (para.nGrid_Mark_New == 1) {
    ForPlates(*this, [&](CFeaPlate& p) {
      if (p.m_nOwner >= 0 && p.m_nOwner < 10000 && p.m_nOwner < m_aRaft.GetSize() && m_aRaft[p.m_nOwner] != nullptr)
        p.m_dSoilCover = m_aRaft[p.m_nOwner]->padd;
    });
    for (int i = 0; i < m_aDuji.GetSize(); ++i) {
      const CDuji* f = m_aDuji[i];
      // Only footings analysed in the finite-element model and assigned to a region count here;
      // step 6 asks for the first condition alone.
      if (f == nullptr || f->IsFea(*this) == 0 || f->m_nRegion < 0) continue;
      // Worked out once per member, before the plates are run through side by side.
      const double w = SoilWeightOf(*this, *f);
      ForPlates(*this, [&](CFeaPlate& p) {
        if (p.m_nOwner == 20000 + i) p.m_dSoilCover = w;
      });
    }
    for (int i = 0; i < m_aDais.GetSize(); ++i) {
      const CDais* c = m_aDais[i];
      if (c == nullptr || c->m_bFea == 0 || c->m_nZivPoly >= 0) continue;
      const double w = SoilWeightOf(*this, *c);
      ForPlates(*this, [&](CFeaPlate& p) {
        if (p.m_nOwner == 10000 + i) p.m_dSoilCover = w;
      });
    }
  }

  // 4. Buoyancy at the two water levels; under caps and footings at most the plate's thickness of water.
  ForPlates(*this, [&](CFeaPlate& p) {
    const bool base = p.m_nOwner >= 10000 && p.m_nOwner < 30000;
    // A level at or below the plate's underside leaves the load as it was. With the underside at
    // -2 m, water at 1 m and 10 kN/m³, a raft plate gets 30 kN/m², a cap plate 800 mm thick only
    // 8.
    auto lift = [&](double level, double& out) {
      if (!(level > p.m_dBotElev)) return;
      double h = level - p.m_dBotElev;
      if (base) h = std::min(h, p.m_dThick * 0.001);
      out = h * para.dWaterVolumeWeight;
    };
    lift(para.HEADW1, p.m_dLowWater);
    lift(para.HEADWK, p.m_dHighWater);
  });
  // A stepped or sloped cap or footing meshed into plates floats on the volume its weight takes.
  FloatMemberPlatesByShape(*this);

  // 5. Civil defence.
  ForPlates(*this, [&](CFeaPlate& p) {
    if (p.m_nOwner >= 0 && p.m_nOwner < m_aRaft.GetSize() && m_aRaft[p.m_nOwner] != nullptr) {
      p.m_dRfLoad = m_aRaft[p.m_nOwner]->RfLoad;
      p.m_nRfGrade = m_aRaft[p.m_nOwner]->RfGrade;
    } else {
      // Plates that match no raft, such as those of caps and footings, take the values of the
      // parameter block instead.
      p.m_dRfLoad = para.iRFHZRaft;
      p.m_nRfGrade = para.rfdj;
    }
  });

  // 6. Plates of caps and footings analysed in the finite-element model carry their soil weight.
  auto cover = [this](const CIntArray& plates, double w) {
    for (int k = 0; k < plates.GetSize(); ++k)
      if (CFeaPlate* p = m_aFeaPlate[plates[k]]) p->m_dSoilCover = w;
  };
  for (int i = 0; i < m_aDais.GetSize(); ++i)
    if (const CDais* c = m_aDais[i]; c != nullptr && c->m_bFea != 0) cover(c->m_aPlate, SoilWeightOf(*this, *c));
  for (int i = 0; i < m_aDuji.GetSize(); ++i)
    if (const CDuji* f = m_aDuji[i]; f != nullptr && f->IsFea(*this) != 0) cover(f->m_aPlate, SoilWeightOf(*this, *f));
}

// Sets up grades 0 to 7 anew. The map owns its entries: an old one is deleted before its key gets
// the new pointer, so pointers to these entries taken earlier are no longer valid. Other keys stay
// untouched.
void CBaseModel::InitRfGradeDefs() {
  for (int k = 0; k < 8; ++k) {
    CRfGradeDef* old = nullptr;
    if (m_mapRfGradeDef.Lookup(k, old)) delete old;
    CRfGradeDef* d = new CRfGradeDef();
    d->m_nID = k;
    d->m_nGrade = k;
    d->m_nColor = RfGradeDefaultColor(k);
    m_mapRfGradeDef.SetAt(k, d);
  }
}

// One more than the highest key, without filling gaps: keys 1, 2 and 5 give 6. An empty map gives
// 1.
int CBaseModel::GetNextSlabGroupNumber() const {
  int top = 0;
  POSITION pos = m_mapSlabGroup.GetStartPosition();
  while (pos != nullptr) {
    int key = 0;
    CSlabGroup* g = nullptr;
    m_mapSlabGroup.GetNextAssoc(pos, key, g);
    top = std::max(top, key);
  }
  return top + 1;
}

// Gives each beam with a valid definition a section that includes the slab flange where one
// applies, and lets beams of equal section share one entry. The list owns the entries; the beams
// only point to them.
void CBaseModel::BuildBeamSectionDefs() {
  m_aDiliangSectDef.DeepRemoveAll();
  for (int i = 0; i < m_aDiliang.GetSize(); ++i) {
    CDiliang* b = m_aDiliang[i];
    if (b == nullptr || b->m_nDef < 0 || b->m_nDef >= m_aDiliangDef.GetSize() || m_aDiliangDef[b->m_nDef] == nullptr)
      continue;
    const CDiliangDef& src = *m_aDiliangDef[b->m_nDef];
    // The flange goes into a copy, because the definition may serve several beams that lie in
    // different slabs.
    CDiliangDef* copy = new CDiliangDef();
    copy->m_nEc = src.m_nEc;
    copy->m_nB = src.m_nB;
    copy->m_nH = src.m_nH;
    copy->m_nBf = src.m_nBf;
    copy->m_nHf1 = src.m_nHf1;
    copy->m_nHf2 = src.m_nHf2;
    copy->m_nHaunch = src.m_nHaunch;
    copy->m_nFlags = src.m_nFlags;
    double width = 0.0, thick = 0.0;
    int flag = 0;
    // Only a section whose flange is no wider than its web asks the raft for one: width 600 with
    // flange 600 does, while flange 1200 keeps its own. The 0.001 absorbs rounding.
    if (src.m_nB + 0.001 > src.m_nBf && b->GetRaftFlange(*this, width, thick, flag) != 0) {
      // The casts cut off fractions, so a width of 1250.7 becomes 1250. Sections are compared
      // after this, and beams that differ only by a fraction of a unit can share an entry.
      copy->m_nBf = static_cast<int>(width);
      copy->m_nHf1 = copy->m_nHf2 = static_cast<int>(thick);
      copy->m_nFlags = static_cast<unsigned short>(flag != 0 ? (copy->m_nFlags | 1u) : (copy->m_nFlags & ~1u));
    }
    CDiliangDef* same = nullptr;
    for (int k = 0; k < m_aDiliangSectDef.GetSize() && same == nullptr; ++k)
      if (m_aDiliangSectDef[k]->IsSameSection(*copy)) same = m_aDiliangSectDef[k];
    if (same != nullptr) {
      delete copy;
      b->m_pSectDef = same;
    } else {
      m_aDiliangSectDef.Add(copy);
      b->m_pSectDef = copy;
    }
  }
  // Numbers and section properties are set once the list is complete, so they are worked out once
  // per distinct section, and m_nId equals the position in the list.
  for (int k = 0; k < m_aDiliangSectDef.GetSize(); ++k) {
    CDiliangDef* d = m_aDiliangSectDef[k];
    d->m_nId = k;
    d->SetSectPara(d->m_nB, d->m_nH, d->m_nBf, d->m_nHf1, d->m_nHf2, d->m_nEc);
  }
  for (int i = 0; i < m_aFeaBeam.GetSize(); ++i) {
    const CFeaBeam* e = m_aFeaBeam[i];
    if (e == nullptr) continue;
    // Marks every node of a beam element with bit 0x20, leaving the node's other flag bits as they
    // are.
    for (int k = 0; k < e->m_aNode.GetSize(); ++k) m_aFeaPoint[e->m_aNode[k]]->m_nFlags |= 0x20;
  }
}

void CBaseModel::BuildPoint3DGroups() {
  m_aFeaPoint3DGroup.DeepRemoveAll();
  const int n = static_cast<int>(m_aFeaPoint.GetSize());
  // One group per node, made side by side in their places.
  m_aFeaPoint3DGroup.SetSize(n);
  for (int i = 0; i < n; ++i) m_aFeaPoint3DGroup[i] = nullptr;
  RunParallel(n, 2048, [&](int i) {
    // A null node gets a group too, so that group i always belongs to node i and the links below
    // can be used as indexes directly.
    CFeaPoint3DGroup* g = new CFeaPoint3DGroup();
    g->m_nPoint = i;
    if (CFeaPoint* p = m_aFeaPoint[i]) {
      p->m_nIndex = i;
      g->m_nPointId = p->m_nIndex;
    }
    m_aFeaPoint3DGroup[i] = g;
  });
  // Stays serial because several 3-D points can append to the same column. Points without a valid
  // link join no group.
  for (int k = 0; k < m_aFeaPoint3D.GetSize(); ++k) {
    const CFeaPoint3D* q = m_aFeaPoint3D[k];
    if (q == nullptr || q->m_nLink < 0 || q->m_nLink >= n) continue;
    m_aFeaPoint3DGroup[q->m_nLink]->m_aPoint3D.push_back(k);
  }
  for (int i = 0; i < n; ++i) {
    std::vector<int>& col = m_aFeaPoint3DGroup[i]->m_aPoint3D;
    // Orders each column from bottom to top; points at equal height keep their order in the
    // model's list.
    std::stable_sort(col.begin(), col.end(),
                     [this](int a, int b) { return m_aFeaPoint3D[a]->m_pos.z < m_aFeaPoint3D[b]->m_pos.z; });
  }
}

// Returns the first other wall at the node that lies on the same line, or null. Mode 3 stops at a
// column, modes 2 and 3 stop where more than two walls meet, and other modes ask only for the
// common line.
CShearWall* FindNextWallAtNode(const CBaseModel& model, const CShearWall* wall, const CZivNode* node, int mode) {
  if (wall == nullptr || node == nullptr) return nullptr;
  const CElemOnNode* on = node->GetElemOnNode();
  if (on == nullptr) return nullptr;
  if (mode == 3 && on->m_nColumn >= 0) return nullptr;
  if ((mode == 2 || mode == 3) && on->m_aWall.GetSize() > 2) return nullptr;
  for (int k = 0; k < on->m_aWall.GetSize(); ++k) {
    CShearWall* other = model.m_aShearWall[on->m_aWall[k]];
    if (other != nullptr && other != wall && wall->IsOnSameLine(*other) != 0) return other;
  }
  return nullptr;
}

// Joins walls that continue each other in a straight line into spans. Each non-null wall ends up
// in exactly one span, and a wall without a neighbour forms a span by itself.
void CBaseModel::BuildWallSpans() {
  m_aWallSpan.DeepRemoveAll();
  const int n = static_cast<int>(m_aShearWall.GetSize());
  std::vector<char> visited(static_cast<size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    CShearWall* first = m_aShearWall[i];
    if (first == nullptr || visited[static_cast<size_t>(i)] != 0) continue;
    visited[static_cast<size_t>(i)] = 1;
    // A deque, because the span grows at both ends of the first wall.
    std::deque<int> span{i};
    // Walks from a node of the first wall: each continuing wall is taken at its far node.
    auto walk = [&](int node, bool front) {
      const CShearWall* current = first;
      while (node >= 0) {
        CShearWall* next = FindNextWallAtNode(*this, current, m_aZivNode[node], 3);
        // The visited mark also ends a walk that comes back to its own span. It is looked up by
        // m_nIndex, which therefore has to be the wall's position in m_aShearWall.
        if (next == nullptr || visited[static_cast<size_t>(next->m_nIndex)] != 0) return;
        visited[static_cast<size_t>(next->m_nIndex)] = 1;
        if (front) span.push_front(next->m_nIndex);
        else span.push_back(next->m_nIndex);
        // Moves on to the end that does not touch the current wall: from wall 4-5, a next wall 5-6
        // leads to node 6, and so does one stored as 6-5.
        node = next->nbg == current->nbg || next->nbg == current->ned ? next->ned : next->nbg;
        current = next;
      }
    };
    // Walking the begin node to the front and the end node to the back keeps the walls in order
    // along the line. If wall 0 runs 2-3, wall 1 runs 1-2 and wall 2 runs 3-4, the span reads 1,
    // 0, 2.
    walk(first->nbg, true);
    walk(first->ned, false);
    CWallSpan* s = new CWallSpan();
    s->m_nIndex = static_cast<int>(m_aWallSpan.GetSize());
    s->m_aWall.assign(span.begin(), span.end());
    m_aWallSpan.Add(s);
  }
}
