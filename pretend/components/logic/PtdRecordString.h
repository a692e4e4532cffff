#pragma once
#include "platform/scene/Fields.h"
#include "pretend/components/logic/PtdRecorderBase.h"

namespace Pavrel::Pretend {

// Remembers which event of a kind was heard last: its full event id under each id.
class PtdRecordString : public PtdRecorderBase {
public:
    void Record(const std::string& recordId, SaveObjectData& saveObjectData, const BaseSenderEv& ev) override;

    PLATFORM_FIELDS_INHERIT(PtdRecorderBase)
};

}  // namespace Pavrel::Pretend
