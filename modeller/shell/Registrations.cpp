// Block classes registered when the plug-in loads, so that model files can be read back.
#include "data/V_ClsData_Def_Beam.h"
#include "data/V_ClsData_Def_Column.h"
#include "data/clsSerialize.h"

namespace {

template <class T>
w3nDbBlock* Make() {
  return new T;
}

struct BlockRegistrations {
  BlockRegistrations() {
    w3nDbBlockClassID::AddClass(L"clsSerialize", &Make<clsSerialize>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Column", &Make<V_ClsData_Def_Column>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Brace", &Make<V_ClsData_Def_Brace>);
    w3nDbBlockClassID::AddClass(L"V_ClsData_Def_Beam", &Make<V_ClsData_Def_Beam>);
  }
} g_blockRegistrations;

}  // namespace
