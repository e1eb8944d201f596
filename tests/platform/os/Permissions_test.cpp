#include "platform/os/Permissions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::string kLocation = "android.permission.ACCESS_FINE_LOCATION";
const std::string kScan = "android.permission.BLUETOOTH_SCAN";
const std::string kCamera = "android.permission.CAMERA";

class PermissionsTest : public testing::Test {
  protected:
    void SetUp() override { Permissions::Reset(); }
    void TearDown() override { Permissions::Reset(); }
};

TEST_F(PermissionsTest, PoliciesAnswerRequestsAtOnce) {
    struct Case {
        PermissionPolicy policy;
        std::vector<std::string> granted;
    };
    // The same answers are set in every round, yet only PerName uses them: GrantAll overrides the
    // no for the scan, and RefuseAll the yes for the camera. Under PerName a name without an
    // answer is refused.
    const Case cases[] = {
        {PermissionPolicy::GrantAll, {kLocation, kScan, kCamera}},
        {PermissionPolicy::RefuseAll, {}},
        {PermissionPolicy::PerName, {kCamera}},  // scan answered no, location never answered
    };
    for (const Case& c : cases) {
        // Grants outlast a change of policy, so each round must start clean.
        Permissions::Reset();
        Permissions::SetPolicy(c.policy);
        Permissions::SetAnswer(kCamera, true);
        Permissions::SetAnswer(kScan, false);
        // Setting an answer grants nothing by itself; only a request does.
        EXPECT_FALSE(Permissions::Check(kCamera));
        Permissions::Request({kLocation, kScan, kCamera});
        std::vector<std::string> expected = c.granted;
        // GrantedList answers in sorted order, so the expected names are sorted too.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Permissions::GrantedList(), expected);
        for (const std::string& name : {kLocation, kScan, kCamera}) {
            const bool granted =
                std::find(expected.begin(), expected.end(), name) != expected.end();
            EXPECT_EQ(Permissions::Check(name), granted) << name;
        }
    }
}

TEST_F(PermissionsTest, LogKeepsEachRequestAndGrantsStay) {
    Permissions::Grant(kLocation);
    Permissions::SetPolicy(PermissionPolicy::RefuseAll);
    Permissions::Request({kScan, "", kCamera});
    Permissions::Request({""});
    Permissions::Request({});
    Permissions::SetPolicy(PermissionPolicy::GrantAll);
    Permissions::Request({kCamera});
    // Empty names are dropped, and a request with no names left is not logged. That leaves two
    // entries for the four requests so far.
    const std::vector<std::vector<std::string>> log = {{kScan, kCamera}, {kCamera}};
    EXPECT_EQ(Permissions::RequestLog(), log);
    // The camera was refused first and granted by the later request. The scan was not asked for
    // again, so it stays out.
    EXPECT_EQ(Permissions::GrantedList(), (std::vector<std::string>{kLocation, kCamera}));
    Permissions::SetPolicy(PermissionPolicy::RefuseAll);
    Permissions::Request({kLocation});
    EXPECT_TRUE(Permissions::Check(kLocation));  // a refusal never takes a grant back
    EXPECT_FALSE(Permissions::Check(""));
    // Granting an empty name does nothing, and the count stays at two.
    Permissions::Grant("");
    EXPECT_EQ(Permissions::GrantedList().size(), 2u);
}

TEST_F(PermissionsTest, ApiLevel) {
    EXPECT_EQ(Permissions::ApiLevel(), 33);
    Permissions::SetApiLevel(30);
    EXPECT_EQ(Permissions::ApiLevel(), 30);
    // Reset also brings back the default level of 33.
    Permissions::Reset();
    EXPECT_EQ(Permissions::ApiLevel(), 33);
}

}  // namespace
