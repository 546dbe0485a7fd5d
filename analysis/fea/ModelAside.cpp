#include "fea/ModelAside.h"

#include <new>

ModelAside::ModelAside(CBaseModel* model, CFsbModel* slab) : m_records(model, slab), m_out([this] { PagesOut(); }) {
  m_out.RunHereUnlessStarted();
}

// The job done, the chunks come back before the records (members go in the reverse order).
ModelAside::~ModelAside() = default;

void ModelAside::PagesOut() {
  m_records.Count();  // the records' lists, in the plates and nodes, are done with
  try {
    m_pages.emplace();
  } catch (const std::bad_alloc&) {
    // every chunk in place
  }
}

void ModelAside::Restore() {
  m_out.Join();
  m_pages.reset();
  m_records.Restore();
}
