/*
 * Answers questions about a Linux desktop from environment variables, system files and SDL, with
 * fallbacks where the first source has nothing, and passes a few commands on to the system.
 * `Launch` and `Poll` belong together: the process id of a started program stays in `openers_`
 * until `Poll` finds that it has ended.
 */
#include "platform/desktop_device.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/crypto.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace corvessa {
namespace {

constexpr float WARNING_STRENGTH = 0.6f;
constexpr Uint32 WARNING_MS = 150;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Empty when it cannot be read.
std::string FirstLine(const char* file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return std::string(Trim(line));
}

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

}  // namespace

Path DesktopDevice::DefaultDataFolder() {
    // An unset variable gives an empty path, which is not absolute, so it falls through to the
    // home folder just as a relative one does.
    if (const Path data = Environment("XDG_DATA_HOME"); data.is_absolute()) return data / AppInfo::IDENTIFIER;
    const Path home = Environment("HOME");
    if (home.empty()) throw std::runtime_error("there is no home folder to keep the data in: use --data-dir");
    return home / ".local/share" / AppInfo::IDENTIFIER;
}

std::string DesktopDevice::UniqueId() const {
    // Hashed with the app's name, since the machine's own id is not meant to leave it.
    std::string machine = FirstLine("/etc/machine-id");
    if (machine.empty()) machine = SystemNames().nodename;
    // The user id keeps two accounts on one machine apart. Of the digest's 64 hex digits, the
    // first 32 are kept.
    return Sha256Hex(fmt::format("{} {} {}", AppInfo::IDENTIFIER, machine, getuid())).substr(0, 32);
}

std::string DesktopDevice::Model() const {
    const std::string product = FirstLine("/sys/class/dmi/id/product_name");
    const utsname names = SystemNames();
    return product.empty() ? fmt::format("{} {}", names.sysname, names.machine) : product;
}

std::string DesktopDevice::Language() const {
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), &SDL_free);
    return locales && locales->language ? locales->language : "en";
}

void DesktopDevice::VibrateWarning() {
    // The flag is set before the attempt, so a desktop without haptics is not searched again at
    // each warning.
    if (!std::exchange(lookedForHaptics_, true)) {
        try {
            haptics_.emplace(SDL_INIT_HAPTIC, "use haptics");
            if (SDL_NumHaptics() > 0) rumbler_ = SdlOwned<SDL_Haptic>(SDL_HapticOpen(0), &SDL_HapticClose);
            if (rumbler_) SDL_HapticRumbleInit(static_cast<SDL_Haptic*>(rumbler_.get()));
        } catch (const std::runtime_error& error) {
            Log::Debug("{}", error.what());
        }
    }
    if (rumbler_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(rumbler_.get()), WARNING_STRENGTH, WARNING_MS);
}

void DesktopDevice::KeepScreenAwake(bool awake) {
    awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void DesktopDevice::Launch(const std::string& link) {
    std::string opener = "xdg-open", argument = link;
    // The arguments must be writable and end with a null pointer. No shell takes part, so the link
    // arrives as one argument whatever characters it holds.
    const std::array<char*, 3> arguments{opener.data(), argument.data(), nullptr};
    pid_t process = 0;
    if (const int error = posix_spawnp(&process, opener.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        return Log::Error("Cannot open the link with {}: {}", opener, std::generic_category().message(error));
    }
    openers_.push_back(process);
}

void DesktopDevice::Poll() {
    // 0 means still running. The process id, or -1 when there is nothing to wait for, drops the
    // entry. Without this call, ended openers would linger as zombies.
    std::erase_if(openers_, [](pid_t process) { return waitpid(process, nullptr, WNOHANG) != 0; });
}

}  // namespace corvessa
