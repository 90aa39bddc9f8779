/*
 * Builds the services a level runs on around one main loop and a temporary folder that lives as
 * long as the rig. Pointer helpers turn a clip into the centre of its stage bounds and feed that
 * point to the loop; sound queries read the sound system for what plays now and the recording
 * backend for what was started.
 */
#include "tests/support/platform_rig/platform_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace wm::test {

namespace fs = std::filesystem;

fs::path freshTempDir(const std::string& stem) {
    std::random_device rd;
    fs::path p = fs::temp_directory_path() / (stem + "-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(p);
    return p;
}

// Members initialise in the order the header declares them, so dir must stay above folder, and
// platform below everything it is built from.
PlatformRig::PlatformRig(const PlatformOptions& options)
    : dir(freshTempDir(options.stem)),
      folder(std::make_unique<rt::files::PrivateFolder>(dir / "private")),
      downloads(options.downloadLimits),
      settings(options.settingKeys),
      platform(new shell::PlatformServices{stage, clock, loop.timers(), loop.tweens(), loop.lifecycle(), sound,
                                           *folder, downloads, browser, settings}) {
    // Both pollers capture this, so the rig must stay at one address; the header deletes copying.
    loop.addPoller([this] { downloads.poll(); });
    loop.addPoller([this] { sound.update(); });
}

PlatformRig::~PlatformRig() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor; a
    // folder that cannot be removed is left behind.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

rt::Point PlatformRig::centre(const rt::ClipPtr& c) const {
    EXPECT_TRUE(c) << "no such clip";
    if (!c) return {};
    // Bounds of 40 by 40 starting at (700, 210) give (720, 230).
    const rt::Rect b = c->stageBounds();
    return {b.x + b.w / 2, b.y + b.h / 2};
}

void PlatformRig::downAt(const rt::ClipPtr& c) {
    if (c) return loop.pointerDown(centre(c));
    ADD_FAILURE() << "no such clip";
}

void PlatformRig::upAt(const rt::ClipPtr& c) {
    if (c) return loop.pointerUp(centre(c));
    ADD_FAILURE() << "no such clip";
}

void PlatformRig::tapAt(const rt::ClipPtr& c) {
    if (!c) {
        ADD_FAILURE() << "no such clip";
        return;
    }
    // Measured once, so the release lands where the press did even if the press moves or removes
    // the clip.
    const rt::Point p = centre(c);
    loop.pointerDown(p);
    loop.pointerUp(p);
}

bool PlatformRig::playing(const std::string& name) const {
    const std::vector<std::string> names = sound.playingNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::vector<std::string> PlatformRig::playedSounds() const {
    std::vector<std::string> out;
    for (const auto& p : audio->played()) out.push_back(p.name);
    return out;
}

int PlatformRig::played(const std::string& name) const {
    const std::vector<std::string> all = playedSounds();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

}  // namespace wm::test
