#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "API/ICore.h"
#include "Module/Common/Reply.h"

namespace game {

/// The base of a module or panel that sends web requests; it must outlive them. Every reply and every transport error
/// first ends the level of the waiting overlay that its own request began, if any, and then goes to what was
/// registered for the request's id:
///
///     RegisterReply(kBuySkin, HANDLER(UITanks::OnSkinBought), [this](int skinId) { RequestBuySkin(skinId); });
class WebResponder : public tcore::IHttpResponse {
public:
    using ReplyHandler = std::function<void(const Reply&)>;

    /// `onReply` gets every reply, malformed ones and refusals too. `onError` is called when none came, usually to send
    /// the request again, and may take the request's context.
    void RegisterReply(int id, ReplyHandler onReply, std::function<void(long long context)> onError = {});
    void RegisterReply(int id, ReplyHandler onReply, std::function<void()> onError);

    void OnResponse(int id, const void* data, int length, const tcore::IContext& context) final;
    void OnError(int id, int code, const tcore::IContext& context) final;

    /// Called when the player switches accounts. What was asked for the account before then gets neither its reply
    /// nor its error.
    static void ForgetEarlierAccounts();

private:
    friend class WebRequest;

    struct Route {
        ReplyHandler onReply;
        std::function<void(long long)> onError;
    };
    /// The login that a request was made in: the account, its session token, and the account switches before it.
    struct Login {
        long long account;
        std::string token;
        int switches;
        bool operator==(const Login&) const = default;
    };
    /// A spending request that is out: its id, in the login that it was made in. A request of an earlier login does
    /// not hold up the same request of the next one.
    using Spend = std::pair<int, int>;
    /// A request on its way. One that named an account is answered only in the login that it was made in: its reply
    /// would otherwise be taken for another account's, or for another login's, as when two logins are answered.
    struct Pending {
        long long context;
        std::optional<Login> login;
        /// The level of the overlay that waits for the answer, on the layer that it was shown on.
        engine::Ref<tcore::ISceneLayer> layer;
        int wait = 0;
        /// What may not go again until the answer, for a request that spends.
        std::optional<Spend> spends;
    };

    /// The ticket that goes with the request in place of its context. Nothing when the request spends and one of
    /// its id is out already.
    std::optional<long long> Expect(int id, long long context, bool spends);
    /// For a request that could not be made: it is not out, and nothing waits for it.
    void Unexpect(long long ticket);
    /// Whether a request of the id shows the waiting overlay: not when it repeats one that has failed more than a few
    /// times in a row, so that the player can leave while it is repeated. A request that the player asks for anew
    /// always shows it. One made while an error of its id is handled repeats it.
    bool MayWaitFor(int id, bool repeats) const;
    void NameAccount(long long ticket);
    void Wait(long long ticket, const std::string& text);
    static Login LoginNow();
    /// The request's context, or nothing when its answer is not wanted. Either way the request is no longer out.
    std::optional<long long> Claim(const tcore::IContext& ticket);

    std::map<int, Route> m_routes;
    std::map<long long, Pending> m_pending;
    std::set<Spend> m_spendsOut;
    /// Of each id whose last request got no answer, how many failed in a row.
    std::map<int, int> m_failures;
    /// The id whose error is being handled now: a request of it made meanwhile is that error's repeat.
    std::optional<int> m_repeating;
    long long m_nextTicket = 0;
    static inline int s_switches = 0;
};

/// A form post to the web API. The parameters go out in the order given:
///
///     WebRequest(kBuyTank, "/tank/picktank/buyTank", this, tankId)
///         .Account().Token().Param("tankId", tankId)
///         .Send("Requesting for buying a tank");
class [[nodiscard]] WebRequest {
public:
    /// Whether the request spends or receives money, goods or rewards. Such a request goes one at a time: while one
    /// of its id is out for its responder, another is not sent, whatever asks for it (a second tap, a key, a wait
    /// that ended, a screen entered again). Its reply, its error or a reply dropped for another login lets it go again.
    enum class Spends { No, Yes };

    /// `context` comes back with the reply or the error.
    WebRequest(int id, const char* path, WebResponder* responder, long long context = 0, Spends spends = Spends::No);
    /// One that was never sent is not out: the same request may go at once.
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    /// "account" and "token" of the logged-in player.
    [[nodiscard]] WebRequest& Account();
    [[nodiscard]] WebRequest& Token();
    [[nodiscard]] WebRequest& Param(const char* key, const std::string& value);
    [[nodiscard]] WebRequest& Param(const char* key, long long value);
    /// It repeats one that failed, though not from that one's error, as what waits to be posted again does.
    [[nodiscard]] WebRequest& Repeating();

    /// Sends it and shows the waiting overlay, whose text may be empty, until its own answer. False when it went
    /// nowhere: it spends and one of its id is out, or no request could be had (a failed check).
    bool Send(const std::string& waitingText);
    bool SendWithoutOverlay();

private:
    int m_id;
    WebResponder* m_responder;
    std::optional<long long> m_ticket;
    tcore::IHttpRequest* m_request = nullptr;
    bool m_repeats = false;
};

}  // namespace game
