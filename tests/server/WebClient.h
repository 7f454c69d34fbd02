#pragma once

#include <json/json.h>

#include <cstdint>
#include <map>
#include <string>

namespace test {

/// One player at the web API, speaking nothing but HTTP.
class WebClient {
public:
    using Form = std::map<std::string, std::string>;

    explicit WebClient(int port) : m_port(port) {}

    /// Logs in as the guest with that device id, and answers the quick login's value.
    Json::Value LogIn(const std::string& device);
    /// Logs in, and creates the player `name` unless it is there. Answers the account.
    Json::Value Enter(const std::string& name);

    /// The whole reply to "/tank/PATH". The account and the token are added where `form` has none.
    Json::Value Post(const std::string& path, Form form = {}) const;
    int Code(const std::string& path, const Form& form = {}) const;
    /// Fails the test when the request is refused.
    Json::Value Value(const std::string& path, const Form& form = {}) const;

    std::int64_t Id() const { return std::stoll(m_account); }
    const std::string& Token() const { return m_token; }
    void UsePort(int port) { m_port = port; }

private:
    int m_port;
    std::string m_account;
    std::string m_token;
};

}  // namespace test
