// popsicle/: the mould the bands fill (its shape also masks them), the stick,
// the pour panel, the flavour buttons and the splash, on a kitchen wall.
#include "tools/art/Palette.h"

namespace {
using namespace Art;

void Background(cairo_t* cr, double w, double h) {
    SetVertical(cr, 0, h, Hex(0xbff2e6), Hex(0x8edfd0));
    cairo_paint(cr);
    // polka dots on the wall
    for (int row = 0; row < 14; ++row)
        for (int col = 0; col < 8; ++col) {
            Circle(cr, col * 72.0 + (row % 2) * 36.0 + 18, row * 56.0 + 20, 9);
            SetColor(cr, Rgb{1, 1, 1, 0.35});
            cairo_fill(cr);
        }
    // a striped counter along the bottom
    const double top = h * 0.8;
    RoundedRect(cr, -20, top, w + 40, h - top + 20, 18);
    SetVertical(cr, top, h, Hex(0xffb3cf), Hex(0xff8ab5));
    cairo_fill(cr);
    for (double x = -40; x < w + 40; x += 48) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, top + 26);
        cairo_line_to(cr, x + 22, top + 26);
        cairo_line_to(cr, x + 52, h);
        cairo_line_to(cr, x + 30, h);
        cairo_close_path(cr);
        SetColor(cr, Rgb{1, 1, 1, 0.3});
        cairo_fill(cr);
    }
    RoundedRect(cr, -20, top - 6, w + 40, 32, 14);
    SetVertical(cr, top - 6, top + 26, Hex(0xfff3f8), Hex(0xffd3e4));
    cairo_fill(cr);
}

// The inside of the mould in a w x h box: a well rounded top over straight
// sides and gently rounded bottom corners.
void MouldInside(cairo_t* cr, double x, double y, double w, double h) {
    RoundedRect(cr, x, y, w, h, w * 0.42, w * 0.1);
}

void Mask(cairo_t* cr, double w, double h) {
    MouldInside(cr, 0, 0, w, h);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

// Translucent plastic around an empty inside, so the bands show through it.
void Mould(cairo_t* cr, double w, double h) {
    const double rim = 48;
    MouldInside(cr, rim * 0.15, rim * 0.15, w - rim * 0.3, h - rim * 0.3);
    cairo_set_line_width(cr, rim * 0.3);
    SetColor(cr, Rgb{0.2, 0.45, 0.75, 0.5});
    cairo_stroke(cr);
    MouldInside(cr, rim * 0.5, rim * 0.5, w - rim, h - rim);
    cairo_set_line_width(cr, rim * 0.55);
    SetVertical(cr, 0, h, Rgb{0.75, 0.92, 1, 0.9}, Rgb{0.45, 0.75, 0.95, 0.9});
    cairo_stroke(cr);
    // reflections on the plastic
    cairo_save(cr);
    MouldInside(cr, rim, rim, w - 2 * rim, h - 2 * rim);
    cairo_clip(cr);
    RoundedRect(cr, rim + 30, rim + 60, 34, h * 0.6, 17);
    SetColor(cr, Rgb{1, 1, 1, 0.35});
    cairo_fill(cr);
    RoundedRect(cr, rim + 80, rim + 90, 14, h * 0.4, 7);
    SetColor(cr, Rgb{1, 1, 1, 0.25});
    cairo_fill(cr);
    cairo_restore(cr);
}

void Stick(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.1, 2, w * 0.8, h - 4, w * 0.4);
    Cartoon(cr, Hex(0xe8b774), 0, h, 5);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        const double y = h * (0.15 + i * 0.17);
        cairo_move_to(cr, w * 0.35, y);
        cairo_curve_to(cr, w * 0.45, y + 12, w * 0.55, y - 8, w * 0.62, y + 20);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Rgb{0.6, 0.38, 0.15, 0.4});
        cairo_stroke(cr);
    }
    Gloss(cr, w * 0.35, h * 0.5, w * 0.1, h * 0.4, 0.3);
}

void Panel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 6, 14, w - 12, h - 20, 50);
    SetColor(cr, Shade(Hex(0xff5f8f), -0.55));
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 22, 50);
    Cartoon(cr, Hex(0xff5f8f), 6, h - 16, 8);
    Gloss(cr, w / 2, h * 0.22, w * 0.38, h * 0.1, 0.5);
    // a drop falling into a mould
    cairo_new_path(cr);
    const double cx = w / 2, cy = h * 0.5;
    cairo_move_to(cr, cx, cy - h * 0.3);
    cairo_curve_to(cr, cx + w * 0.16, cy, cx + w * 0.14, cy + h * 0.24, cx, cy + h * 0.24);
    cairo_curve_to(cr, cx - w * 0.14, cy + h * 0.24, cx - w * 0.16, cy, cx, cy - h * 0.3);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

// A round bubble of flavour: white and greys, tinted by the flavour's colour.
void Flavor(cairo_t* cr, double w, double h) {
    Circle(cr, w / 2, h * 0.53, w * 0.45);
    SetColor(cr, Hex(0x8a8a8a));
    cairo_fill(cr);
    Circle(cr, w / 2, h * 0.48, w * 0.44);
    Outlined(cr, 0, h, kWhite, Hex(0xcfcfcf), Hex(0x9a9a9a), w * 0.04);
    // a small drop in the middle and a shine
    Circle(cr, w / 2, h * 0.52, w * 0.16);
    SetColor(cr, Hex(0xb8b8b8));
    cairo_fill(cr);
    Gloss(cr, w * 0.5, h * 0.24, w * 0.28, h * 0.11, 0.8);
}

void Splash(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.04);
    cairo_curve_to(cr, w * 0.9, h * 0.5, w * 0.85, h * 0.95, w / 2, h * 0.95);
    cairo_curve_to(cr, w * 0.15, h * 0.95, w * 0.1, h * 0.5, w / 2, h * 0.04);
    cairo_close_path(cr);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Fill(cairo_t* cr, double, double) {
    SetColor(cr, kWhite);
    cairo_paint(cr);
}

constexpr SpriteArt kArt[] = {
    {"popsicle/background", 540, 960, Background},
    {"popsicle/mold", 660, 700, Mould},
    {"popsicle/mask", 564, 604, Mask},
    {"popsicle/stick", 80, 400, Stick},
    {"popsicle/fill", 8, 8, Fill},
    {"popsicle/panel", 320, 220, Panel},
    {"popsicle/flavor", 150, 150, Flavor},
    {"popsicle/splash", 64, 64, Splash},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
