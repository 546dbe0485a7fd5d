#pragma once
// The modeller's running state (the analysis plug-in's global objects: analysis/session/PluginGlobals.h).
// Accessors of the plug-in's running state: the project work folder, the model name, the project
// path name the host is given, and (PluginLoadModel.h) the plug-in's one load model.
#include "classlib/CString.h"
#include "entities/PluginLoadModel.h"

/// The project work folder, without a trailing backslash.
CString GetProjectWorkPath();
/// The model name: the project name followed by its two-character suffix.
CString GetModelName();
/// Work folder + "\" + the model name without its last two characters (the project name).
CString GetProjectPathName();
