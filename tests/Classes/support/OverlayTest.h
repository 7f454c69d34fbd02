#pragma once

#include <string>
#include <vector>

#include "Module/Interface/ITDSDK.h"
#include "tests/Classes/support/BattleTest.h"

namespace test {

/// A battle, and what its overlay shows, plays and reports.
class OverlayTest : public BattleTest {
protected:
    using Texts = std::vector<std::string>;

    void SetUp() override;
    void TearDown() override;

    /// The snapshot of a tank that the server drives.
    static oObject Guard(long long id, ePlayerType type, int guardId, int group = 2);
    void PushGuard(const oObject& guard);
    void PushGuardDeath(long long id, long long killer);
    void PushScore(long long id, int score);

    /// Of the shown text at that path; empty when there is none.
    std::string TextAt(const std::string& path) const;
    /// The text of that name in each row of a list, whether shown or not.
    static Texts Column(const engine::Node* list, const std::string& text);
    /// Whether the camera has the tank at the centre of the window.
    bool CameraIsOn(long long id);

    /// How often a sound whose file name begins so was started since the last question about it.
    int TakePlays(const std::string& name);
    /// The analytics events since the last call that contain the words, each as "name value extra".
    Texts TakeReports(const std::string& words);

private:
    struct Analytics final : ITDSDK {
        bool Initialize(tcore::ICore*) override { return true; }
        bool Launch(tcore::ICore*) override { return true; }
        bool Destroy(tcore::ICore*) override { return true; }
        void Register(const std::string&, long long) override {}
        void Login(long long, const std::string&, int) override {}
        void Purchase(long long, int, float) override {}
        void PushCustomEvent(const std::string& event, const std::string& value, const std::string& extra) override;
        void ChargeRequst(const char*, const char*, double, const char*, double, const char*) override {}
        void ChargeSuccess(const char*) override {}
        void Reward(double, const char*) override {}
        void Use(const char*, int) override {}
        void MissionBegin(const char*) override {}
        void MissionCompleted(const char*) override {}
        void MissionFailed(const char*, const char*) override {}

        Texts events;
    };

    Analytics m_analytics;
    ITDSDK* m_realAnalytics = nullptr;
    Texts m_sounds;
};

}  // namespace test
