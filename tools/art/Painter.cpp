/*
 * Turns a table of draw functions into PNG files and supplies the cairo helpers those functions
 * paint with. DrawSprites looks up each requested name, runs its function on a fresh surface, and
 * has WritePng convert and encode the pixels into a temporary file that is then renamed into
 * place. The helpers share state only through the cairo context: shape helpers build the current
 * path, colour helpers replace the source, and painting helpers such as Outlined use the path up.
 * Line width, cap and join stay set after a call, so code that strokes must set what it depends
 * on.
 */
#include "tools/art/Painter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/formats/Png.h"

namespace Art {
namespace {
// The game decodes its sprites at every start, so they are written at the fast
// level without row filters: about three times quicker to decode than cairo's
// own PNGs, for files a third larger.
bool WritePng(cairo_surface_t* surface, const std::filesystem::path& file) {
    // Drawing still pending in cairo must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> rgba(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        // Source rows are stepped by the stride, which is in bytes and may be more than w * 4; the
        // output rows are packed without gaps.
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        for (int x = 0; x < w; ++x) {
            // cairo keeps premultiplied ARGB in native words; PNG wants straight RGBA.
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint8_t* out = &rgba[(size_t(y) * size_t(w) + size_t(x)) * 4];
            // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored 64 gives
            // (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero,
            // so it gives 0.
            auto straight = [a](uint32_t c) { return uint8_t(a ? (c * 255 + a / 2) / a : 0); };
            out[0] = straight((p >> 16) & 0xff);
            out[1] = straight((p >> 8) & 0xff);
            out[2] = straight(p & 0xff);
            out[3] = uint8_t(a);
        }
    }
    const std::vector<uint8_t> png = Platform::EncodePng(rgba.data(), w, h, Platform::PngPixels::Rgba);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) return false;
    const bool ok = !png.empty() && std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // Closing comes first in the test so that it happens even after a failed write. Its result
    // counts because buffered bytes may only reach the disk here.
    return (std::fclose(f) == 0) && ok;
}
}  // namespace

// Moves each channel the fraction |t| of its way to 0 or 1 and keeps alpha: 0.5 becomes 0.3 at t =
// -0.4 and 0.75 at t = 0.5. Keep t within -1 to 1, or channels overshoot.
Rgb Shade(Rgb c, double t) {
    const double to = t < 0 ? 0.0 : 1.0;
    const double k = std::fabs(t);
    return {c.r + (to - c.r) * k, c.g + (to - c.g) * k, c.b + (to - c.b) * k, c.a};
}

Rgb WithAlpha(Rgb c, double a) { return {c.r, c.g, c.b, a}; }

void SetColor(cairo_t* cr, Rgb c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, p);
    // The context holds its own reference to the pattern, so this drops only the one from its
    // creation.
    cairo_pattern_destroy(p);
}

// Both circles share a centre and the inner one has radius 0. Beyond r the outer colour carries
// on, so give it alpha 0 for a fade to nothing.
void SetRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Larger radii would make the corner arcs overlap: a 20 x 10 box asked for 8 gets 5.
    r = std::fmin(r, std::fmin(w, h) / 2);
    RoundedRect(cr, x, y, w, h, r, r);
}

// Only the corners are drawn; cairo_arc joins the current point to its own start, which makes the
// straight sides.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double top, double bottom) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - top, y + top, top, -kPi / 2, 0);
    cairo_arc(cr, x + w - bottom, y + h - bottom, bottom, 0, kPi / 2);
    cairo_arc(cr, x + bottom, y + h - bottom, bottom, kPi / 2, kPi);
    cairo_arc(cr, x + top, y + top, top, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void Polygon(cairo_t* cr, double w, double h, std::initializer_list<Point> points) {
    cairo_new_sub_path(cr);
    // A new sub-path has no current point, so the first cairo_line_to only sets the start.
    for (const Point& p : points) cairo_line_to(cr, w * p.x, h * p.y);
    cairo_close_path(cr);
}

void Circle(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // A unit circle stretched to size. The path keeps its shape after the restore, so a later
    // stroke has an even width. Both radii must be non-zero, since cairo rejects a zero scale.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double degrees) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, starting straight up and turning clockwise. With 5 points
        // and 12 degrees, the first tip is at -78 degrees and the first notch at -42.
        const double a = degrees * kPi / 180 - kPi / 2 + i * kPi / points;
        const double r = i % 2 ? inner : outer;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void Heart(cairo_t* cr, double cx, double cy, double w, double h) {
    const double top = cy - h * 0.5, bottom = cy + h * 0.5;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, bottom);
    // From the bottom tip up the left lobe to the notch, then back down the right. The last two
    // curves mirror the first two, so change their offsets in pairs.
    cairo_curve_to(cr, cx - w * 0.55, cy + h * 0.1, cx - w * 0.6, top - h * 0.05, cx - w * 0.25, top);
    cairo_curve_to(cr, cx - w * 0.1, top, cx, top + h * 0.12, cx, top + h * 0.22);
    cairo_curve_to(cr, cx, top + h * 0.12, cx + w * 0.1, top, cx + w * 0.25, top);
    cairo_curve_to(cr, cx + w * 0.6, top - h * 0.05, cx + w * 0.55, cy + h * 0.1, cx, bottom);
    cairo_close_path(cr);
}

void Cloud(cairo_t* cr, double cx, double cy, double w, double h) {
    // Drops any pending path, unlike the other shapes, so call it first when combining. The parts
    // overlap: fill the cloud, as a stroke would also show the edges inside it.
    cairo_new_path(cr);
    const double r = h * 0.5;
    RoundedRect(cr, cx - w * 0.5, cy - r * 0.2, w, r * 1.2, r * 0.6);
    Circle(cr, cx - w * 0.22, cy - r * 0.1, r * 0.75);
    Circle(cr, cx + w * 0.05, cy - r * 0.35, r);
    Circle(cr, cx + w * 0.28, cy, r * 0.7);
}

void Outlined(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb edge, double width) {
    SetVertical(cr, y0, y1, top, bottom);
    // The path is kept for the stroke, which goes over the fill and so shows at its full width.
    cairo_fill_preserve(cr);
    SetColor(cr, edge);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Cartoon(cairo_t* cr, Rgb base, double y0, double y1, double outline) {
    Outlined(cr, y0, y1, Shade(base, 0.25), Shade(base, -0.12), Shade(base, -0.45), outline);
}

// Fills the whole current path, not just its ellipse, so paint earlier shapes before calling it.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Ellipse(cr, cx, cy, rx, ry);
    SetVertical(cr, cy - ry, cy + ry, Rgb{1, 1, 1, alpha}, Rgb{1, 1, 1, alpha * 0.15});
    cairo_fill(cr);
}

void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Set under the scale, so the round gradient is squashed to the same ellipse as the shape.
    SetRadial(cr, 0, 0, 1, Rgb{0, 0, 0, alpha}, Rgb{0, 0, 0, 0});
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Sprinkle(cairo_t* cr, double cx, double cy, double radians, double length, double thickness, Rgb color) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, radians);
    // Built around the origin so that the rotation turns the bar about its own centre.
    RoundedRect(cr, -length / 2, -thickness / 2, length, thickness, thickness / 2);
    SetColor(cr, color);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The dark disc sits 0.05 of the height below the face and shows as a rim under it. Radii follow w
// but centres follow h, so the sprite should be square.
void RoundButton(cairo_t* cr, double w, double h, Rgb base) {
    Circle(cr, w / 2, h * 0.53, w * 0.46);
    SetColor(cr, Shade(base, -0.55));
    cairo_fill(cr);
    Circle(cr, w / 2, h * 0.48, w * 0.45);
    Outlined(cr, h * 0.03, h * 0.93, Shade(base, 0.3), Shade(base, -0.1), Shade(base, -0.4), w * 0.035);
    Gloss(cr, w * 0.5, h * 0.24, w * 0.3, h * 0.12, 0.55);
}

void WhiteIcon(cairo_t* cr, Rgb shadowOf, double w) {
    cairo_save(cr);
    cairo_translate(cr, 0, w * 0.02);
    SetColor(cr, Shade(shadowOf, -0.4));
    cairo_fill_preserve(cr);
    cairo_restore(cr);
    SetColor(cr, kWhite);
    // Uses up the path, so callers can start the next shape at once, as the loop in More does.
    cairo_fill(cr);
}

void Title(cairo_t* cr, std::string_view text, double size, double cx, double cy, Rgb top, Rgb bottom,
           Rgb outline, double outlineWidth) {
    // A string_view need not end in a zero byte, which cairo's text calls require.
    const std::string s(text);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s.c_str(), &e);
    cairo_new_path(cr);
    // Centres the visible ink, not the text origin: with width 200, x_bearing 5 and cx 450 the
    // origin is 345, and the ink runs from 350 to 550.
    cairo_move_to(cr, cx - e.width / 2 - e.x_bearing, cy - e.height / 2 - e.y_bearing);
    cairo_text_path(cr, s.c_str());
    SetColor(cr, outline);
    cairo_set_line_width(cr, outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked before the fill, which then covers the inner half, so only half of outlineWidth
    // shows around the letters.
    cairo_stroke_preserve(cr);
    SetVertical(cr, cy - e.height / 2, cy + e.height / 2, top, bottom);
    cairo_fill(cr);
}

int DrawSprites(int argc, char** argv, std::span<const SpriteArt> art) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <sprites folder> <name>...\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    // Stops at the first failure; sprites already written stay in place.
    for (int i = 2; i < argc; ++i) {
        const std::string_view name = argv[i];
        const SpriteArt* found = nullptr;
        for (const SpriteArt& a : art)
            if (a.name == name) found = &a;
        if (!found) {
            std::fprintf(stderr, "%s: no art named %s\n", argv[0], argv[i]);
            return 1;
        }
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, found->width, found->height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
        found->draw(cr, found->width, found->height);
        cairo_destroy(cr);
        const std::filesystem::path file = folder / (std::string(name) + ".png");
        // Written beside the target and renamed when complete, so a run cut short while writing
        // leaves no partial file under the final name.
        const std::filesystem::path temp = file.string() + ".tmp";
        std::error_code ec;
        // Names such as menu/title contain a folder, which may not exist yet. An error here is not
        // checked; it shows up when WritePng cannot open the file.
        std::filesystem::create_directories(file.parent_path(), ec);
        const bool written = WritePng(surface, temp);
        cairo_surface_destroy(surface);
        // The rename runs only after a successful write, and the comma makes its error code the
        // tested value.
        if (!written || (std::filesystem::rename(temp, file, ec), ec)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], file.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace Art
