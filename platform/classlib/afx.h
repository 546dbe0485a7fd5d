#pragma once
// Everything of the class library in one include.
#include "classlib/CString.h"
#include "classlib/CException.h"
#include "classlib/CObject.h"
#include "classlib/CTime.h"
#include "classlib/CArchive.h"
#include "classlib/CFile.h"
#include "classlib/CArray.h"
#include "classlib/CList.h"
#include "classlib/CMap.h"
#include "classlib/COleVariant.h"
