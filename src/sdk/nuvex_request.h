#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/services/http.h"
#include "engine/storage/json.h"
#include "sdk/nuvex_models.h"

namespace corvessa {

/// One backend request, made for one send.
class RequestInfo {
public:
    RequestInfo(std::string apiUrl, std::string method, std::function<void(std::string)> callback = {})
        : uri(std::move(apiUrl)), method(std::move(method)), callback(std::move(callback)) {}

    std::string uri;
    std::string method;
    /// Gets the answer text of a background send.
    std::function<void(std::string)> callback;
    std::string bodyRaw;
    std::string contentType = "application/json";
    /// Seconds.
    int timeout = 5;

    void SetTimeout(int seconds) { timeout = seconds; }
    void SetBodyRaw(std::string body) { bodyRaw = std::move(body); }

    /// The body for the log, when it is JSON.
    std::string GetDataString() const;
    /// For the main thread's client: the time-out, "Content-Type" always, "Authorization" with a token.
    HttpRequest ToWebRequest(const std::string& token) const;
    /// A POST of form fields as "multipart/form-data", with the time-out and the token as for the main thread.
    HttpRequest ToMultiPartRequest(const std::vector<std::pair<std::string, std::string>>& formData,
                                   const std::string& token) const;
    /// For a background client: no time-out of its own.
    HttpRequest ToHttpRequestMessage(const std::string& token) const;
};

// The request side: from a model to a request body.

/// A plain request model as the body builder sees it: any record, written as JSON when it is taken in.
class ISerializableObject {
public:
    template <json::Record T>
    // NOLINTNEXTLINE(google-explicit-constructor): any plain record is one.
    ISerializableObject(const T& record) : json_(corvessa::ToJson(record)) {}

    const std::string& ToJson() const { return json_; }

private:
    std::string json_;
};

/// Fills a request's body from what is to be sent.
class INuvexRequestResolver {
public:
    virtual ~INuvexRequestResolver() = default;
    /// A JSON array of the events, in order.
    virtual void Resolve(RequestInfo& request, const std::vector<EventItem>& events) const = 0;
    virtual void Resolve(RequestInfo& request, const LoginInfo& loginInfo) const = 0;
    virtual void Resolve(RequestInfo& request, const ISerializableObject& model) const = 0;
};

/// The body builder of `NuvexCore`: JSON throughout. It holds nothing, so the send threads may share it.
class NuvexRequestResolver final : public INuvexRequestResolver {
public:
    void Resolve(RequestInfo& request, const std::vector<EventItem>& events) const override;
    void Resolve(RequestInfo& request, const LoginInfo& loginInfo) const override;
    void Resolve(RequestInfo& request, const ISerializableObject& model) const override;
};

// The answer side: from an answer body to what the caller asked for.

/// What every formatter is, whatever it gives.
class IFormatter {
public:
    virtual ~IFormatter() = default;
};

/// Decodes an answer body into a `T`. A body that does not fit throws `JsonError`.
template <class T>
class IResponseFormatter : public IFormatter {
public:
    virtual T Deserialize(std::string_view buffer) const = 0;
};

/// The body as text: empty for a body that is not UTF-8.
class StringFormatter final : public IResponseFormatter<std::string> {
public:
    std::string Deserialize(std::string_view buffer) const override;
};

/// A record mapped from the body by its fields' names; members the body lacks keep the record's defaults. An empty
/// body gives no record.
template <json::Record T>
class JsonFormatter final : public IResponseFormatter<std::optional<T>> {
public:
    std::optional<T> Deserialize(std::string_view buffer) const override {
        if (buffer.empty()) return std::nullopt;
        return FromJson<T>(buffer);
    }
};

/// Reads the array that an object holds in its one member "Items".
namespace JsonHelper {
/// The object around the array.
template <class T>
struct ItemsWrapper {
    std::vector<T> Items;
    JSON_FIELDS(Items)
};

template <class T>
std::vector<T> ArrayFromJson(std::string_view json) {
    return FromJson<ItemsWrapper<T>>(json).Items;
}
}  // namespace JsonHelper

/// A mailbox answer: its "Items"; an empty body is an empty mailbox.
class MailBoxItemFormatter final : public IResponseFormatter<std::vector<MailBoxItem>> {
public:
    std::vector<MailBoxItem> Deserialize(std::string_view buffer) const override;
};

/// The core's shared formatters.
class INuvexResponseResolver {
public:
    virtual ~INuvexResponseResolver() = default;
    virtual std::shared_ptr<const IResponseFormatter<std::optional<LoginResponse>>> GetLoginResponseFormatter()
        const = 0;
    virtual std::shared_ptr<const IResponseFormatter<std::vector<MailBoxItem>>> GetMailBoxResponseFormatter() const = 0;
};

/// The formatters of `NuvexCore`, each made once and shared by every answer.
class JsonResonseResolver final : public INuvexResponseResolver {
public:
    std::shared_ptr<const IResponseFormatter<std::optional<LoginResponse>>> GetLoginResponseFormatter() const override {
        return loginResponseFormatter_;
    }
    std::shared_ptr<const IResponseFormatter<std::vector<MailBoxItem>>> GetMailBoxResponseFormatter() const override {
        return mailBoxResponseFormatter_;
    }

private:
    std::shared_ptr<const IResponseFormatter<std::optional<LoginResponse>>> loginResponseFormatter_ =
        std::make_shared<JsonFormatter<LoginResponse>>();
    std::shared_ptr<const IResponseFormatter<std::vector<MailBoxItem>>> mailBoxResponseFormatter_ =
        std::make_shared<MailBoxItemFormatter>();
};

/// A record that an answer may lack.
template <class T>
concept OptionalRecord = requires {
    typename T::value_type;
} && std::is_same_v<T, std::optional<typename T::value_type>> && json::Record<typename T::value_type>;

/// What a success callback takes: text, a mailbox, or a record that may be missing.
template <class T>
concept AnswerType = std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<MailBoxItem>> || OptionalRecord<T>;

/// Picks the formatter for an answer type.
class ResponseResolver {
public:
    explicit ResponseResolver(std::shared_ptr<const INuvexResponseResolver> resolver);

    /// Text 0, the login answer 1, a mailbox 2.
    std::map<std::type_index, int> lookup;
    std::shared_ptr<const INuvexResponseResolver> responseResolver;

    /// The formatter of a listed type; nothing for any other.
    std::shared_ptr<const IFormatter> GetFormatter(std::type_index type) const;

    /// As above, and a new `JsonFormatter` for a record that is not listed.
    template <AnswerType T>
    std::shared_ptr<const IResponseFormatter<T>> GetFormatter() const {
        if constexpr (OptionalRecord<T>) {
            if (!lookup.contains(typeid(T))) return std::make_shared<JsonFormatter<typename T::value_type>>();
        }
        return std::dynamic_pointer_cast<const IResponseFormatter<T>>(GetFormatter(typeid(T)));
    }
};

namespace NuvexSerializer {

/// The name of an answer type for the log: a record's own name for an optional record.
template <AnswerType T>
std::string AnswerName() {
    if constexpr (OptionalRecord<T>) {
        return TypeName(typeid(typename T::value_type));
    } else {
        return TypeName(typeid(T));
    }
}

/// The answer through its formatter. A body that does not fit gives nothing, and an error line whatever the
/// switchable log says.
template <AnswerType T>
T Deserialize(std::string_view buffer, const ResponseResolver& resolver) {
    try {
        return resolver.GetFormatter<T>()->Deserialize(buffer);
    } catch (const JsonError& error) {
        Log::Error("Failed to NuvexSerializer Deserialize {} error: ${}", AnswerName<T>(), error.what());
        return T{};
    }
}

}  // namespace NuvexSerializer

}  // namespace corvessa
