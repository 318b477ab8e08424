#include "sdk/nuvex_request.h"

#include "engine/base/strings.h"

namespace corvessa {
namespace {

struct MailBox {
    std::vector<NuvexMailBoxItem> Items;
    JSON_FIELDS(Items)
};

}  // namespace

std::string NuvexRequestInfo::GetDataString() const {
    return !bodyRaw.empty() && contentType == "application/json" ? NuvexDecodeText(bodyRaw) : std::string();
}

HttpRequest NuvexRequestInfo::ToWebRequest(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .headers = {{"Content-Type", contentType}}, .body = bodyRaw};
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    request.timeoutSeconds = timeout;
    return request;
}

HttpRequest NuvexRequestInfo::ToHttpRequestMessage(const std::string& token) const {
    HttpRequest request{.method = method, .url = uri, .body = bodyRaw};
    if (!bodyRaw.empty()) request.headers.emplace_back("Content-Type", contentType);
    if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
    return request;
}

void NuvexRequestResolver::Resolve(NuvexRequestInfo& request, const std::vector<NuvexEventItem>& events) {
    std::string body = "[";
    for (const NuvexEventItem& event : events) {
        if (body.size() > 1) body += ',';
        body += event.ToJson();
    }
    request.SetBodyRaw(body + "]");
}

std::string NuvexDecodeText(std::string_view body) {
    return EncodeUtf8(DecodeUtf8(body)) == body ? std::string(body) : std::string();
}

std::vector<NuvexMailBoxItem> NuvexDecodeMailBox(std::string_view body) {
    if (body.empty()) return {};
    auto box = NuvexDeserialize<MailBox>(body);
    return box ? std::move(box->Items) : std::vector<NuvexMailBoxItem>{};
}

}  // namespace corvessa
