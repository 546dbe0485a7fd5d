// Block classes registered when the plug-in loads, so that model files can be read back.
#include "entities/FoundationEntities.h"
#include "entities/MemberEntities.h"
#include "entities/RaftEntities.h"
#include "data/V_ClsData_Def_Base.h"
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/V_ClsData_Def_DJ.h"
#include "data/V_ClsData_Def_TJ.h"
#include "data/V_ClsData_Def_Dais.h"
#include "data/V_ClsData_Def_Pile.h"
#include "data/V_ClsData_Def_RaftY.h"
#include "data/V_ClsData_Def_FBeam.h"
#include "data/V_ClsData_Def_Wall.h"
#include "data/V_ClsData_Def_ZD.h"
#include "data/clsSerialize.h"
#include "dlg/L_PropertiesWnd.h"
#include "entities/V_qelAppQL.h"
#include "entities/V_qelTest.h"
#include "import/blockSuperPile.h"

namespace {

// Gives each block class a factory of one common type, a plain function returning w3nDbBlock*, so
// that a block can be built from its registered name alone. T needs a default constructor and
// w3nDbBlock as a base, otherwise its Make does not compile.
template <class T>
w3nDbBlock* Make() {
  // The new block is handed out through the base pointer and not kept here, so the caller of the
  // factory has to take it over.
  return new T;
}

// A docked panel class with the host; the class keeps the name it is registered under.
template <class Panel>
void AddPanelClass(const wchar_t* name) {
  // The name is stored before the class is added, so s_ClassName is already set when the host can
  // first call CreatePanel.
  Panel::s_ClassName = name;
  QAddWindowClass(name, &Panel::CreatePanel);
}

// A single static object does the work: its constructor runs while the library's globals are
// initialised, its destructor while they are destroyed. C++ fixes no order between the run-time
// initialisation of globals in different source files, so an entry added here must not need such a
// global of another file.
struct BlockRegistrations {
  BlockRegistrations() {
    // Name and template argument are paired by hand. The Make functions all have the same type, so
    // a wrong pairing still compiles and the name then produces a block of the wrong class.
    w3nDbBlockClassID::AddClass(L"clsSerialize", &Make<clsSerialize>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Base", &Make<V_ClsData_Def_Base>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Column", &Make<V_ClsData_Def_Column>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Brace", &Make<V_ClsData_Def_Brace>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Beam", &Make<V_ClsData_Def_Beam>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Dais", &Make<V_ClsData_Def_Dais>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Pile", &Make<V_ClsData_Def_Pile>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_DJ", &Make<V_ClsData_Def_DJ>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_TJ", &Make<V_ClsData_Def_TJ>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_RaftY", &Make<V_ClsData_Def_RaftY>);
    // Panels take the other route: they are window classes created by their own static
    // CreatePanel, not blocks built by Make.
    AddPanelClass<L_PropertiesWnd>(L"L_PropertiesWnd");
    AddPanelClass<L_Properties_ReplaceDef>(L"L_Properties_ReplaceDef");
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_FBeam", &Make<V_ClsData_Def_FBeam>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Wall", &Make<V_ClsData_Def_Wall>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_ZD", &Make<V_ClsData_Def_ZD>);
    w3nDbBlockClassID::AddClass(L"blockSuperPile", &Make<blockSuperPile>);
    w3nDbBlockClassID::AddClass(L"v_AppEntityBase", &Make<v_AppEntityBase>);
    w3nDbBlockClassID::AddClass(L"V_qelAppNode", &Make<V_qelAppNode>);
    w3nDbBlockClassID::AddClass(L"V_qelAppNode3D", &Make<V_qelAppNode3D>);
    w3nDbBlockClassID::AddClass(L"V_qelAppNet", &Make<V_qelAppNet>);
    w3nDbBlockClassID::AddClass(L"V_qelAppPile", &Make<V_qelAppPile>);
    w3nDbBlockClassID::AddClass(L"V_qelAppDais", &Make<V_qelAppDais>);
    w3nDbBlockClassID::AddClass(L"V_qelAppRaft", &Make<V_qelAppRaft>);
    w3nDbBlockClassID::AddClass(L"V_qelAppRaftHJD", &Make<V_qelAppRaftHJD>);
    w3nDbBlockClassID::AddClass(L"V_qelAppAssistLine", &Make<V_qelAppAssistLine>);
    w3nDbBlockClassID::AddClass(L"V_qelAppDJ", &Make<V_qelAppDJ>);
    w3nDbBlockClassID::AddClass(L"V_qelAppColumn", &Make<V_qelAppColumn>);
    w3nDbBlockClassID::AddClass(L"V_qelAppBrace", &Make<V_qelAppBrace>);
    w3nDbBlockClassID::AddClass(L"V_qelAppFBeam", &Make<V_qelAppFBeam>);
    w3nDbBlockClassID::AddClass(L"V_qelAppLL", &Make<V_qelAppLL>);
    w3nDbBlockClassID::AddClass(L"V_qelAppTJ", &Make<V_qelAppTJ>);
    w3nDbBlockClassID::AddClass(L"V_qelAppWall", &Make<V_qelAppWall>);
    w3nDbBlockClassID::AddClass(L"V_qelAppQL", &Make<V_qelAppQL>);
    w3nDbBlockClassID::AddClass(L"V_qelTest", &Make<V_qelTest>);
  }
  // The drawing's blocks are of this library's classes: they go before the library is unloaded.
  ~BlockRegistrations() {
    // The reactor is detached before the drawing is emptied, so that Clear does not report to it
    // while the library is going away.
    w3nDbAdministrator::GetWorkingDataBase()->SetReactor(nullptr);
    w3nDbAdministrator::GetWorkingDataBase()->Clear();
  }
} g_blockRegistrations;

}  // namespace
