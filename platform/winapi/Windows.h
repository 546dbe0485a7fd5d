#pragma once
// Everything of the Win32 layer in one include.
#include "winapi/WinTypes.h"
#include "winapi/FileApi.h"
#include "winapi/Headless.h"
#include "winapi/Hooks.h"
#include "winapi/Module.h"
#include "winapi/PathMap.h"
#include "winapi/Profile.h"
#include "winapi/TextCodec.h"
#include "winapi/WinCrt.h"
#include "winapi/WinNls.h"
#include "winapi/WinUser.h"
