/*
 * Declares the device module. GetIDFA() returns the copy made in Initialize(), so it is empty
 * before that; GetVersion() returns an empty string.
 */
#pragma once

#include "Module/Interface/IPhone.h"

namespace game {

class Phone final : public IPhone {
public:
    bool Initialize(tcore::ICore* core) override;
    bool Launch(tcore::ICore*) override { return true; }
    bool Destroy(tcore::ICore*) override { return true; }

    std::string GetIDFA() const override { return m_idfa; }
    std::string GetVersion() const override { return {}; }
    void Shake() override;

private:
    std::string m_idfa;
};

}  // namespace game
