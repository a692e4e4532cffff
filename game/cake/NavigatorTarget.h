#pragma once
#include <string>

namespace Pavrel::Pretend {
class PtdComponentBase;
class PtdNavigatorScene;
}  // namespace Pavrel::Pretend

namespace Pavrel::Game {

// Points the navigator's first record at `sceneId`. A missing navigator, or one
// without records, is an error line naming the component; nothing changes then.
void SetNavigatorTarget(const Pretend::PtdComponentBase& owner, Pretend::PtdNavigatorScene* navigation,
                        const std::string& sceneId);

}  // namespace Pavrel::Game
