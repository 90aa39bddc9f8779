#include "runtime/package/json_doc.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/package/package_fault.h"

namespace wm::rt::pkg {

namespace {

using simdjson::dom::array;
using simdjson::dom::object;

// Where the walk is: the containers open around the value being looked at, outermost first,
// with the key or index each child sits under.
struct Step {
    bool inArray = false;
    std::string_view key;  // objects: the key of the child being walked
    std::size_t index = 0; // arrays: the index of the child being walked
};

class DuplicateKeys {
public:
    void walk(Json v) {
        if (v.type() == JsonType::ARRAY) {
            path_.push_back({true, {}, 0});
            for (Json item : array(v)) {
                walk(item);
                ++path_.back().index;
            }
            path_.pop_back();
        } else if (v.type() == JsonType::OBJECT) {
            const object o(v);
            path_.push_back({false, {}, 0});
            for (auto field : o) {
                path_.back().key = field.key;
                walk(field.value);
            }
            // Inner objects first, then this one, as a reader closing each object would find them.
            check(o);
            path_.pop_back();
        }
    }

private:
    void check(const object& o) {
        const std::size_t n = o.size();
        if (n < 2) return;
        if (n <= 16) {
            std::string_view keys[16];
            std::size_t i = 0;
            for (auto field : o) {
                for (std::size_t j = 0; j < i; ++j)
                    if (sameKey(keys[j], field.key)) duplicate(field.key);
                keys[i++] = field.key;
            }
            return;
        }
        std::vector<std::string_view> keys;
        keys.reserve(n);
        for (auto field : o) keys.push_back(field.key);
        std::sort(keys.begin(), keys.end());
        auto twice = std::adjacent_find(keys.begin(), keys.end());
        if (twice != keys.end()) duplicate(*twice);
    }

    // Names the key by its path, e.g. "children[1].x"; the level under "symbols" or "sounds" is
    // the owner's name and goes into the fault's symbol instead.
    [[noreturn]] void duplicate(std::string_view keyView) const {
        const std::string key(keyView);
        auto keyOf = [this](std::size_t level) {
            return path_[level].inArray ? std::string() : std::string(path_[level].key);
        };
        std::size_t from = 1;  // path_[i] is named by its place in path_[i - 1]
        std::string symbol;
        bool inLibrary = path_.size() >= 2 && !path_[0].inArray && !path_[1].inArray &&
                         (keyOf(0) == "symbols" || keyOf(0) == "sounds");
        if (inLibrary) {
            if (path_.size() == 2) fail(key, "", "is defined twice in " + keyOf(0));
            symbol = keyOf(1);
            from = 3;
        }
        std::string field;
        for (std::size_t i = from; i < path_.size(); ++i) {
            const Step& parent = path_[i - 1];
            if (parent.inArray) {
                field += "[" + std::to_string(parent.index) + "]";
            } else {
                if (!field.empty()) field += '.';
                field += parent.key;
            }
        }
        if (!field.empty()) field += '.';
        fail(symbol, field + key, "key appears twice in one object");
    }

    std::vector<Step> path_;
};

std::string plainMessage(simdjson::error_code error) {
    std::string m = simdjson::error_message(error);
    if (!m.empty()) m[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(m[0])));
    return m;
}

// Whether the text opens more than kMaxJsonDepth containers at once. simdjson sees unbalanced
// brackets before it counts depth; a text that is cut short deep down is still told why.
bool nestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

[[noreturn]] void tooDeep() {
    fail("", "", "nests JSON values more than " + std::to_string(kMaxJsonDepth) +
                     " deep; no package needs that");
}

// Level packages are a few hundred kilobytes: their parser's buffers (some 14 bytes per byte of
// text reserved, about 3 touched) are kept per thread, so the next load finds them warm instead
// of faulting fresh pages in.
// A larger text, or one read while another document is open, gets buffers of its own, freed
// with the document.
constexpr std::size_t kKeptParserBytes = 8u << 20;

thread_local simdjson::dom::parser tKeptParser;
thread_local bool tKeptParserInUse = false;

}  // namespace

JsonDocument::KeptLease::~KeptLease() {
    if (held) tKeptParserInUse = false;
}

JsonDocument::JsonDocument(std::string_view text) {
    if (text.size() <= kKeptParserBytes && !tKeptParserInUse) {
        parser_ = &tKeptParser;
        lease_.held = tKeptParserInUse = true;
    } else {
        own_ = std::make_unique<simdjson::dom::parser>();
        parser_ = own_.get();
    }
    if (parser_->capacity() < text.size() || parser_->max_depth() != kMaxJsonDepth) {
        if (auto error = parser_->allocate(std::max(text.size(), std::size_t(64 << 10)), kMaxJsonDepth)) {
            if (error == simdjson::MEMALLOC) throw std::bad_alloc();
            fail("", "", "is not valid JSON: " + plainMessage(error));
        }
    }
    auto error = parser_->parse(text.data(), text.size(), true).get(root_);
    if (error == simdjson::DEPTH_ERROR) tooDeep();
    if (error == simdjson::MEMALLOC) throw std::bad_alloc();
    if (error) {
        if (nestsTooDeep(text)) tooDeep();
        fail("", "", "is not valid JSON: " + plainMessage(error));
    }
}

void JsonDocument::refuseDuplicateKeys() const { DuplicateKeys().walk(root_); }

}  // namespace wm::rt::pkg
