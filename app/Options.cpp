/*
 * Turns the argument list into an Options value, or into none plus a one-line error. ParseOptions
 * walks the list once from left to right, and an option that takes a value consumes the argument
 * after it. The first fault ends the walk, so a caller never gets a half-filled result. A repeated
 * option overwrites its earlier value.
 */
#include "app/Options.h"

#include <charconv>

namespace App {

const char* const kUsage =
    "usage: sweet-treats [--headless] [--frames N] [--storage DIR] [--scene NAME | --scene-file PATH]\n"
    "                   [--size WxH] [--screenshot FILE] [--script FILE] [--audio-out FILE] [--dump FILE]\n"
    "                   [--seed N] [--stats FILE] [--pictures DIR] [--deny-storage]\n"
    "                   [--lang CODE]";

namespace {
// Accepts a decimal number only when it fills the whole string: "12" and "-3" pass, while "",
// "12a", "+5" and " 7" fail, as does a number too large for long. Range limits are left to the
// caller.
bool ParseLong(const std::string& s, long& out) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseSize(const std::string& s, Platform::Vec2& out) {
    // Splits at the first x: "540x960" gives 540 and 960, while "540x960x2" fails because "960x2"
    // is not a whole number.
    const size_t x = s.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !ParseLong(s.substr(0, x), w) || !ParseLong(s.substr(x + 1), h)) return false;
    // a frame must be drawable and fit a texture
    if (w < 16 || h < 16 || w > 8192 || h > 8192) return false;
    out = {float(w), float(h)};
    return true;
}
}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value, so the loop's own step then goes past it. The next argument is
        // taken as it stands, even when it looks like an option: --scene --headless names a scene
        // "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseLong(v, n) || n < 1) {
                error = "--frames takes a whole number of at least 1, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--storage") {
            if (!value(v)) return std::nullopt;
            o.storage = v;
        } else if (a == "--scene") {
            if (!value(v)) return std::nullopt;
            o.scene = v;
        } else if (a == "--scene-file") {
            if (!value(v)) return std::nullopt;
            o.sceneFile = v;
            // With an error code passed in, a path that cannot be examined counts as missing
            // instead of throwing.
            std::error_code ec;
            if (!std::filesystem::is_regular_file(o.sceneFile, ec)) {
                error = "scene file " + v + " does not exist";
                return std::nullopt;
            }
        } else if (a == "--dump") {
            if (!value(v)) return std::nullopt;
            o.dump = v;
        } else if (a == "--size") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.size)) {
                error = "--size takes WIDTHxHEIGHT between 16 and 8192, not \"" + v + "\"";
                return std::nullopt;
            }
        } else if (a == "--screenshot") {
            if (!value(v)) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--script") {
            if (!value(v)) return std::nullopt;
            o.script = v;
            std::error_code ec;
            if (!std::filesystem::is_regular_file(o.script, ec)) {
                error = "script file " + v + " does not exist";
                return std::nullopt;
            }
        } else if (a == "--audio-out") {
            if (!value(v)) return std::nullopt;
            o.audioOut = v;
        } else if (a == "--stats") {
            if (!value(v)) return std::nullopt;
            o.stats = v;
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            // Covers the full unsigned 64-bit range, which ParseLong cannot. For an unsigned type
            // from_chars takes no minus sign, so "-1" is refused.
            auto r = std::from_chars(v.data(), v.data() + v.size(), n);
            if (r.ec != std::errc() || r.ptr != v.data() + v.size()) {
                error = "--seed takes a whole number of at least 0, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = n;
        } else if (a == "--pictures") {
            if (!value(v)) return std::nullopt;
            o.pictures = v;
        } else if (a == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (a == "--deny-storage") {
            o.denyStorage = true;
        } else {
            error = "unknown option " + a;
            return std::nullopt;
        }
    }
    // Checked after the walk, so the order of the two options does not matter; an empty value
    // counts as not given.
    if (!o.scene.empty() && !o.sceneFile.empty()) {
        error = "--scene and --scene-file cannot be used together";
        return std::nullopt;
    }
    return o;
}

}  // namespace App
