#pragma once

namespace Pavrel::Core {
class ISceneStarter;
}

namespace Pavrel::UI {

class IViewManager;

// A screen or a navigator, set up by the scene's screen manager.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

}  // namespace Pavrel::UI
