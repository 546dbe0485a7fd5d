#pragma once
// The plug-in's one load model: the load cases of the current model database.
class JCLoadModel;
class zorDAODatabase;

/// Made on first use with the load cases of "LoadV2_LoadCase" of the current model database (or of
/// the open database given); without a database it stays without cases. Never null.
JCLoadModel* GetPluginLoadModel(zorDAODatabase* open = nullptr);
/// Deletes the load model; the next request makes a new one.
void ReleasePluginLoadModel();
