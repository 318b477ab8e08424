/*
 * Starts a driver on one empty scene and gathers the log's error lines from before that start.
 */
#include "support/runtime_test.h"

namespace corvessa {
namespace {

DriverOptions EmptyScene(const Path& folder, FileOperations& files) {
    DriverOptions options{{.dataFolder = folder}};
    options.files = &files;
    options.start = [] {
        Scenes::Instance().Define("Test", [](Object& /*scene*/) {});
        Scenes::Instance().LoadNow("Test");
    };
    return options;
}

}  // namespace

RuntimeTest::RuntimeTest()
    : listener_([this](LogLevel level, std::string_view line) {
          if (level == LogLevel::Error) errors_.emplace_back(line);
      }),
      driver(EmptyScene(folder.path(), files)) {}

RuntimeTest::~RuntimeTest() {
    // Quitting comes before the check, so that errors logged during the shutdown count too.
    driver.Quit();
    EXPECT_THAT(errors_, testing::IsEmpty()) << "unexpected error lines in the log";
}

}  // namespace corvessa
