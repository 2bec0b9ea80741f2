#include <gtest/gtest.h>

#include <string>

#include "screens/shop/offers/subsidy_window.h"
#include "tests/presentation/registry_walk.h"
#include "tests/screens/shop/offers/offers_env.h"

namespace lk::test {
namespace {

class OfferWindowsTest : public OffersEnv {};

TEST_F(OfferWindowsTest, EveryWindowOfTheGameBuildsFromItsTemplateAndOursOpenWithoutAProblem) {
  StartHome();
  lk::testing::ExpectEveryRegisteredTemplateBuilds(*WindowMgr::INSTANCE, *ObjectMgr::INSTANCE);
  Wait(0.5);
  for (const char* name : {"BankWindow", "OfflineEarningWindow", "SubsidyWindow", "MysteriousBoxWindow",
                           "GuestFreeWindow", "GuestFirstWindow", "OneClickMergeWindow", "LevelTwoBuildWindow",
                           "ShopWindow", "ShopTipsWindow", "MaterialDetailsWindow"}) {
    SCOPED_TRACE(name);
    Problems::Clear();
    ASSERT_NE(WindowMgr::INSTANCE->ShowByName(name), nullptr);
    Wait(0.5);
    EXPECT_EQ(Errors(), 0u) << ProblemList();
    WindowMgr::INSTANCE->CloseAllWindow();
    Wait(0.1);
  }
}

}  // namespace
}  // namespace lk::test
