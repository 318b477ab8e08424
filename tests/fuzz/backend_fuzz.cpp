// What the backend sends back, to each of the game's clients that reads it: the sign-in, the cloud save (read and
// merged into the record), the remote configuration fetch, a gift code's bundle (handed to the reward panel), the
// house ads' campaigns and the sign-in platform's log-in. The first byte of an input picks the client; the rest is the
// body of every answer.

#include <cstddef>
#include <cstdint>

#include "backend/embedded_http_client.h"
#include "core/save/data_controller.h"
#include "engine/runtime/runtime.h"
#include "engine/services/account.h"
#include "engine/storage/data_folder.h"
#include "fuzz_game.h"
#include "liveops/rewards/gift_code_reward.h"
#include "liveops/rewards/reward_panel.h"
#include "online/hosted/firebase_service_controller.h"

namespace corvessa::fuzz {
namespace {

enum Client { SIGN_IN, CLOUD_SAVE, REMOTE_CONFIG, GIFT_CODE, CAMPAIGNS, PLATFORM_LOG_IN, CLIENTS };

std::shared_ptr<FuzzHttp> network;

HttpResponse Answer(std::string body) {
    return {.status = 200, .headers = {{"Content-Type", "application/json"}}, .body = std::move(body)};
}

/// Signs in with whatever the backend answers; true once it has answered either way.
bool SignIn(FuzzGame& game) {
    bool answered = false;
    FirebaseServiceController::Instance()->SignInWithFBToken(
        "token", [&answered](const std::string&) { answered = true; },
        [&answered](const std::string&) { answered = true; });
    return game.driver().RunUntil([&answered] { return answered; }, 2);
}

void Run(FuzzGame& game, Client client, const std::string& body) {
    FirebaseServiceController& firebase = *FirebaseServiceController::Instance();
    switch (client) {
        case SIGN_IN:
            network->answer = Answer(body);
            Expect(SignIn(game), "a sign-in is answered");
            break;
        case CLOUD_SAVE: {
            network->answer = Answer(R"({"userId": "fuzz", "displayName": "Fuzz", "idToken": "id"})");
            Expect(SignIn(game) && firebase.firebaseUser, "the sign-in succeeds");
            network->answer = Answer(body);
            bool answered = false;
            firebase.SaveDataToDatabase([&answered](const std::string&, bool) { answered = true; },
                                        [&answered](const std::string&) { answered = true; });
            Expect(game.driver().RunUntil([&answered] { return answered; }, 2), "a merge is answered");
            DataController::Instance()->SaveData();
            game.driver().Wait(7);  // the push that follows a change
            break;
        }
        case REMOTE_CONFIG: {
            network->answer = Answer(body);
            RemoteConfig& config = Service<RemoteConfig>();
            Future<FetchResult> fetched = config.Fetch();
            Expect(game.driver().RunUntil([&fetched] { return fetched.Ready(); }, 2), "a fetch is answered");
            config.Activate();
            for (const auto& [key, value] : config.AllValues()) Expect(config.Text(key) == value, "values read back");
            break;
        }
        case GIFT_CODE:
            network->answer = Answer(body);
            network->TakeSent();
            RedeemGiftCodeReward("GIFT", RewardPanelTemplate, {});
            Expect(!network->TakeSent().empty(), "a gift code is sent to be checked");
            game.driver().Wait(3);
            break;
        case CAMPAIGNS:
            // The house ads ask for their campaigns a few seconds after the start.
            game.Restart();
            network->answer = Answer(body);
            network->TakeSent();
            game.driver().Wait(6);
            Expect(!network->TakeSent().empty(), "the house ads ask for their campaigns");
            break;
        case PLATFORM_LOG_IN: {
            // The platform's own log-in, through its dialog, as the player would.
            network->answer = Answer(body);
            Future<PlatformLogInResult> result = Service<SignInPlatform>().LogInWithReadPermissions({});
            game.driver().Step(2);
            game.driver().Tap("AccountName");
            game.driver().Type("fuzz");
            game.driver().Tap("SignIn");
            Expect(game.driver().RunUntil([&result] { return result.Ready(); }, 2), "a log-in is answered");
            const bool loggedIn = result.Value().error.empty() && !result.Value().cancelled;
            Expect(loggedIn == Service<SignInPlatform>().IsLoggedIn(), "a log-in that succeeds keeps its token");
            Service<SignInPlatform>().LogOut();
            break;
        }
        case CLIENTS: break;
    }
    network->answer.reset();
    // Looked up again, as a restart makes a new one.
    FirebaseServiceController& now = *FirebaseServiceController::Instance();
    now.SignOutAuth();
    now.firebaseUser.reset();
    game.driver().Step();
}

}  // namespace
}  // namespace corvessa::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace corvessa;
    static fuzz::FuzzGame game({.adjustSetup = [](RuntimeSetup& setup) {
        fuzz::network = std::make_shared<fuzz::FuzzHttp>(std::make_unique<EmbeddedHttpClient>(
            setup.dataFolder->path() / "local-backend", setup.assetFolder / "creatives"));
        setup.services.Provide<HttpClient>(fuzz::network);
    }});
    const auto choice = fuzz::Split(data, size, fuzz::CLIENTS);
    if (!choice) return 0;
    fuzz::Run(game, fuzz::Client(choice->index), choice->text);
    return 0;
}
