#pragma once
// Drawing of member kinds whose own drawing lives in their member folders. Each has a plain default (the
// member's plan outline or axis on its layer, tagged with its index) that a strong definition of the same
// signature in the member's folder replaces.
// Functions defined in higher layers (scripts/layer-check --halves):
//   DrawCompressBody: drawing/punch/PunchDrawEntries.cpp
//   DrawDiliangElementValues: drawing/fea/FeaBeamDraw.cpp
//   DrawDiliangMacroMember: drawing/diliang/DiliangDraw.cpp
//   DrawDiliangMember: drawing/diliang/DiliangDrawing.cpp
//   DrawLaliangMember: drawing/laliang/LaliangDrawing.cpp
//   DrawPunchBody: drawing/punch/PunchDrawEntries.cpp
//   DrawTiaojiMember: drawing/tiaoji/TiaojiDrawEntry.cpp
class CZiziRedave;
class CDiliang;
class CDiliangMacro;
class CLaliang;
class CTiaoji;
class CPunchMember;
class CCompressMember;
struct CCompressWorkspace;
struct CPunchWorkspace;
struct PunchInput;

void DrawDiliangMember(const CDiliang& beam, CZiziRedave* drawer);
/// Settlement (draw kind 501) or displacement (502) texts of the foundation beam's beam elements, of the
/// model the draw state shows; every foundation-beam drawing calls it.
void DrawDiliangElementValues(const CDiliang& beam, CZiziRedave* drawer);
void DrawDiliangMacroMember(const CDiliangMacro& line, CZiziRedave* drawer);
void DrawLaliangMember(const CLaliang& beam, CZiziRedave* drawer);
void DrawTiaojiMember(const CTiaoji& strip, CZiziRedave* drawer);
/// Computes and draws the punching check of one body for the draw kind (601-604, 921, 922); bodies of caps
/// and footings designed in the finite-element model come with member 1. Offers its least R/S to the
/// drawer's punchTitle. The check runs in the workspace ws, by the stand-in check when one is given.
void DrawPunchBody(CPunchMember& body, int index, int member, CZiziRedave* drawer, CPunchWorkspace& ws,
                   int (*check)(CPunchMember& body, const PunchInput& ctx));
/// Computes, in the workspace ws, and draws the local-compression check of one member (draw kind 607).
void DrawCompressBody(CCompressMember& body, int index, CZiziRedave* drawer, CCompressWorkspace& ws);
