#pragma once
// The column-pier definitions and each column's pier written to the model database.
class zorDAODatabase;

/// Appends the current model's new column-pier definitions to "DEF_ZD" and writes each column's pier
/// index into "lZDKind" of "app_column", in the open model database.
void WriteColumnPiers(zorDAODatabase& db);
