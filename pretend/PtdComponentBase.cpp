/*
 * Stores and returns a component's owner here, where PtdObject is complete and the casts between
 * it and Behaviour compile.
 */
#include "pretend/PtdComponentBase.h"

#include "pretend/PtdObject.h"

namespace Pavrel::Pretend {

PtdObject* PtdComponentBase::Owner() const { return static_cast<PtdObject*>(m_owner.Get()); }

void PtdComponentBase::SetOwner(PtdObject* owner) { m_owner = owner; }

}  // namespace Pavrel::Pretend
