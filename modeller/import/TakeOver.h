#pragma once
// A superstructure converted from a SAP2000 model: its tables replace the superstructure part of
// the project's model database; the foundation tables stay.

/// Empties the 31 superstructure tables of g_WorkPath's "Dravo_0.mdb" (made from the template
/// when missing) and appends the rows of the same tables of the converted "Dravo_0.mdb" in the
/// folder of the data source's file. "所选文件不存在" when that database is missing.
void TakeOverConvertedModel();
