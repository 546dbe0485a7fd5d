#pragma once
// Attributes of elements edited on the drawing: the shared pick loop over tagged texts, and the
// subgrade modulus (definitions, picks, no-tension marks, replacement and selection by definition).
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "classlib/CString.h"
#include "graphics/huxColor.h"
#include "graphics/huxSelection.h"

class CSoilKDef;

/// Pick loop of an attribute view: the layers locked, picks through the filter handed to onPick until
/// the engineer ends picking; then the four archives saved, the result panel closed (unless closePanel
/// is false), the layers unlocked.
void RunAttributePickLoop(const huxSelection& layers, const huxCondition& pickFilter,
                          const std::function<void(const huxSelection& picked)>& onPick, bool closePanel = true);
/// A text carrying the key on one of the layers.
huxCondition AttributeTextOnLayers(std::initializer_list<const wchar_t*> layers, const wchar_t* key);
/// Ids of the drawing's entities that pass the condition.
std::vector<std::uint64_t> AttributeFindAll(const huxCondition& condition);
/// "%.1f", "%.0f" and the like of one value.
CString AttributeFormat(const wchar_t* format, double value);
/// Element number (item 0) of an entity's attribute tag; -1 when it has none.
int AttributeTagNumber(std::uint64_t entity, const wchar_t* key);
/// Element number of the tag when it lies within a list of `size` elements, else -1; a number outside
/// the list (a drawing that no longer matches the model) prints one line.
int AttributeTagIndex(std::uint64_t entity, const wchar_t* key, long long size);
/// The list's element that the entity's tag names; null when none (see AttributeTagIndex).
template <class List>
auto AttributeTagElement(List* list, std::uint64_t entity, const wchar_t* key) -> decltype(list->GetAt(0)) {
  const int n = list != nullptr ? AttributeTagIndex(entity, key, list->GetSize()) : -1;
  return n >= 0 ? list->GetAt(n) : nullptr;
}
/// The entity condition and tag item 1 equal to the element-kind key.
huxCondition AttributeKindCondition(const huxCondition& entity, const wchar_t* key, const wchar_t* kind);
/// Colour of an attribute text: the attribute text colour with a definition, else the layer's.
huxColor AttributeTextColour(bool hasDefinition);
/// Layer ids of the drawing's layers of those names (missing layers left out).
huxSelection AttributeLayers(std::initializer_list<const wchar_t*> names);

/// After an attribute view's command has drawn it: its pick loop, always for the commands that always
/// edit, else while the drawer's editing switch is on; nothing for other commands.
void StartAttributeEditOfView(const wchar_t* command);

/// Subgrade-modulus definition that picks give; null: none chosen.
extern CSoilKDef* g_pCurSoilKDef;
/// Pick loop on the "qz_SoilKc" texts of main-model plates, beam elements and rafts.
void EditSoilKByPick();
/// Pick loop on the "qz_SoilKt" texts: picked plates and beam elements get no tension (-2, "0.0").
void EditSoilKtByPick();
/// Replacement over the plates' and beam elements' modulus texts (rules as for plate thickness).
void RefreshSoilKTextsByDef(int from, int to);
/// The modulus texts of the plates and beam elements of the definition become the selection set.
void SelectSoilKTextsByDef(int id);
/// New definition with both moduli equal to the value and the smallest free id from 0.
CSoilKDef* AddSoilKDef(double modulus);
/// The definition's elements back to their own modulus, then the definition removed; unknown id: nothing.
void DeleteSoilKDef(int id);

class CPileKDef;

/// Pile-stiffness definition that picks give; null: none chosen.
extern CPileKDef* g_pCurPileKDef;
/// Which stiffness kinds a pile pick gives: compression, tension, bending (each 1 at load).
extern int g_bPileKApplyComp;
extern int g_bPileKApplyTens;
extern int g_bPileKApplyBend;
/// Pick loop on the pile stiffness texts ("qz_PileKnC", "qz_PileKnT", "qz_PileKm").
void EditPileKByPick();
/// Replacement over the pile stiffness texts, kind by kind (texts are not recoloured).
void RefreshPileKTextsByDef(int from, int to);
/// For each pile stiffness text, its kind's definition equal to id puts it in the selection set.
void SelectPileKTextsByDef(int id);
/// New definition with the three stiffnesses and the smallest free id from 0.
CPileKDef* AddPileKDef(double compression, double tension, double bending);
/// The definition's piles back to their own stiffness, then the definition removed; unknown id: nothing.
void DeletePileKDef(int id);
