#pragma once

#include <string>

/// What the Java side, or a host in its place, tells the game. Call these on the main thread.
namespace game::native {

// Before the launch.

void SetVersion(const std::string& version);
void SetSDCard(const std::string& path);
void SetIdfa(const std::string& advertisingId);

// While the game runs.

/// The receipt is stored first, so that a purchase survives whatever happens next.
void PaySuccessed(const std::string& receipt);

enum class LoginProvider { WeChat, QQ, Google };
/// Logs in with the provider's authorisation code.
void OnLoginResponse(LoginProvider provider, const std::string& code);

}  // namespace game::native
