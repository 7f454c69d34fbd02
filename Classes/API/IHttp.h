#pragma once

#include "API/IContext.h"

namespace tcore {

enum eHttpDataType { eHttpData_Picture = 0, eHttpData_WebApi = 1 };

/// Hears exactly one of the two answers for each of its requests, on the main thread. It must outlive them.
class IHttpResponse {
public:
    virtual ~IHttpResponse() = default;

    /// `code` is the HTTP status, or -1 when no answer came.
    virtual void OnError(int id, int code, const IContext& context) = 0;
    /// The body and one zero byte, which `length` counts. Good only during the call.
    virtual void OnResponse(int id, const void* data, int length, const IContext& context) = 0;
    virtual bool IsRequesting() { return m_requestsInFlight != 0; }

private:
    friend class Httper;
    int m_requestsInFlight = 0;
};

/// A request being put together (`ICore::GetHttpRequest`): a form POST, or a GET when it has no parameters.
class IHttpRequest {
public:
    virtual ~IHttpRequest() = default;

    /// Both texts are form-encoded here.
    virtual void PostParam(const char* key, const char* value) = 0;
    /// Sends it. The request belongs to the core from now on.
    virtual void DoRequest() = 0;
    /// Gives back a request that will not be sent; it is not answered.
    virtual void Cancel() = 0;
};

}  // namespace tcore
