/*
 * Builds the `RuntimeSetup` that the runtime starts from: first the settings, then the data
 * folder, then the services, group by group. The helpers each fill in one group and rely on what
 * is already in `setup`, so they cannot run before the settings are merged and the folder is open.
 */
#include "app/setup.h"

#include "backend/embedded_http_client.h"
#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "platform/account_services.h"
#include "platform/consent_stand_in.h"
#include "platform/curl_http_client.h"
#include "platform/http_hosted_backend.h"
#include "platform/journal_services.h"
#include "platform/mediation_stand_in.h"
#include "platform/notification_schedule.h"
#include "platform/plugin_video_decoder.h"
#include "platform/routing_http_client.h"
#include "platform/sdl_image_codec.h"

namespace corvessa {
namespace {

void ProvideNetwork(RuntimeSetup& setup) {
    // The routing client owns both clients it is given. The embedded one works in "local-backend"
    // inside the player's data folder and takes its creatives from the assets.
    setup.services.Provide<HttpClient>(std::make_shared<RoutingHttpClient>(
        std::make_unique<EmbeddedHttpClient>(setup.dataFolder->path() / "local-backend",
                                             setup.assetFolder / "creatives"),
        std::make_unique<CurlHttpClient>()));
    setup.services.Provide<BackgroundHttp>(std::make_shared<CurlBackgroundHttp>());
    setup.services.Provide<HostedBackend>(std::make_shared<HttpHostedBackend>());
    setup.services.Provide<RemoteConfig>(std::make_shared<HttpRemoteConfig>(*setup.dataFolder));
}

void ProvideJournalled(RuntimeSetup& setup) {
    // The three services below are built on this one journal. It is also provided as a service
    // itself, so that it does not end with this function's own pointer.
    const auto journal = std::make_shared<Journal>(setup.dataFolder->path() / Journal::FILE_NAME);
    setup.services.Provide<Journal>(journal);
    setup.services.Provide<Analytics>(std::make_shared<JournalAnalytics>(*journal));
    setup.services.Provide<Attribution>(std::make_shared<JournalAttribution>(*journal, setup.settings));
    setup.services.Provide<Notifications>(std::make_shared<NotificationSchedule>(*journal));
}

/// The vendors' services that the game has stand-ins for.
void ProvideStandIns(RuntimeSetup& setup) {
    setup.services.Provide<AdMediation>(std::make_shared<MediationStandIn>());
    // The consent service and the native preferences share this one record, so both work from the
    // same answers.
    const auto consent = std::make_shared<ConsentRecord>(setup.dataFolder);
    setup.services.Provide<ConsentService>(
        std::make_shared<ConsentStandIn>(consent, ConsentStandIn::Asking::UntilAnswered));
    setup.services.Provide<NativePreferences>(std::make_shared<NativePreferencesStandIn>(consent));
    ProvideAccountServices(setup.services, std::make_shared<KeyringSecureStore>());
}

}  // namespace

RuntimeSetup PrepareRun(const RunOptions& options, FileOperations& files) {
    RuntimeSetup setup{.assetFolder = Assets::DefaultFolder(), .screenSize = options.size};
    setup.settings.Merge(setup.assetFolder / "data/settings.json");
    // Merged after the built-in file, so that a member given in both takes the value from here.
    if (!options.settingsFile.empty()) setup.settings.Merge(options.settingsFile);
    // The network, journal and consent services take this folder or its path, so it has to exist
    // before the calls below.
    setup.dataFolder = std::make_shared<DataFolder>(options.dataFolder, files);

    setup.services.Provide<ImageCodec>(std::make_shared<SdlImageCodec>());
    setup.services.Provide<VideoDecoder>(std::make_shared<PluginVideoDecoder>());
    ProvideNetwork(setup);
    ProvideJournalled(setup);
    ProvideStandIns(setup);
    return setup;
}

}  // namespace corvessa
