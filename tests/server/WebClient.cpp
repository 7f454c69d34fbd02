/*
 * Talks to the server's web API over HTTP and keeps the account and token of the last login, which
 * Post adds to later requests. LogIn takes two requests, as the login token from the first buys
 * the session token from the second. Value and Code read the reply that Post has parsed.
 */
#include "tests/server/WebClient.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sstream>
#include <stdexcept>

namespace test {

Json::Value WebClient::LogIn(const std::string& device) {
    const Json::Value login = Value("account/login", {{"code", device}, {"platform", "0"}});
    m_account = login["account"].asString();
    Json::Value session = Value("account/quicklogin", {{"login_token", login["login_token"].asString()}});
    m_token = session["token"].asString();
    return session;
}

Json::Value WebClient::Enter(const std::string& name) {
    const Json::Value session = LogIn("device of " + name);
    return session["res"] == "1" ? Value("account/createplayer", {{"name", name}}) : session;
}

Json::Value WebClient::Post(const std::string& path, Form form) const {
    // A map's insert leaves a key that is already there, so a test can send another account or
    // token of its own.
    form.insert({{"account", m_account}, {"token", m_token}});
    const auto response =
        httplib::Client("127.0.0.1", m_port).Post("/tank/" + path, httplib::Params(form.begin(), form.end()));
    if (!response || response->status != 200) throw std::runtime_error("no reply to " + path);
    Json::Value reply;
    std::istringstream(response->body) >> reply;
    return reply;
}

int WebClient::Code(const std::string& path, const Form& form) const {
    return Post(path, form).get("code", -1).asInt();
}

Json::Value WebClient::Value(const std::string& path, const Form& form) const {
    const Json::Value reply = Post(path, form);
    EXPECT_EQ(reply["code"], 0) << path;
    return reply["value"];
}

}  // namespace test
