#pragma once
#include <optional>
#include <cstddef>
#include <string_view>

#include "pretend/IDataProvider.h"

namespace Platform {
class Rect;
}

namespace Pavrel::Pretend {

struct BaseSenderEv;
struct SaveObjectData;
class IComponent;
class IComponentController;
class PtdObject;

// What components and objects may ask of their scene; they reach the rest of
// the scene only through it.
class IGameController {
public:
    virtual ~IGameController() = default;

    // The rect under which dragged objects move freely; none when not authored.
    virtual Platform::Rect* MainRoot() const = 0;
    // Hands the component to every component controller; notes data providers.
    virtual void RetainComponent(IComponent& comp) = 0;
    // Tells every controller but `processor` that it has handled `comp`.
    virtual void OnComponentProcessed(IComponentController& processor, IComponent& comp) = 0;
    // A drag of `obj` began / ended.
    virtual void BeginComponentInteraction(PtdObject& obj) = 0;
    virtual void ProcessComponentInteraction(PtdObject& obj) = 0;
    // Delivers `ev` to every object of the scene, each with its scope towards
    // `senderOwner`, before returning.
    virtual void BroadcastEvent(PtdObject& senderOwner, const BaseSenderEv& ev) = 0;
    // Saves and leaves for the scene named `sceneId`, when it may be opened.
    virtual void ToScene(std::string_view sceneId) = 0;
    // The object registered under exactly this id (letter case counts), or none.
    virtual PtdObject* GetObjectById(std::string_view id) const = 0;

    // The first answer that is not none of the providers of T, in the order they
    // were retained; none when every provider answers none.
    template <class T>
    std::optional<T> GetProviderData(const SaveObjectData& componentData) const {
        for (size_t i = 0, n = DataProviderCount(); i < n; ++i)
            if (auto* typed = dynamic_cast<IDataProvider<T>*>(DataProvider(i)))
                if (std::optional<T> answer = typed->ProvideData(componentData)) return answer;
        return std::nullopt;
    }

protected:
    // The components that provide data, in the order retained; DataProvider(i) is
    // none once that component has been destroyed.
    virtual size_t DataProviderCount() const = 0;
    virtual IDataProvider<>* DataProvider(size_t i) const = 0;
};

}  // namespace Pavrel::Pretend
