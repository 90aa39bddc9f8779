// The platform objects the shell runs and hands to every level: one stage, one clock, one set of
// timers and tweens, one sound system, one private folder, one downloader, one browser, one settings
// table. The shell owns none of them; the app builds them and they outlive every level.
#pragma once

namespace wm::rt {
class Stage;
class Clock;
class Timers;
class Tweens;
class Lifecycle;
class SoundSystem;
class Downloader;
class WebPages;
class Settings;
namespace files {
class PrivateFolder;
}
}  // namespace wm::rt

namespace wm::shell {

struct PlatformServices {
    rt::Stage& stage;
    const rt::Clock& clock;
    rt::Timers& timers;
    rt::Tweens& tweens;
    rt::Lifecycle& lifecycle;
    rt::SoundSystem& sound;
    rt::files::PrivateFolder& files;  // where the save files live
    rt::Downloader& downloads;
    rt::WebPages& browser;   // opens http(s) pages; a recorder in tests
    rt::Settings& settings;
};

}  // namespace wm::shell
