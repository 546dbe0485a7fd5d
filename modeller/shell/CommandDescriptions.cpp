#include "shell/CommandDescriptions.h"

#include "classlib/CString.h"
#include "framework/CommandFunc.h"

#include <array>

namespace {

struct Description {
  const wchar_t* name;
  const wchar_t* text;
  bool needsModel;  // works on the members read by "dravo_read"
};

// The dialog that comes first in a command that needs a current pile definition, by the project's state.
#define FIRST_PILE_DIALOG                                                                                          \
  L"; its first dialog: \"Pile Define\" (3007) when the project holds no pile definition, \"Selection of pile " \
  L"types\" (3047) when it holds some and none is current (a saved project just read), neither once one was "     \
  L"defined or chosen in the session"

// One line a command, as `veza --commands` lists them.
const std::array<Description, 129> kDescriptions = {{
    // model, parameters, saving
    {L"dravo_read", L"reads the foundation model from the model database (first from the superstructure file)", false},
    {L"dravo_save", L"saves the model into the model database and the model file", true},
    {L"dravo_saveas", L"saves the model, as dravo_save", true},
    {L"dravo_setpara", L"calculation parameters dialog, all pages, opened on the general page; re-reads the model when a parameter needs it", false},
    {L"dravo_setparaex", L"calculation parameters dialog without the three placement pages (#2-#4 of `veza --dialogs 3021`)", false},
    {L"dravo_SetDSource", L"chooses the data source of the superstructure loads", false},
    {L"dravo_setloadzhuhe", L"generates and edits the load-combination table for the code edition", true},
    {L"dravo_verifydata", L"model check: members standing too close, unplaced loads, missing definitions", true},
    {L"dravo_handwork_backup", L"makes a dated backup of the model in \"基础备份\"", false},
    {L"dravo_delete_backup", L"dialog that deletes dated backups", false},
    {L"dravo_undo", L"takes the last change of the drawing back", true},
    {L"dravo_redo", L"does the change taken back again", true},
    {L"dravo_null", L"does nothing (ends a chain of raft edits)", false},
    {L"dravo_FAQ", L"opens the help file (logged, not started here)", false},
    {L"dravo_test_layer", L"lists the drawing's layers", false},
    {L"dravo_dzzl_showbar", L"opens the geological-data bar of the geology module", false},
    {L"dravo_dzzl_showbar_old", L"opens the geological-data bar of the geology module (older form)", false},
    {L"dravo_transvesk", L"converts another program's foundation model", false},
    {L"dravo_transvesk2", L"converts another program's foundation model, as dravo_transvesk", false},
    {L"dravo_import_pile", L"imports piles, caps, rafts, footings and piers from a DXF drawing by layers", true},
    // definitions and display
    {L"dravo_def_manager", L"definition manager: every definition by member kind, shown, deleted, exported, imported", true},
    {L"dravo_clear_all", L"deletes the definitions that no member uses", true},
    {L"dravo_show_setting", L"display settings of the member layers", true},
    {L"dravo_raft_show", L"raft display panel: thickness, elevation and load labels of the raft regions", true},
    {L"dravo_calVolume", L"labels the concrete quantities of the chosen member kinds and writes \"volume.txt\"", true},
    {L"dravo_modifyproperty", L"changes the bearing capacity values of picked members", true},
    {L"dravo_pick_app", L"places members like a picked one on further picked places", true},
    {L"dravo_pick_modify", L"gives picked members of one kind the placement values of a picked one", true},
    {L"dravo_del_obj", L"deletes picked members with their dependents", true},
    {L"dravo_auto_stretch", L"reseats walls, columns, piers and piles on the foundations under them", true},
    {L"dravo_clear_tempobj", L"removes the marks of the pile-group centre check", true},
    // loads
    {L"dravo_show_top_load", L"window of the superstructure loads on the nodes and grid lines", true},
    {L"dravo_pt_load_edit", L"additional point loads of picked nodes or columns, per load case", true},
    {L"dravo_line_load_edit", L"additional line loads of picked grid lines, walls or foundation beams, per load case", true},
    {L"dravo_load_del", L"deletes the additional loads of picked members", true},
    {L"dravo_load_customization", L"load editing panel: point and line loads per load case, shown, exported, imported", true},
    {L"dravo_modify_load", L"changes the additional loads of picked members", true},
    // isolated footings
    {L"dravo_dj_app", L"places isolated footings of the chosen definition on picked columns or nodes", true},
    {L"dravo_dj_autodlg", L"parameters of the automatic footing sizing", false},
    {L"dravo_dj_auto", L"sizes and places isolated footings on picked nodes from their loads", true},
    {L"dravo_dj_double", L"sizes a footing under two picked columns", true},
    {L"dravo_dj_multical", L"sizes a footing under the columns of a fenced region", true},
    {L"dravo_dj_wall", L"sizes a footing under fenced walls", true},
    {L"dravo_dj_onefbeam", L"sizes a footing under a column and one foundation beam", true},
    {L"dravo_dj_doufbeam", L"sizes a footing under a column and two foundation beams", true},
    {L"dravo_dj_meger", L"merges footing definitions whose sizes differ by less than the given steps", true},
    {L"dravo_dj_bookout_one", L"calculation book of one picked isolated footing", true},
    {L"dravo_dj_bookout_all", L"calculation book of every isolated footing", true},
    // pile caps and piles
    {L"dravo_dais_app", L"places pile caps of the chosen definition on picked nodes; a new definition's Add opens \"Cap define\" (3040) at once "
     L"when the session has a current pile definition, else \"Pile Define\" (3007, the project holds none) or \"Selection of "
     L"pile types\" (3047, it holds some, as a saved project just read) first", true},
    {L"dravo_dais_auto_dlg", L"parameters of the automatic cap sizing", false},
    {L"dravo_dais_auto", L"sizes and places pile caps on picked nodes from their loads" FIRST_PILE_DIALOG, true},
    {L"dravo_dais_unite", L"sizes one cap under the columns inside a polygon: its pile definition, the polygon's corner points (\"answer X,Y\" each, \"answer enter\" closes it), then the placement values" FIRST_PILE_DIALOG, true},
    {L"dravo_dais_random", L"places a cap of a drawn polygon outline", true},
    {L"dravo_dais_round", L"places a cap around clicked piles", true},
    {L"dravo_dais_parallel", L"does nothing (kept for the ribbon)", false},
    {L"dravo_dais_merge", L"replaces the definition of picked caps by another", true},
    {L"dravo_dais_bookout_one", L"calculation book of one picked pile cap", true},
    {L"dravo_dais_bookout_all", L"calculation book of every pile cap", true},
    {L"dravo_pile_app", L"places single piles of the current definition at the points asked for (\"answer X,Y\" each; \"answer cancel\" ends)", true},
    {L"dravo_pile_sel", L"chooses the current pile definition", true},
    {L"dravo_pile_beamdown", L"lays piles under a foundation beam between two picked nodes" FIRST_PILE_DIALOG, true},
    {L"dravo_pile_raftdown", L"lays piles under a raft picked by one of its edges", true},
    {L"dravo_pile_group", L"lays a group of piles along a picked grid line" FIRST_PILE_DIALOG, true},
    {L"dravo_pile_changek", L"variable-stiffness pile layout under a chosen raft", true},
    {L"dravo_pile_copy", L"copies picked piles by a base point and a second point", true},
    {L"dravo_pile_move", L"moves picked piles by a base point and a second point", true},
    {L"dravo_pile_mirror", L"mirrors picked piles about a drawn axis", true},
    {L"dravo_calpilelen", L"pile lengths from the geology and the required capacity", true},
    {L"dravo_calpilenums", L"estimates the number of piles each node needs; its first dialog: \"Pile Define\" (3007) when the project "
     L"holds no pile definition, else \"Selection of pile types\" (3047) every time", true},
    {L"dravo_modifypilelen", L"changes the length of picked piles or of the piles of picked caps", true},
    {L"dravo_xiaohe_pile", L"checks the centre of each pile group against the load centre", true},
    {L"dravo_bookout_partdrang_pile", L"calculation book of the local compression under piles", true},
    {L"dravo_bookout_partdrang_col", L"calculation book of the local compression under columns", true},
    {L"dravo_bookout_style", L"opens the calculation-book viewer", false},
    // beams, piers, strips
    {L"dravo_fbeam_app", L"places foundation beams of the chosen definition on picked grid lines", true},
    {L"dravo_fbeam_edit_stretch", L"extends foundation beams to a picked raft edge", true},
    {L"dravo_fbeam_edit_stretch_no_raft", L"does nothing (kept for the ribbon)", false},
    {L"dravo_fbeam_edit_delstretch", L"removes the extension of picked foundation beams", true},
    {L"dravo_fbeam_haunched", L"sets haunches at the ends of picked rectangular foundation beams", true},
    {L"dravo_fbeam_del_haunched", L"removes the haunches of picked foundation beams", true},
    {L"dravo_ll_app", L"places tie beams of the chosen definition on picked grid lines", true},
    {L"dravo_modify_hinge", L"changes the hinged ends of picked tie beams", true},
    {L"dravo_zd_app", L"places column piers of the chosen definition on picked columns", true},
    {L"dravo_zd_auto", L"sizes column piers on picked columns (after the analysis)", true},
    {L"dravo_tj_app", L"places strip footings of the chosen definition under picked walls", true},
    {L"dravo_tj_autodlg", L"parameters of the automatic strip-footing sizing", false},
    {L"dravo_tj_auto_app", L"sizes and places strip footings under picked walls from their loads", true},
    {L"dravo_tj_auto_app_double", L"sizes a strip footing under two parallel walls", true},
    {L"dravo_tj_auto_bookout_one", L"calculation book of one picked strip footing", true},
    {L"dravo_tj_auto_bookout_all", L"calculation book of every strip footing", true},
    {L"dravo_modify_botelevate", L"changes the bottom elevation of picked members of the chosen kinds", true},
    {L"dravo_modify_step1h", L"changes the first-step height of picked footings, caps and piers", true},
    {L"dravo_modify_eccentric", L"changes the eccentricity of picked members", true},
    // rafts
    {L"dravo_raft_app", L"places a raft or waterproof slab by its outline (enclosed grid area, polygon or circle)", true},
    {L"dravo_raft_app_thick", L"places a thickened zone in a raft", true},
    {L"dravo_raft_app_hole", L"cuts an opening into a raft", true},
    {L"dravo_raft_app_elevator", L"places an elevator pit in a raft", true},
    {L"dravo_raft_app_thin", L"places a thinned zone in a raft", true},
    {L"dravo_raft_app_hjd", L"places a post-cast strip on a raft along a drawn polyline", true},
    {L"dravo_raft_app_assist_line", L"places an assist line on a raft along a drawn polyline", true},
    {L"dravo_raft_del_hole", L"deletes a picked opening of a raft", true},
    {L"dravo_raft_addy", L"sets raft haunches along picked foundation beams or walls", true},
    {L"dravo_raft_dely", L"removes the raft haunches of picked grid lines", true},
    {L"dravo_raft_edit", L"raft edit tool bar", true},
    {L"dravo_raft_edit_stretch", L"moves raft edges outward or inward", true},
    {L"dravo_raft_edit_linkpt", L"joins two raft corners", true},
    {L"dravo_raft_edit_parallel", L"lays a raft edge parallel to a grid line at a distance", true},
    {L"dravo_raft_edit_region", L"adds a polygon to a raft or cuts it out", true},
    {L"dravo_raft_edit_linkptnew", L"joins two raft corners (edit tool bar)", true},
    {L"dravo_raft_edit_tretchlinenew", L"extends two raft edges to meet (edit tool bar)", true},
    {L"dravo_raft_edit_outlennew", L"lays raft edges beyond picked grid lines by the overhang (edit tool bar)", true},
    {L"dravo_raft_edit_regionnew", L"adds a polygon to a raft or cuts it out (edit tool bar)", true},
    {L"dravo_raft_copy", L"copies picked raft regions by a base point and a second point", true},
    {L"dravo_raft_move", L"moves picked raft regions by a base point and a second point", true},
    {L"dravo_raft_mirror", L"mirrors picked raft regions about a drawn axis", true},
    {L"dravo_xiaohe_raft", L"checks each raft's centroid against the load centre (eccentricity ratio)", true},
    // grid and nodes
    {L"dravo_app_node", L"adds nodes at picked points", true},
    {L"dravo_line2p", L"draws a line of two points; lines become nodes and grid lines", true},
    {L"dravo_line2ps", L"draws connected lines; lines become nodes and grid lines", true},
    {L"dravo_formnode", L"turns the drawn lines into nodes and grid lines split at their crossings", true},
    {L"dravo_grid2ps", L"adds a grid line between two typed node coordinates", true},
    {L"dravo_delgrid2ps", L"deletes picked grid lines added in the foundation model", true},
    {L"dravo_delnodegrid", L"deletes picked nodes and grid lines added in the foundation model", true},
    {L"dravo_cleargrid", L"clears the temporary grid of drawn lines", true},
    {L"dravo_stretchnewgrid", L"extends a grid line at one end into a new grid line", true},
    {L"dravo_repeatnode", L"reports duplicate nodes", true},
    {L"dravo_repeatgrid", L"reports duplicate grid lines", true},
    {L"jcMirror", L"mirrors picked members about a drawn axis", true},
    {L"t", L"test command of the modelling platform", false},
}};

#undef FIRST_PILE_DIALOG

}  // namespace

bool ModellerCommandNeedsModel(const wchar_t* name) {
  if (name == nullptr) return false;
  for (const Description& d : kDescriptions)
    if (CString(d.name).CompareNoCase(name) == 0) return d.needsModel;
  return false;
}

void DescribeModellerCommands() {
  for (const Description& d : kDescriptions)
    CommandFunc::SetCommandInfo(L"", d.name, d.text, false, L"dravo", d.needsModel);
}
