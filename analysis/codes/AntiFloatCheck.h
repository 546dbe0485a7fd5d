#pragma once
// Overall anti-floating check of a foundation region under each edition's own form:
//  GB 50007-2011 5.4.3: (Gk + PFk)/Nw,k >= 1.05;
//  EN 1997-1 2.4.7.4 UPL, Table A.15 (γG,dst 1.0, γG,stb 0.9), Table A.16 (γs;t 1.4 on the tensile
//  resistance of piles and anchors): Gdst;d = γG,dst·Nw,k <= Gstb;d + Rd = γG,stb·Gk + PFk/γs;t;
//  ACI edition (EM 1110-2-2100 3.8): (Ws + Wc + S + PFk)/(U − WG) >= Fs = 1.3.

constexpr double kUplGammaDst = 1.0, kUplGammaStb = 0.9, kUplGammaTension = 1.4;

struct AntiFloatVerdict {
  double dst = 0.0;     ///< destabilising action (kN): Nw,k, or Gdst;d under EN 1997-1
  double stb = 0.0;     ///< resisting action (kN): Gk + PFk, or Gstb;d + Rd
  double ratio = -1.0;  ///< stb/dst; -1 when dst is 1 kN or less
  double factor = 1.05; ///< the least ratio that passes
  bool ok = true;       ///< satisfied, or dst below 1 kN
};

/// The verdict under edition 0 (GB), 1 (EN) or 2 (ACI); pfk < 0: no piles counted.
AntiFloatVerdict AntiFloatVerdictOf(int edition, double gk, double nwk, double pfk);
