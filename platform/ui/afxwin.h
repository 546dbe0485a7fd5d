#pragma once
// The window classes of the class library: windows, dialogs, controls, device contexts.
#include "ui/CDC.h"
#include "ui/CDialog.h"
#include "ui/CRect.h"
#include "ui/CWnd.h"
#include "ui/Controls.h"
#include "ui/CPropertySheet.h"
#include "ui/CWebBrowser.h"
#include "ui/QControlBar.h"
#include "ui/CWinApp.h"
#include "ui/CommonDialogs.h"
