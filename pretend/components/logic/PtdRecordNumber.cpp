#include "pretend/components/logic/PtdRecordNumber.h"

#include <cstdint>
#include <limits>

#include "pretend/save/SaveObjectData.h"

namespace Pavrel::Pretend {

void PtdRecordNumber::Record(const std::string& recordId, SaveObjectData& saveObjectData,
                             const BaseSenderEv& /*ev*/) {
    int32_t count = 0;
    if (!saveObjectData.TryGetInt(recordId, count)) count = 0;
    // a count at the top of int32 stays there rather than turning negative
    if (count < std::numeric_limits<int32_t>::max()) ++count;
    saveObjectData.InsertPair(KVData(recordId, count));
}

}  // namespace Pavrel::Pretend
