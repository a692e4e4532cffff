#include "pretend/components/logic/PtdRecordString.h"

#include "pretend/save/SaveObjectData.h"

namespace Pavrel::Pretend {

void PtdRecordString::Record(const std::string& recordId, SaveObjectData& saveObjectData,
                             const BaseSenderEv& ev) {
    // the id of the event heard, not the receiver's pattern
    saveObjectData.InsertPair(KVData(recordId, ev.m_eventId));
}

}  // namespace Pavrel::Pretend
