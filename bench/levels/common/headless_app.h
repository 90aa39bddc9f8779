// The app as wickmoor --headless builds it, in one object: virtual clock, stage, main loop,
// silent sound, downloads, services and the shell, over a private folder of its own.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace wm::app {
struct ScriptOutcome;
}
namespace wm::rt {
class SoundSystem;
}
namespace wm::shell {
class ShellServices;
}

namespace wm::bench {

class HeadlessApp {
public:
    // folder: an empty private folder for this run's save files.
    explicit HeadlessApp(const std::filesystem::path& folder);
    ~HeadlessApp();

    // Plays a play script from the shell's start; the outcome says what failed.
    app::ScriptOutcome play(const std::string& scriptFile);
    int64_t virtualMs() const;  // virtual time since the start

    // For binding a level by hand, as the shell does on a level's first opening.
    shell::ShellServices& shell();
    rt::SoundSystem& sound();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// Peak resident memory of this process so far, in megabytes.
double peakResidentMb();

}  // namespace wm::bench
