/*
 * Builds the form body of a request and records its outcome. Sending and disposal are left to the
 * service, which owns the request's memory.
 */
#include "Core/httper/HttpRequest.h"

#include <string>
#include <string_view>

#include "Core/httper/Httper.h"
#include "engine/net/Http.h"

namespace tcore {
namespace {

std::string FormEncoded(const char* text) {
    constexpr std::string_view kPlain = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : std::string_view(text ? text : "")) {
        // Unsigned, because a byte above 127 could be negative as a `char` and index outside the
        // digits. A plus sign, 43, gives 2 and 11, hence "%2B".
        const auto byte = static_cast<unsigned char>(character);
        if (kPlain.find(character) != std::string_view::npos) {
            encoded += character;
        } else if (character == ' ') {
            encoded += '+';
        } else {
            encoded += {'%', kHexDigits[byte / 16], kHexDigits[byte % 16]};
        }
    }
    return encoded;
}

}  // namespace

void HttpRequest::PostParam(const char* key, const char* value) {
    if (!parameters.IsEmpty()) parameters << "&";
    parameters << FormEncoded(key).c_str() << "=" << FormEncoded(value).c_str();
}

void HttpRequest::DoRequest() {
    GetHttperInstance()->Push(this);
}

// Only for a request that was not sent: a queued one is still referred to by its lane.
void HttpRequest::Cancel() {
    GetHttperInstance()->GiveBack(this);
}

void HttpRequest::SetOutcome(const engine::HttpResponse& answer) {
    if (answer.succeeded()) {
        // The zero byte counts in the size, so a body of 5 bytes is reported as 6.
        response.PushData(answer.body.c_str(), static_cast<int>(answer.body.size()) + 1);
    } else {
        errorCode = answer.code != 0 ? answer.code : engine::HttpResponse::kNoAnswer;
    }
}

}  // namespace tcore
