#include <gtest/gtest.h>

#include "core/PavrelEngine.h"
#include "platform/device/PermissionService.h"
#include "promo/permission/AppPermissionController.h"
#include "tests/common/TestEngine.h"

using Pavrel::AppPermission::AppPermissionController;
using Pavrel::AppPermission::PermissionData;

namespace {
// Counts the requests; grants once asked when `grants`.
class CountingPermissions final : public Platform::PermissionService {
public:
    explicit CountingPermissions(bool grants) : m_grants(grants) {}
    // One flag answers for every name, so any distinction between names has to come from the
    // controller.
    bool Has(std::string_view) const override { return m_granted; }
    bool Request(std::string_view) override {
        ++requests;
        // A refusing service can be asked without end, as its flag stays false; a granting one
        // reports the permission from the first request on.
        m_granted = m_grants;
        return m_granted;
    }
    int requests = 0;

private:
    bool m_grants;
    bool m_granted = false;
};

class Permissions : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StartEngine();
        Platform::PermissionService::SetCurrent(&service);
    }
    void TearDown() override {
        // The service is a member of the fixture, so the global pointer to it is cleared before
        // the fixture goes away.
        Platform::PermissionService::SetCurrent(nullptr);
        EngineTest::TearDown();
    }
    AppPermissionController& Start(std::vector<PermissionData> entries) {
        Platform::Node& node = m_engine->ActiveScene().CreateRoot("Permissions");
        auto& controller = node.AddBehaviour<AppPermissionController>();
        // The entries have to be in place before InitSystem and StartSystem run, since an entry
        // may ask as early as the start.
        controller.m_androidPermission = std::move(entries);
        controller.InitSystem();
        controller.StartSystem(node.AddBehaviour<Pavrel::Core::PavrelEngine>());
        return controller;
    }
    static PermissionData Entry(bool active, bool atStart, int32_t target) {
        PermissionData d;
        d.m_active = active;
        d.m_permissionName = "Storage";
        d.m_showInInit = atStart;
        d.m_changeSceneTarget = target;
        return d;
    }
    CountingPermissions service{false};
};

// A target of -1 is not reached by counting: ten scene changes bring no request.
TEST_F(Permissions, AnEntryWithoutTargetOrStartNeverAsks) {
    AppPermissionController& c = Start({Entry(true, false, -1)});
    for (int i = 0; i < 10; ++i) c.AddChangeSceneCount();
    EXPECT_EQ(service.requests, 0);
}

TEST_F(Permissions, InactiveEntriesAreDropped) {
    AppPermissionController& c = Start({Entry(false, true, 0)});
    c.AddChangeSceneCount();
    EXPECT_EQ(service.requests, 0);
}

TEST_F(Permissions, ATargetOfThreeAsksOnTheFourthSceneChangeAndNeverAgain) {
    AppPermissionController& c = Start({Entry(true, false, 3)});
    // Changes one to three only bring the count up to the target; the fourth goes past it and
    // asks.
    for (int i = 0; i < 3; ++i) c.AddChangeSceneCount();
    EXPECT_EQ(service.requests, 0);
    c.AddChangeSceneCount();
    EXPECT_EQ(service.requests, 1);
    // The service refused, so it is the spent entry, not a granted permission, that keeps these
    // changes quiet.
    for (int i = 0; i < 5; ++i) c.AddChangeSceneCount();
    EXPECT_EQ(service.requests, 1);
}

TEST_F(Permissions, StorageIsNotAskedForAgainOnceGranted) {
    // Assigning into the member keeps the address registered in SetUp and puts the request count
    // back to 0.
    service = CountingPermissions(true);
    AppPermissionController& c = Start({Entry(true, true, -1)});
    EXPECT_EQ(service.requests, 1);
    EXPECT_TRUE(c.HasPermission("Storage"));
    // The name is matched without regard to case.
    EXPECT_TRUE(c.HasPermission("storage"));
    c.ShowPermission("Storage");
    EXPECT_EQ(service.requests, 1);
}

TEST_F(Permissions, OtherNamesAreNeitherAskedForNorGranted) {
    service = CountingPermissions(true);
    AppPermissionController& c = Start({});
    c.ShowPermission("Camera");
    EXPECT_EQ(service.requests, 0);
    c.ShowPermission("Storage");
    EXPECT_FALSE(c.HasPermission("Camera"));
}
}  // namespace
