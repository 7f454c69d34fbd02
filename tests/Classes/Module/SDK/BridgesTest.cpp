/*
 * Covers the calls between the game and the device: sharing a screenshot, playing music and
 * receiving the advertising id. A share saves a picture named after the current time and hands its
 * path to the Java side, which writes it to a file that the tests read.
 */
#include "API/Natives.h"
#include "Module/Interface/IConfig.h"
#include "Module/Interface/IFacebookSDK.h"
#include "Module/Interface/IOther.h"
#include "Module/Interface/IPhone.h"
#include "engine/audio/Audio.h"
#include "engine/base/Clock.h"
#include "host/desktop/JavaStandIn.h"
#include "tests/Classes/support/GameTest.h"

namespace {

struct Share : test::GameTest {
    // The name holds the current milliseconds, so it matches the game's only while the clock has
    // not moved since.
    static std::string PictureName() { return tools::Format("share_%lld.png", engine::wallClockMs()); }
    std::string Shares() const { return test::ReadFile(m_writable.Path() / host::JavaStandIn::kSharesFile); }
    void Capture() {
        Draw();
        Run(kFrameMs);
    }

    host::JavaStandIn java;
};

TEST_F(Share, AFailedCaptureAlertsAndKeepsItsCallbackForTheNextShare) {
    const tcore::ISceneLayer* layer = EnterScene("login");
    int shared = 0;
    // Writing a file below the picture's path turns that path into a folder, so saving the picture
    // must fail.
    m_writable.Write(PictureName() + "/in the way", "");
    g_fbsdk->SharePic([&] { ++shared; });
    EXPECT_TRUE(layer->IsLoading());
    Capture();
    EXPECT_FALSE(layer->IsLoading());
    EXPECT_TRUE(Shows("cat screen error"));
    EXPECT_EQ(shared, 0);

    const std::filesystem::path picture = m_writable.Path() / PictureName();
    // No callback is given, so the count of 1 comes from the one kept by the failed share.
    g_fbsdk->SharePic({});
    Capture();
    EXPECT_EQ(shared, 1);
    EXPECT_TRUE(exists(picture));
    // A single line: the failed capture handed nothing over.
    EXPECT_EQ(Shares(), "sharePicToTwitter\t" + picture.string() + "\tVery cool tank, wait for you to fight with it\n");
}

using Device = test::GameTest;

TEST_F(Device, MusicKeepsToItsSwitchAndTheAdvertisingIdToTheLaunch) {
    // The id is set after the launch and is no longer accepted.
    game::native::SetIdfa("too late");
    EXPECT_EQ(g_phone->GetIDFA(), "");

    g_config->SetBgmEnable(false);
    g_other->PlayBGM(tcore::kClickSound, 1);
    EXPECT_TRUE(engine::audio().playing().empty());
    g_config->SetBgmEnable(true);
    g_other->PlayBGM(tcore::kClickSound, 1);
    EXPECT_EQ(engine::audio().playing().size(), 1u);
}

}  // namespace
