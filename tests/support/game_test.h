#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/config/document_source.h"
#include "core/save/data_controller.h"
#include "support/runtime_test.h"

namespace corvessa {

/// Remote configuration as a test sets it, with its fetch completed.
class TestDocuments final : public Tracked, public DocumentSource {
public:
    NameMap<std::string> values;
    bool isTestMode = false;

    NameMap<std::string> RemoteValues() const override { return values; }
    bool IsTestMode() const override { return isTestMode; }

private:
    std::string UsableRemoteText(std::string_view key) const override;
};

/// A run with the bus, the audio and the data controllers up and the save record loaded, in an empty scene and without
/// the loading screen. Changes to the documents and to `extend` count from the next `Restart`.
class GameTest : public RuntimeTest {
protected:
    /// The game starts here, so a fixture's constructor can prepare documents and files first.
    void SetUp() override { Restart(); }

    /// Quits and starts again on the same data folder, and waits for the record.
    void Restart();
    /// The same without the wait: the controllers have registered, but the record has not loaded.
    void Launch();
    void WaitForRecord();

    /// Adds or replaces a built-in document, such as "LevelsData/level_1_1", for this test alone.
    void SetBuiltIn(std::string_view name, std::string_view text);
    /// Removes the built-in documents of a folder, likewise.
    void ClearBuiltIn(std::string_view documentFolder);

    static DataController& data() { return *DataController::Instance(); }
    static GameData& record() { return data().gameData; }
    /// Marks levels 1 to `count` of a hotel as passed, without saving.
    static void PassLevels(int chapter, int count);

    TestDocuments remote;
    /// Adds to the scene of the data controllers, before any of its hooks run.
    std::function<void(Object& scene)> extend;
    /// Changes the boot scene once it is built.
    std::function<void(Object& scene)> extendBoot;
    /// For `extendBoot`: takes the game's own sources of adverts away, so that only a test's own can be ready.
    static void WithoutAdSources(Object& boot);

private:
    void StartScenes();
    Path OwnDocuments();

    TemporaryFolder ownAssets_;
};

}  // namespace corvessa
