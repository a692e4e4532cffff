#pragma once
#include <string>
#include <vector>

#include "core/ISystem.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Fields.h"
#include "promo/permission/PermissionData.h"

namespace Pavrel::AppPermission {

// Asks the operating system for the permissions the game needs, at start or
// after a number of scene changes. The only one it knows is "Storage", which
// saving a picture to the player's photos needs.
class AppPermissionController : public Platform::Behaviour, public Core::ISystem {
public:
    // Keeps the active entries of the Android list.
    void InitSystem() override;
    // Asks for the entries shown at start; makes the scene-change counters.
    void StartSystem(Core::PavrelEngine& gameEngine) override;
    void UpdateSystem(float) override {}
    void OnChangeScene(int) override {}

    // Requests "Storage" when it is not granted yet; other names do nothing.
    void ShowPermission(const std::string& name);
    // True only for "Storage" once granted.
    bool HasPermission(const std::string& name) const;
    // One scene change for every entry; an entry whose counter is full asks once.
    void AddChangeSceneCount();
    void SetAdsStatus(bool isShowAds) { m_isShowAds = isShowAds; }

    std::vector<PermissionData> m_iOSPermission;
    std::vector<PermissionData> m_androidPermission;
    PLATFORM_FIELDS(AppPermissionController, m_iOSPermission, m_androidPermission)

private:
    bool m_isShowAds = false;
    std::vector<PermissionData> m_activePermission;
};

}  // namespace Pavrel::AppPermission
