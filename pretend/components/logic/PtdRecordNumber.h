#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/logic/PtdRecorderBase.h"

namespace Pavrel::Pretend {

// Counts how often its events were heard: the value under each id goes up by one.
class PtdRecordNumber : public PtdRecorderBase {
public:
    // One more than the integer stored, or 1 when there is none (or it is not an int32).
    void Record(const std::string& recordId, SaveObjectData& saveObjectData, const BaseSenderEv& ev) override;

    PLATFORM_FIELDS_INHERIT(PtdRecorderBase)
};

}  // namespace Pavrel::Pretend
