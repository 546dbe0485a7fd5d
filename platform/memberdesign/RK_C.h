#pragma once
// Member-design library: material strengths and section design under GB 50010-2010, EN 1992-1-1 and
// ACI 318M-14. Each design argument is the address of a 4-byte value (int32 where marked i, else float32);
// positions not named are not read or written; a null address reads as 0. Outputs are float32. Stirrup
// areas are areas within one stirrup spacing s.

extern "C" {

/// Concrete strengths of a strength class (30 for C30): out1 fc, out2 ft (design, N/mm²),
/// out3 fck, out4 ftk (characteristic, N/mm²), out5 Ec (N/mm²). GB 50010-2010 Tables 4.1.3-4.1.5,
/// linear between classes. A class outside C15…C80 gives zeros.
void concrete_strength(const float* grade, float* out1, float* out2, float* out3, float* out4, float* out5);

/// Rebar strengths of a library grade code: out1 design tensile fy, out2 design compressive fy',
/// out3 Es (all N/mm²). Unknown codes give zeros.
void steel_strength(const int* code, float* out1, float* out2, float* out3);

/// GB 50010-2010 bending design of a rectangular or flanged section (51 arguments).
/// In: 1 b, 2 h (mm); 3-4 top and 5-6 bottom flange width and thickness (0 = none); 7 a, 8 a' (mm, face to the
/// centroid of the tension / compression bars); 9 l0 (mm); 10 concrete grade (30 = C30); 11 fy, 12 fy' (N/mm²);
/// 21i seismic grade (5 = non-seismic, 0-4 grades); 22i load kind (0 non-seismic, 1 seismic, 2 civil defence);
/// 23i 4 for a slab, else a beam; 25 M (kN·m, positive = bottom in tension); 26i deep-member flag.
/// Out: 32 h0; 39 tension area of the ordinary design, 40 of the governing design (deep member, seismic depth
/// limit); 41, 42 their compression areas, 46 seismic compression-to-tension minimum; 43 ratio of the calculated
/// area; 45 calculated area raised to the minimum, 47 its ratio (on b·h plus any tension flange); 49 z/h0.
void beam_bending(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*);

/// GB 50010-2010 design of a rectangular section under bending and axial tension (44 arguments).
/// In: 1 b, 2 h, 3 a, 4 a', 5 length (mm); 6 concrete grade; 7 fy, 8 fy'; 16i seismic grade; 17i load kind;
/// 19 M (kN·m); 20 N (kN, tension positive). Out: 25 h0; 32, 33 tension areas; 34, 35, 39 compression-side
/// areas; 36 ratio of the calculated area; 38 area raised to the minimum, 40 its ratio; 42 z/h0.
void beam_bending_tension(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*);

/// GB 50010-2010 shear and torsion design of a rectangular section (52 arguments).
/// In: 3 b, 4 h, 9 a (mm); 10 shear-span ratio λ (λ + 1000 marks a deep flexural member); 11 l0 (mm); 12 concrete
/// grade; 13 fyv, 14 fy; 15 stirrup spacing s (mm); 16i seismic grade; 17i load kind; 20 V (kN); 22 T (kN·m);
/// 23 axial force (kN, compression positive). Out: 30 γRE; 33 99999 when the section is too small, else 0;
/// 36 limit stress, 49 shear stress (N/mm²; Vmax = 36·b·h0/1000/30 kN); 39 calculated stirrup area and 38
/// minimum stirrup area within one spacing s (all legs, mm²); 40 single-leg torsion stirrup within s; 42
/// calculated and 41 minimum torsion longitudinal area (mm²); 47 factor on the concrete shear term.
void gj_shear_torsion(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);

/// ACI 318M-14 bending design (28 arguments). In: 5 b, 6 h; 7-8 top and 9-10 bottom flange width and thickness;
/// 11 a, 12 a' (mm); 13 fc', 14 fy (N/mm²); 15 Mu (kN·m, signed). Out: 17 d; 20 ratio of 23 and 21 ratio of 25
/// (on b·d); 22 φ; 23 calculated As; 24 compression As; 25 As raised to the minimum (mm²).
void ACI14_beam_moment(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*);

/// ACI 318M-14 shear and torsion design (30 arguments). In: 4 b, 5 h, 6 a, 7 s (mm); 8 fc', 9 fyt, 10 fy;
/// 11 Vu (kN); 12 Tu (kN·m); 13 Nu (kN, compression positive); 14i seismic flag. Out: 22 calculated and 18
/// minimum stirrup area within s (mm²); 23 calculated and 20 minimum torsion longitudinal area; 19 single-leg
/// torsion stirrup within s; 26 shear stress, 27 limit stress (N/mm²; Vmax = 27·b·d/1000 kN); 28 −1 over the limit.
void ACI14_shear_torsion(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*);

/// EN 1992-1-1 bending design (29 arguments). In: 4 b, 5 h; 6-7 top and 8-9 bottom flange width and thickness;
/// 10 a, 11 a' (mm); 12 fck, 13 fyk; 14 M (kN·m, signed); 16 αcc; 28 calculation-book record or null.
/// Out: 18 d; 21 ratio of 24 and 22 ratio of 26 (on b·d); 23 z/d; 24 calculated As; 25 compression As;
/// 26 As raised to the minimum (mm²).
void ec2_beam_moment(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*);

/// EN 1992-1-1 design under bending and axial tension (25 arguments). In: 4 b, 5 h, 6 a, 7 a' (mm); 8 fck, 9 fyk;
/// 10 M (kN·m); 12 N (kN, tension positive); 13 αcc. Out: 18 ratio of 21, 19 ratio of 23, 20 z/d, 21 calculated
/// As, 22 compression As, 23 As raised to the minimum, 25 far-face tension area (mm²).
void ec2_beam_tension_moment(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);

/// EN 1992-1-1 shear and torsion design (32 arguments). In: 4 b, 5 h, 6 a, 7 s (mm); 8 fck, 9 fywk, 10 fyk;
/// 11 V (kN); 12 T (kN·m); 13 N (kN, compression positive); 15 θ (degrees); 18 αcc; 31 calculation-book record or
/// null. Out: 25 calculated and 21 minimum stirrup area within s (mm²); 26, 23 torsion longitudinal area;
/// 22 single-leg torsion stirrup within s; 29 V/VRd,max + T/TRd,max.
void ec2_shear_torsion(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*);

/// GB 50010-2010 punching reinforcement of a slab at a column (25 arguments). In: 1i position (1 inner, 2 edge,
/// 3 corner); 2 bc, 3 hc, 4 um, 5 length, 6 h, 7 h − h0 (mm); 8 stirrup spacing; 9i load kind; 10i seismic grade;
/// 11 Fl,eq (kN); 12 concrete grade; 13 fyv. Out: 15 limit force (kN); 16 stirrup area of 6.5.3, 17 of 11.9.4
/// (seismic only) (mm²); 18 concrete part (kN); 19 η; 20 h0; 21 99999 over the limit, else 0; 22 γRE;
/// 23 Fl,eq over the limit.
void column_cut_plate(void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*,
    void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*, void*);
}
