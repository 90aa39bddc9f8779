#include "kit/manifest/table_needs.h"

#include <deque>
#include <string>
#include <string_view>

namespace wm::kit {

namespace {

// Paths and need lists made here live for the run: the needs hand out spans and C strings.
const char* kept(std::string path) {
    static std::deque<std::string> paths;
    return paths.emplace_back(std::move(path)).c_str();
}

std::span<const ClipNeed> kept(std::vector<ClipNeed> needs) {
    static std::deque<std::vector<ClipNeed>> lists;
    return lists.emplace_back(std::move(needs));
}

ClipNeed at(ClipNeed art, const std::string& path) {
    art.path = kept(path);
    return art;
}

}  // namespace

std::vector<SceneNeeds> lockNeeds(std::span<const DialLockRow> rows, const LockArt& art) {
    std::vector<SceneNeeds> out;
    for (const DialLockRow& row : rows) {
        if (!row.view || !row.clip) continue;
        std::vector<ClipNeed> v;
        const std::string clip = row.clip;
        if (art.clip) v.push_back(at(*art.clip, clip));
        ClipNeed dials = at(art.dials, clip + "/" + (row.stem ? row.stem : ""));
        dials.count = row.dials;
        if (row.dialFrames) dials.frames = row.dialFrames;
        if (row.dialSize > 0) dials.w = dials.h = row.dialSize;
        v.push_back(dials);
        if (art.confirm && row.confirmButton) {
            const std::string path = confirmPathOf(row);
            v.push_back(at(*art.confirm, path));
            if (path.find('/') == std::string::npos) v.back().on = {};  // a span only within a clip
        }
        out.push_back({row.view, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> statefulNeeds(std::span<const StatefulClip> rows, const StatefulArt& art) {
    std::vector<SceneNeeds> out;
    for (const StatefulClip& row : rows) {
        const char* scene = art.inRoom ? row.back : row.view;
        if (!scene || !row.clip || (art.only && row.opens != *art.only)) continue;
        std::vector<ClipNeed> v;
        const std::string clip = row.clip;
        if (art.clip) {
            v.push_back(at(*art.clip, clip));
            if (art.openLabelAt > 0 && row.openLabel) {
                v.back().labels = {row.openLabel};
                v.back().labelFrames = {art.openLabelAt};
            }
        }
        if (art.clickArea && row.opens == Opens::ByClick && row.clickArea)
            v.push_back(at(*art.clickArea, clip + "/" + row.clickArea));
        for (const Reward& r : row.rewards)
            if (r.picture && r.child) v.push_back(at(art.reward, clip + "/" + r.child));
        if (!v.empty()) out.push_back({scene, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> stagedChildNeeds(std::span<const StagedClip> rows, const StagedChildArt& art) {
    std::vector<SceneNeeds> out;
    for (const StagedClip& row : rows) {
        const char* scene = art.inRoom ? row.back : row.view;
        if (!scene || !row.clip) continue;
        const std::string clip = row.clip;
        const ClipNeed look = art.clip ? art.clip(row) : ClipNeed{};
        std::vector<ClipNeed> v;
        if (art.clip) v.push_back(at(look, clip));
        auto frameOf = [&look](const Stage& s) {
            if (!s.label) return s.frame;
            for (int i = 0; i < kMaxNeedLabels && look.labels[i]; ++i)
                if (std::string_view(look.labels[i]) == s.label) return look.labelFrames[i];
            return 0;
        };
        std::vector<std::pair<std::string, FrameSpan>> named;  // in the order first named
        auto name = [&named](const char* child, int frame) {
            for (auto& [path, on] : named)
                if (path == child) {
                    on.last = frame;
                    return;
                }
            named.push_back({child, {frame, frame}});
        };
        for (const Stage& s : row.stages) {
            if (!s.label && !s.frame) break;
            if (s.opens == Opens::ByClick && s.clickArea) name(s.clickArea, frameOf(s));
            for (const Reward& r : s.rewards)
                if (r.picture && r.child) name(r.child, frameOf(s));
        }
        for (const auto& [child, on] : named) {
            v.push_back(at(art.child, clip + "/" + child));
            v.back().on = on;
        }
        if (!v.empty()) out.push_back({scene, kept(std::move(v))});
    }
    return out;
}

std::vector<SceneNeeds> pickupNeeds(std::span<const PickupView> rows, const ClipNeed& clip, const ClipNeed& item) {
    std::vector<SceneNeeds> out;
    for (const PickupView& row : rows) {
        if (!row.view || !row.clip) continue;
        std::vector<ClipNeed> v{at(clip, row.clip)};
        if (row.child) v.push_back(at(item, std::string(row.clip) + "/" + row.child));
        out.push_back({row.view, kept(std::move(v))});
    }
    return out;
}

SceneNeeds roomCopyNeeds(const char* room, std::span<const RoomCopy> rows, const CopyArt& art) {
    std::vector<ClipNeed> v;
    for (const RoomCopy& row : rows) {
        if (!row.clip) continue;
        const std::string clip = row.clip;
        v.push_back(row.steps[0].flag ? at(art.clip, clip) : ClipNeed{.path = kept(clip)});
        if (row.placeStem && row.placeCount > 0) {
            ClipNeed places = at(art.places, clip + "/" + row.placeStem);
            places.count = row.placeCount;
            if (row.placeFrame > 0) {
                places.frames = row.placeFrame;
                places.on = {};
            }
            v.push_back(places);
        }
        for (const TakenChild& t : row.takenChildren)
            if (t.child) v.push_back(at(art.item, clip + "/" + t.child));
    }
    return {room, kept(std::move(v))};
}

std::vector<SceneNeeds> needsAt(std::span<const std::pair<const char*, const char*>> sceneAndPath, const ClipNeed& art) {
    std::vector<SceneNeeds> out;
    for (const auto& [scene, path] : sceneAndPath)
        if (scene && path) out.push_back({scene, kept(std::vector<ClipNeed>{at(art, path)})});
    return out;
}

std::vector<SceneNeeds> derivedFor(std::span<const SceneNeeds> own, const std::vector<SceneNeeds>& derived) {
    std::vector<SceneNeeds> out;
    for (const SceneNeeds& d : derived)
        for (const SceneNeeds& o : own)
            if (std::string_view(o.label) == d.label) {
                out.push_back(d);
                break;
            }
    out.insert(out.end(), own.begin(), own.end());
    return out;
}

void addScenes(std::vector<SceneNeeds>& into, const std::vector<SceneNeeds>& more) {
    into.insert(into.end(), more.begin(), more.end());
}

}  // namespace wm::kit
