/*
 * Joins scene name, node path, field and reason into one logged error line, then returns normally,
 * so leaving out the faulty item is up to the caller.
 */
#include "pretend/components/touch/AuthoredFault.h"

#include <string>

#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/support/Log.h"

namespace Pavrel::Pretend {

void AuthoredFault(const Platform::Behaviour& comp, std::string_view field, std::string_view what) {
    const Platform::Node& node = comp.GetNode();
    std::string line = node.GetScene().Name() + ": " + node.Path() + ": ";
    line += field;
    line += ": ";
    line += what;
    Platform::Log::Error(line);
}

}  // namespace Pavrel::Pretend
