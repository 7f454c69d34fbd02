#include "host/desktop/JavaStandIn.h"

#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "API/Natives.h"
#include "engine/base/MainThread.h"
#include "engine/io/Files.h"

namespace host {
namespace {

constexpr const char* kAdvertisingIdFile = "advertising_id";
constexpr const char* kSignInCodeFile = "sign_in_code";

std::string RandomId() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::random_device chance;
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& place : id) {
        if (place == 'x') place = kDigits[chance() % kDigits.size()];
    }
    return id;
}

std::string AsField(const engine::JavaArgument& argument) {
    std::ostringstream text;
    std::visit([&text](const auto& value) { text << value; }, argument);
    std::string field = text.str();
    const auto separates = [](char c) { return c == '\t' || c == '\n'; };
    std::ranges::replace_if(field, separates, ' ');
    return field;
}

std::string PracticeReceipt(const std::string& productId, const std::string& orderId) {
    Json::Value receipt;
    receipt["order_id"] = orderId;
    receipt["product_id"] = productId;
    Json::StreamWriterBuilder onOneLine;
    onOneLine["indentation"] = "";
    return Json::writeString(onOneLine, receipt);
}

}  // namespace

JavaStandIn::JavaStandIn() : m_folder(engine::files().writableDirectory()), m_signInCode(LastingId(kSignInCodeFile)) {
    game::native::SetVersion(TANK_VERSION);
    game::native::SetSDCard(m_folder);
    game::native::SetIdfa(LastingId(kAdvertisingIdFile));
    engine::setJavaBridge(this);
}

JavaStandIn::~JavaStandIn() {
    engine::setJavaBridge(nullptr);
}

bool JavaStandIn::callStatic(const engine::JavaCall& call) {
    if (call.className == "GoogleSDK") return CallGoogle(call);
    const bool isAnalytics = call.className == "TDSDK";
    if (!isAnalytics && call.className != "TwitterSDK") return false;
    Record(isAnalytics ? kAnalyticsFile : kSharesFile, call);
    return true;
}

/// Made once for each folder. Whoever knows it can log in to its account, so only the user may read it.
std::string JavaStandIn::LastingId(const char* fileName) const {
    const std::string path = m_folder + fileName;
    std::string id;
    if (std::ifstream(path) >> id) return id;
    id = RandomId();
    if (!engine::writeFile(path, id + '\n', engine::FileAccess::OwnerOnly)) {
        throw std::runtime_error("cannot write to " + m_folder);
    }
    return id;
}

void JavaStandIn::Record(const char* fileName, const engine::JavaCall& call) const {
    std::ofstream file(m_folder + fileName, std::ios::app);
    file << call.method;
    for (const engine::JavaArgument& argument : call.arguments) file << '\t' << AsField(argument);
    file << '\n';
}

/// Answers come with the next frame, as those of the Java side never come inside the call.
bool JavaStandIn::CallGoogle(const engine::JavaCall& call) const {
    if (call.method == "signInGoogle") {
        engine::postToMainThread(
            [code = m_signInCode] { game::native::OnLoginResponse(game::native::LoginProvider::Google, code); });
        return true;
    }
    if (call.method == "payToGooglePlay" && call.arguments.size() == 2) {
        const std::string receipt = PracticeReceipt(AsField(call.arguments[0]), AsField(call.arguments[1]));
        engine::postToMainThread([receipt] { game::native::PaySuccessed(receipt); });
        return true;
    }
    return call.method == "signOutGoogle";
}

}  // namespace host
