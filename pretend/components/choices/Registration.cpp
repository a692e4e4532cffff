#include "pretend/components/choices/Registration.h"

#include "platform/SceneFields.h"
#include "pretend/components/logic/PtdCounter.h"
#include "pretend/components/logic/PtdRandomNumber.h"
#include "pretend/components/logic/PtdRecordNumber.h"
#include "pretend/components/logic/PtdRecordString.h"
#include "pretend/components/logic/PtdTrackNumber.h"
#include "pretend/components/logic/PtdTrackString.h"

namespace Pavrel::Pretend {

void RegisterChoicesComponents() {
    Platform::RegisterBehaviour<PtdCounter>("PtdCounter");
    Platform::RegisterBehaviour<PtdRandomNumber>("PtdRandomNumber");
    Platform::RegisterBehaviour<PtdRecordNumber>("PtdRecordNumber");
    Platform::RegisterBehaviour<PtdRecordString>("PtdRecordString");
    Platform::RegisterBehaviour<PtdTrackNumber>("PtdTrackNumber");
    Platform::RegisterBehaviour<PtdTrackString>("PtdTrackString");
}

}  // namespace Pavrel::Pretend
