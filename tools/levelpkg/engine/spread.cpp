#include "tools/levelpkg/engine/spread.h"

#include <algorithm>
#include <cmath>

namespace wm::tools {

std::vector<Box> spreadOver(const std::vector<Box>& sizes, const Box& area, double gap, const std::vector<bool>& late) {
    std::vector<Box> out(sizes);
    if (sizes.empty() || area.w <= 0 || area.h <= 0) return out;
    // about as many columns as the area is wider than high, for boxes of a like size
    const double n = static_cast<double>(sizes.size());
    const size_t perRow = std::max<size_t>(1, static_cast<size_t>(std::ceil(std::sqrt(n * area.w / area.h))));

    struct Row {
        size_t first = 0, count = 0;
        double w = 0, h = 0;
    };
    std::vector<Row> rows;
    for (size_t k = 0; k < sizes.size(); ++k) {
        const Box& b = sizes[k];
        if (rows.empty() || rows.back().count == perRow || rows.back().w + gap + b.w > area.w)
            rows.push_back({k, 0, -gap, 0});
        Row& r = rows.back();
        ++r.count;
        r.w += gap + b.w;
        r.h = std::max(r.h, b.h);
    }
    double height = -gap;
    for (const Row& r : rows) height += gap + r.h;
    if (height > area.h) {
        // no room to spread: packed rows, as close as the gap allows; where some do not fit in
        // their own order, the tallest first, so that the short ones fill the room beside them
        // (popups, marked late, after all others)
        auto pack = [&](const std::vector<size_t>& order) {
            std::vector<Box> taken;
            bool all = true;
            for (size_t k : order) {
                if (auto at = findRoom(sizes[k].w, sizes[k].h, area, taken, gap)) out[k] = *at;
                else all = false;
                taken.push_back(out[k]);
            }
            return all;
        };
        std::vector<size_t> order(sizes.size());
        for (size_t k = 0; k < order.size(); ++k) order[k] = k;
        if (pack(order)) return out;
        auto isLate = [&](size_t k) { return k < late.size() && late[k]; };
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (isLate(a) != isLate(b)) return isLate(b);
            return !isLate(a) && sizes[a].h > sizes[b].h;
        });
        out = sizes;
        pack(order);
        return out;
    }
    const double dy = (area.h - height) / static_cast<double>(rows.size() + 1);
    double y = area.y + dy;
    for (const Row& r : rows) {
        const double dx = (area.w - r.w) / static_cast<double>(r.count + 1);
        double x = area.x + dx;
        for (size_t k = r.first; k < r.first + r.count; ++k) {
            out[k].x = std::floor(x);
            out[k].y = std::floor(y + (r.h - sizes[k].h) / 2);
            x += sizes[k].w + gap + dx;
        }
        y += r.h + gap + dy;
    }
    return out;
}

}  // namespace wm::tools
