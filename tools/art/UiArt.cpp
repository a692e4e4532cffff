// ui/: plain shapes in white and greys, tinted by the image colour at run time.
#include "tools/art/Palette.h"

namespace {
using namespace Art;

void White(cairo_t* cr, double, double) {
    SetColor(cr, kWhite);
    cairo_paint(cr);
}

void CircleArt(cairo_t* cr, double w, double h) {
    // The radius stops one pixel short of the edge, 63 in a 128 pixel picture, which leaves room
    // for the smoothed rim.
    Circle(cr, w / 2, h / 2, w / 2 - 1);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Ring(cairo_t* cr, double w, double h) {
    Circle(cr, w / 2, h / 2, w / 2 - 1);
    Circle(cr, w / 2, h / 2, w / 2 - w * 0.14);
    // Even-odd filling counts a point inside both circles as outside, so the inner one becomes a
    // hole. At 128 pixels the radii are 63 and 46.08, a band about 17 wide.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Panel(cairo_t* cr, double w, double h) {
    // The shadow has the panel's size but lies 4 pixels lower and 2 further in, so it shows only
    // below: at 256 high it ends at 252, the panel at 248.
    RoundedRect(cr, 6, 8, w - 12, h - 12, 44);
    SetColor(cr, Rgb{0, 0, 0, 0.12});
    cairo_fill(cr);
    RoundedRect(cr, 4, 4, w - 8, h - 12, 42);
    Outlined(cr, 4, h - 8, kWhite, Hex(0xf1f1f6), kEdge, 5);
}

void StarArt(cairo_t* cr, double w, double h) {
    Star(cr, w / 2, h * 0.53, w * 0.46, w * 0.22, 5, 0);
    Outlined(cr, 0, h, kWhite, kMist, kEdge, w * 0.05);
    Gloss(cr, w * 0.42, h * 0.4, w * 0.1, h * 0.07, 0.8);
}

void Particle(cairo_t* cr, double w, double h) {
    // The outer stop is white with zero alpha, not black, so only the opacity fades and the glow
    // does not turn grey. The solid core is painted over it.
    SetRadial(cr, w / 2, h / 2, w / 2, kWhite, Rgb{1, 1, 1, 0});
    cairo_paint(cr);
    Circle(cr, w / 2, h / 2, w * 0.2);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Sparkle(cairo_t* cr, double w, double h) {
    // four long thin points with a soft glow behind
    SetRadial(cr, w / 2, h / 2, w * 0.35, Rgb{1, 1, 1, 0.6}, Rgb{1, 1, 1, 0});
    cairo_paint(cr);
    cairo_new_path(cr);
    const double cx = w / 2, cy = h / 2, r = w * 0.48, t = w * 0.07;
    cairo_move_to(cr, cx, cy - r);
    // Both control points of a side are the same point near the centre, which pulls the side
    // inwards between two tips. At 96 pixels, halfway along, it passes 0.75 * 6.72 + 0.125 * 46.08
    // = 10.8 from the centre on both axes, while the tips reach 46.08.
    cairo_curve_to(cr, cx + t, cy - t, cx + t, cy - t, cx + r, cy);
    cairo_curve_to(cr, cx + t, cy + t, cx + t, cy + t, cx, cy + r);
    cairo_curve_to(cr, cx - t, cy + t, cx - t, cy + t, cx - r, cy);
    cairo_curve_to(cr, cx - t, cy - t, cx - t, cy - t, cx, cy - r);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Arrow(cairo_t* cr, double w, double h) {
    // a chunky right-pointing arrow
    Polygon(cr, w, h,
            {{0.1, 0.36}, {0.52, 0.36}, {0.52, 0.14}, {0.92, 0.5}, {0.52, 0.86}, {0.52, 0.64}, {0.1, 0.64}});
    Outlined(cr, 0, h, kWhite, Hex(0xededed), kEdge, w * 0.06);
}

void ShadowArt(cairo_t* cr, double w, double h) { Shadow(cr, w / 2, h / 2, w / 2, h / 2, 0.5); }

void Button(cairo_t* cr, double w, double h) {
    // The shadow is a little larger and lower than the face, and at 192 pixels still ends inside,
    // at 101.76 + 88.32 = 190.08.
    Circle(cr, w / 2, h / 2 + h * 0.03, w * 0.46);
    SetColor(cr, Rgb{0, 0, 0, 0.18});
    cairo_fill(cr);
    Circle(cr, w / 2, h / 2, w * 0.45);
    Outlined(cr, 0, h, kWhite, Hex(0xe4e4ea), Hex(0xbdbdc8), w * 0.04);
    Gloss(cr, w * 0.5, h * 0.3, w * 0.3, h * 0.13, 0.7);
}

constexpr SpriteArt kArt[] = {
    {"ui/white", 8, 8, White},       {"ui/circle", 128, 128, CircleArt}, {"ui/ring", 128, 128, Ring},
    {"ui/panel", 256, 256, Panel},   {"ui/star", 128, 128, StarArt},     {"ui/particle", 64, 64, Particle},
    {"ui/sparkle", 96, 96, Sparkle}, {"ui/arrow", 128, 128, Arrow},      {"ui/shadow", 128, 64, ShadowArt},
    {"ui/button", 192, 192, Button},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
