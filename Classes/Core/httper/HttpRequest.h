#pragma once

#include <optional>

#include "API/IHttp.h"
#include "Core/httper/HttpData.h"
#include "Public/TString.h"
#include "engine/base/MainThread.h"

namespace engine {
struct HttpResponse;
}

namespace tcore {

/// One request, from `GetHttpRequest` until its responder has been called.
struct HttpRequest final : IHttpRequest {
    HttpRequest(eHttpDataType kind, long long id, const char* url, IHttpResponse* responder, const IContext& context)
        : kind(kind), id(id), url(url), context(context), responder(responder) {}

    void PostParam(const char* key, const char* value) override;
    void DoRequest() override;
    void Cancel() override;
    /// Keeps the body and a zero byte, or after a failure an error code, which is never 0.
    void SetOutcome(const engine::HttpResponse& answer);

    const eHttpDataType kind;
    const long long id;
    const tlib::TString<512> url;
    const IContext context;
    IHttpResponse* const responder;

    long long sentAtMs = 0;
    std::optional<engine::PendingWork> underWay;
    HttpData response;
    int errorCode = 0;  ///< 0 while no error is known
    tlib::TString<1048576> parameters;
};

}  // namespace tcore
