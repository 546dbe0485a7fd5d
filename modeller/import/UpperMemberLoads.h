#pragma once
// The member-load section of the superstructure's results file: column and brace loads added to
// the node the member stands on, wall loads into one straight or arc wall load per wall.
class ClassUpperImport;
class JCLoadModel;
class UpperResultsReader;

/// Which path reads the section: slots by family order (combinations made here) or by the load
/// model's positions (combinations of the superstructure).
enum class UpperLoadPath { Foundation, Superstructure };

/// Reads the member count and every member record of the file's version, placing each load entry
/// (model: the plug-in's load model, used in the superstructure path). False when the file ends
/// inside the section.
bool ReadMemberLoadSection(ClassUpperImport& ctx, UpperResultsReader& in, int version, UpperLoadPath path,
                           const JCLoadModel* model);

/// Slot of an entry in the foundation path (-1: dropped), setting its family flag. rank: the
/// entry's rank among the member's entries of its kind (entries dropped do not count).
int FoundationEntrySlot(int oldCode, int kind, int xfc, int rank);

/// Centroid offsets (mm) and principal-axis angle (rad) of the superstructure's column section
/// definition (0-based); all 0 for a definition without parameters.
void ColumnSectionAxes(int definition, double& cx, double& cy, double& alpha);
