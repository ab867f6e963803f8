// The package identifier: the build refuses one whose pack ids would not fit a waiting request,
// and the pack ids it makes are the only products a slot keeps requests of.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "state/CPurchaseRequests.h"
#include "state/StorePackage.h"

namespace {

// Whether the build's check accepts the identifier.
bool Configures(const std::string& id) {
    const std::string cmd = std::string(TD_CMAKE_COMMAND) + " -DTD_PACKAGE_ID=" + id + " -P " + TD_SOURCE_DIR +
                            "/cmake/CheckPackageId.cmake >/dev/null 2>&1";
    return std::system(cmd.c_str()) == 0;
}

TEST(StorePackage, TheBuildRefusesAnIdentifierWhosePackIdsDoNotFit) {
    const std::string longest = "org." + std::string(CPurchaseRequests::kIdBytes - 2 - 4, 'a');
    const struct {
        std::string id;
        bool accepted;
    } cases[] = {
        {"org.td.defence", true},
        {longest, true},         // its pack ids take all 63 bytes
        {longest + "b", false},  // 62 characters
        {"nodots", false},
        {"org..td", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Configures(c.id), c.accepted) << c.id;
    CPurchaseRequests requests;
    EXPECT_TRUE(requests.Add(longest + ".5"));
}

TEST(StorePackage, OnlyThePackIdsOfTheIdentifierArePacks) {
    EXPECT_EQ(PackId(3), GetPackageId() + ".3");
    for (int n = 1; n <= kPacks; ++n) EXPECT_TRUE(IsPackId(PackId(n))) << n;
    for (const std::string& id : std::vector<std::string>{PackId(0), PackId(kPacks + 1), GetPackageId(),
                                                          GetPackageId() + ".free.1", "review", "freegold", ""})
        EXPECT_FALSE(IsPackId(id)) << id;
}

}  // namespace
