#pragma once
// The lists of the library's detail model as current at the call, for the interfaces that hold no
// model of their own: null or 0 without a model or for an index outside the list.
#include <type_traits>

#include "model/JCBaseModel.h"
#include "walk/JCModelRoots.h"

namespace current_detail {

inline JCBaseModel* Base() {
  JCDetailModel* detail = GetDetailModel();
  return detail ? detail->GetBaseModel() : nullptr;
}

template <class List>
auto At(List JCBaseModel::*list, int i) -> std::remove_reference_t<decltype((Base()->*list)[0])> {
  JCBaseModel* m = Base();
  if (!m || i < 0 || i >= (m->*list).GetSize()) return nullptr;
  return (m->*list)[i];
}

template <class List>
int CountOf(List JCBaseModel::*list) {
  JCBaseModel* m = Base();
  return m ? static_cast<int>((m->*list).GetSize()) : 0;
}

}  // namespace current_detail
