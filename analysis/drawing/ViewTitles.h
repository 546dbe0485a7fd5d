#pragma once
// Titles and legends of the result views, and the pieces the title files share.
#include <vector>

#include "classlib/CString.h"

class CZiziRedave;
class CResult;

/// Title of the current draw kind on the current layer; kinds without a title draw nothing.
void DrawKindTitle(CZiziRedave& d);
/// "板顶值 / ——— / 板底值" at the anchor and again turned by 90° 5000 to the right and 200 above.
void DrawTopBottomLegend(const CZiziRedave& d, double x, double y);

// Pieces shared by the title files.
/// One line at titlePos: alignment 49, 1.5 textSize high, no rotation.
void AddOneLineTitle(const CZiziRedave& d, const CString& text);
/// The lines joined by "\\P" as one title block (AddTitleText).
void AddTitleLines(const CZiziRedave& d, const std::vector<CString>& lines);
/// "<short kind name> <name>" of a combination (set flag 1), the name of anything else.
CString ResultCaption(const CResult& r);
/// Caption of the superstructure-load view: a combination's caption is cut before the character ahead of
/// the first "-" found from six places before its "nm".
CString TrimmedLoadCaption(const CResult& r);
/// "<title> - <caption>".
CString CaptionedTitle(const wchar_t* title, const CResult& r);

// Title groups by draw kind; each answers false for a kind it does not title.
/// Model, mesh, stiffness and region views (101-112).
bool DrawModelViewTitle(CZiziRedave& d, int kind);
/// Load views of the main model (201-212, 223-235) and the base pressure (301).
bool DrawLoadViewTitle(CZiziRedave& d, int kind);
/// Pile reactions, bearing checks and target reactions (302-318).
bool DrawReactionViewTitle(CZiziRedave& d, int kind);
/// Civil-defence grades, bar directions, centroid checks and reinforcement (114-122, 701-705, 802-859).
bool DrawRebarViewTitle(CZiziRedave& d, int kind);
/// Waterproof-slab loads (213-222) and results (901-923).
bool DrawFsbViewTitle(CZiziRedave& d, int kind);
