#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/storage/json.h"

namespace corvessa {

/// Which backend the SDK talks to.
enum class NuvexEnvironment { Production = 0, Development = 1 };

/// "Production" or "Development"; empty for any other value.
const char* NuvexEnvironmentName(NuvexEnvironment environment);

/// How the SDK encodes request bodies; JSON is the one encoding.
enum class RequestContentType { Json = 0 };

/// The SDK's version, as the backend is told it.
inline constexpr const char* NUVEX_SDK_VERSION = "1.1.3.0";

/// The values that a login answer may change, for the rest of the run.
struct Constants {
    /// Events an analytics batch.
    int LogBatchSize = 10;
    /// Seconds of the score-send throttle.
    int DelayTimeSendScore = 20;

    static Constants& Current();
};

/// The login body: who is asking, on what.
struct LoginInfo {
    std::string appId;
    std::string deviceId;
    std::string version;
    /// 1 Android and anything else, 2 iPhone, 3 the web player.
    int os = 1;
    std::string pkName;
    std::string sdkVersion = NUVEX_SDK_VERSION;
    JSON_FIELDS(appId, deviceId, version, os, pkName, sdkVersion)

    LoginInfo() = default;
    /// The trimmed id, this device and this build, on this platform (`GetOS`).
    explicit LoginInfo(std::string_view appId) : LoginInfo(appId, GetOS()) {}
    /// As above with that `os`; the package id unless `os` is 3.
    LoginInfo(std::string_view appId, int os);

    /// This platform's `os`: the desktop build counts as "any other platform", 1.
    static int GetOS() { return 1; }
    bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }
};

/// The backend's answer to a login: the token, the server's time and the user.
struct LoginResponse {
    std::string accessToken;
    /// The server's UTC time in ticks of 100 ns.
    std::int64_t utcTime = 0;
    std::string userId;
    int logBatchSize = Constants::Current().LogBatchSize;
    int delayTimeSendScore = Constants::Current().DelayTimeSendScore;
    JSON_FIELDS(accessToken, utcTime, userId, logBatchSize, delayTimeSendScore)
};

/// The backend's configuration for this app: its environment and its data.
struct ConfigResponse {
    NuvexEnvironment environment = NuvexEnvironment::Production;
    std::string data;
    JSON_FIELDS(environment, data)
};

/// The backend's error body.
struct ErrorMessage {
    std::string Message;
    JSON_FIELDS(Message)
};

/// One message of the user's mailbox.
struct MailBoxItem {
    bool read = false;
    bool used = false;
    std::string metaData;
    JSON_FIELDS(read, used, metaData)
};

/// One value of an analytics event. Numbers travel as their decimal text.
struct Parameter {
    std::string name;
    std::string value;

    Parameter(std::string parameterName, std::string text) : name(std::move(parameterName)), value(std::move(text)) {}
    Parameter(std::string parameterName, const char* text) : name(std::move(parameterName)), value(text ? text : "") {}
    Parameter(std::string parameterName, std::int64_t number);
    Parameter(std::string parameterName, int number) : Parameter(std::move(parameterName), std::int64_t{number}) {}
    Parameter(std::string parameterName, double number);
};

/// One analytics event, as it goes into a batch.
struct EventItem {
    std::string eventName;
    std::vector<Parameter> parameters;

    void AddParameter(Parameter parameter) { parameters.push_back(std::move(parameter)); }
    /// {"eventName": ..., "parameters": {name: "value", ...}}: in the order added; a repeated name keeps its place
    /// and takes the later value.
    std::string ToJson() const;
};

}  // namespace corvessa
