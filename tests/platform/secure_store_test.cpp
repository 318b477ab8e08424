/*
 * Runs the keyring store with the session bus address taken out of the environment, so that
 * secrets stay in the store object, and checks overwriting, removal and that they end with the
 * store.
 */
#include <cstdlib>

#include "platform/account_services.h"
#include "support/runtime_test.h"

namespace corvessa {
namespace {

/// Without a session bus there is no keyring to reach; the secrets then last as long as the store.
class SecureStoreTest : public RuntimeTest {
protected:
    SecureStoreTest() {
        // Copied into bus_ because unsetenv may invalidate the pointer from getenv; bus_ stays
        // empty if the variable was unset, and the destructor then restores nothing.
        if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) bus_ = address;
        unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    ~SecureStoreTest() override {
        if (bus_) setenv("DBUS_SESSION_BUS_ADDRESS", bus_->c_str(), 1);
    }

private:
    std::optional<std::string> bus_;
};

TEST_F(SecureStoreTest, WithoutAKeyringSecretsAreKeptInMemory) {
    KeyringSecureStore store;
    EXPECT_FALSE(store.HasKeyring());
    EXPECT_EQ(store.Read("apple_token"), std::nullopt);
    store.Write("apple_token", "first");
    store.Write("apple_token", "second");
    store.Write("apple_raw_nonce", "nonce");
    EXPECT_EQ(store.Read("apple_token"), "second");
    store.Remove("apple_token");
    store.Remove("never_written");
    EXPECT_EQ(store.Read("apple_token"), std::nullopt);
    EXPECT_EQ(store.Read("apple_raw_nonce"), "nonce");
    EXPECT_EQ(KeyringSecureStore().Read("apple_raw_nonce"), std::nullopt) << "another store, as a later run";
}

}  // namespace
}  // namespace corvessa
