#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/runtime/scenes.h"
#include "lab/driver.h"
#include "lab/temporary_folder.h"
#include "support/failing_files.h"

namespace corvessa {

/// A runtime on a fresh data folder and a virtual clock, with one empty scene. An error line in the log fails the
/// test unless the test takes it with `TakeErrors`.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// The active scene.
    static Object& scene() { return Scenes::Instance().Active(); }
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    TemporaryFolder folder;
    FailingFiles files;

private:
    std::vector<std::string> errors_;
    LogListener listener_;

protected:
    Driver driver;
};

}  // namespace corvessa
