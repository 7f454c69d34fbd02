/*
 * Checks what the desktop gives the game in place of its Java side. The tests make a JavaStandIn,
 * send it calls through engine::callJava, and read the results where they end up: in the launch
 * settings, in files of the writable folder, or among the waiting receipts.
 */
#include "host/desktop/JavaStandIn.h"

#include "API/LaunchSettings.h"
#include "Module/Common/Receipts.h"
#include "engine/io/Files.h"
#include "tests/Classes/support/GameTest.h"

namespace {

using host::JavaStandIn;
using DesktopHost = test::CoreTest;

std::string AdvertisingIdOf(const std::filesystem::path& folder) {
    engine::files().setWritableDirectory(folder.string());
    const JavaStandIn java;
    return tcore::GetLaunchSettings().advertisingId;
}

TEST_F(DesktopHost, MakesAnAdvertisingIdOnceForEachFolder) {
    const test::TempDir other;
    const std::string id = AdvertisingIdOf(m_writable.Path());
    EXPECT_FALSE(id.empty());
    EXPECT_NE(AdvertisingIdOf(other.Path()), id);
    // The launch settings held the other folder's id just before, so this one must come from the
    // first folder.
    EXPECT_EQ(AdvertisingIdOf(m_writable.Path()), id);
    EXPECT_THROW(AdvertisingIdOf(other.Write("a file", "")), std::runtime_error);
}

TEST_F(DesktopHost, WritesAnalyticsAndSharesOneLineEach) {
    const JavaStandIn java;
    EXPECT_TRUE(engine::callJava({"TDSDK", "onLogin", {"100001", "two\nlines", 20}}));
    EXPECT_TRUE(engine::callJava({"TDSDK", "onPurchase", {"100001", 60, 0.99}}));
    EXPECT_TRUE(engine::callJava({"TwitterSDK", "sharePicToTwitter", {"a.png", "Look"}}));
    EXPECT_FALSE(engine::callJava({"GoogleSDK", "noSuchMethod"}));
    EXPECT_FALSE(engine::callJava({"NoSuchClass", "onLogin"}));
    // A line is one record, so the newline inside an argument becomes a space. The refused calls
    // leave no line.
    EXPECT_EQ(test::ReadFile(m_writable.Path() / JavaStandIn::kAnalyticsFile),
              "onLogin\t100001\ttwo lines\t20\nonPurchase\t100001\t60\t0.99\n");
    EXPECT_EQ(test::ReadFile(m_writable.Path() / JavaStandIn::kSharesFile), "sharePicToTwitter\ta.png\tLook\n");
}

TEST_F(DesktopHost, AnswersAPurchaseWithAPracticeReceiptInTheNextFrame) {
    const JavaStandIn java;
    engine::callJava({"GoogleSDK", "payToGooglePlay", {"pack_1", "order \"7\""}});
    // The receipt must not arrive inside the call itself, only with the frame that follows.
    EXPECT_THAT(game::receipts::Waiting(), testing::IsEmpty());
    Frame();
    EXPECT_THAT(game::receipts::Waiting(), testing::ElementsAre(game::receipts::Receipt{
                                               0, R"({"order_id":"order \"7\"","product_id":"pack_1"})"}));
}

}  // namespace
