#pragma once
// Definition export and import through exchange files "*.gjdb": the checked definitions of the
// drawing gathered with the pile definitions their caps use, written into a new or existing file;
// a file's definitions picked, their caps re-pointed to the drawing's pile definitions, and
// added to the drawing unless it has an equal one.
// Functions defined in higher layers (scripts/layer-check --halves):
//   ImportDefinitionFile: dlg/DefinitionFileImport.cpp
#include "data/SectionExchange.h"
#include "data/TreeDefItem.h"
#include "w3n/w3nUniqueID.h"

#include <vector>

/// Every definition of the drawing, kinds in hand-over order (8, 32, 16, 128, 1024, 8192, 4096).
std::vector<TreeDefItem> DrawingDefinitionEntries();
/// Every definition of the lists, in the same order (the library's "全选").
std::vector<TreeDefItem> LibraryEntries(ExchangeLists& library);

/// Copies of the drawing's entries in their kinds' lists, renumbered (footings from 1, caps and
/// piles by their place in their groups); every pile definition a cap uses is added once.
void GatherExportDefinitions(const std::vector<TreeDefItem>& entries, ExchangeLists& lists);
/// Copies of the picked library entries with their file numbers; a picked cap brings the first
/// pile definition of library of each number its piles name, once.
void GatherPickedDefinitions(const std::vector<TreeDefItem>& picked, const ExchangeLists& library,
                             ExchangeLists& lists);
/// The library's drop of its checked entries: every checked definition but a pile definition is
/// destroyed first; then a checked pile definition unless a remaining cap has a pile of its number.
void DropLibraryEntries(ExchangeLists& library, const std::vector<TreeDefItem>& checked);
/// Adds the imported definitions to the drawing in one edit bracket: pile definitions first (an
/// equal one of the drawing taken instead, and the imported caps' piles re-pointed to it), then
/// footings, caps, foundation beams, tie beams, piers and strip footings that the drawing has no
/// equal of. Returns the number of definitions added.
int AddImportedDefinitions(ExchangeLists& lists);

/// The export of the checked entries: "请选择要导出的截面定义" when there is none; the save
/// dialog "导出" proposes "<model name>基础截面定义<y>年<m>月<d>日.gjdb"; a file that is not an
/// exchange file is refused with a message and left as it was. The current folder is kept.
/// True when the file was written.
bool ExportCheckedDefinitions(const std::vector<TreeDefItem>& entries);
/// The open dialog "导入" and the file read into library; a file that is not an exchange file is
/// refused with a message. False when nothing was read. The current folder is kept.
bool ReadDefinitionFile(ExchangeLists& library);
/// The import: the file read, its definitions shown in the section library, the picked ones
/// (with the pile definitions their caps use) added. Returns the number of definitions added, -1
/// when nothing was read or the library was cancelled.
/// Defined beside the dialogs, in dlg/DefinitionFileImport.cpp.
int ImportDefinitionFile();
