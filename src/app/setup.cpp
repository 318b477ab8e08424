#include "app/setup.h"

#include "engine/storage/assets.h"
#include "engine/storage/data_folder.h"
#include "platform/curl_http_client.h"
#include "platform/sdl_image_codec.h"

namespace corvessa {

RuntimeSetup PrepareRun(const RunOptions& options, FileOperations& files) {
    RuntimeSetup setup{.assetFolder = Assets::DefaultFolder(), .screenSize = options.size};
    setup.settings.Merge(setup.assetFolder / "data/settings.json");
    if (!options.settingsFile.empty()) setup.settings.Merge(options.settingsFile);
    setup.dataFolder = std::make_shared<DataFolder>(options.dataFolder, files);

    setup.services.Provide<ImageCodec>(std::make_shared<SdlImageCodec>());
    setup.services.Provide<HttpClient>(std::make_shared<CurlHttpClient>());
    return setup;
}

}  // namespace corvessa
