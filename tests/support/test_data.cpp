/*
 * Finds and reads test files under the folder that the build passes in as CORVESSA_TEST_DATA.
 */
#include "support/test_data.h"

#include "engine/storage/files.h"

namespace corvessa {

std::string TestData(std::string_view name) {
    return ReadRequiredFile(TestDataPath(name));
}

Path TestDataPath(std::string_view name) {
    return Path(CORVESSA_TEST_DATA) / name;
}

}  // namespace corvessa
