// gallery/ and gate/: the picture gallery's screen and the grown-up gate, in the menu's look.
#include <cmath>

#include "tools/art/Palette.h"

namespace {
using namespace Art;

// Soft lilac with round confetti; drawn at half the reference size and stretched.
void GalleryBackground(cairo_t* cr, double w, double h) {
    SetVertical(cr, 0, h, Hex(0xf3e6ff), Hex(0xd8c2ff));
    cairo_paint(cr);
    const Rgb dots[] = {kBubblegum, kLemon, kIce, Hex(0xffffff), kMintSoft};
    for (int i = 0; i < 60; ++i) {
        // Remainders spread the dots without a random source, so each run draws the same picture.
        // At 540x960, i = 10 gives x = 837 mod 540 = 297, y = 1319 mod 960 = 359 and a radius of 4
        // + 73 mod 9 = 5.
        Circle(cr, std::fmod(i * 83.7, w), std::fmod(i * 131.9, h), 4 + std::fmod(i * 7.3, 9));
        SetColor(cr, WithAlpha(dots[i % 5], 0.55));
        cairo_fill(cr);
    }
}

// A white instant-picture frame with a soft shadow; the picture sits in its upper part.
void Frame(cairo_t* cr, double w, double h) {
    // The shadow is as large as the card but 2 further right and 6 further down, so it shows only
    // along those two sides.
    RoundedRect(cr, 8, 12, w - 16, h - 16, 18);
    SetColor(cr, Rgb{0, 0, 0, 0.16});
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 16, h - 16, 18);
    Outlined(cr, 6, h - 10, kWhite, Hex(0xf4f0fa), Hex(0xcfc4e4), 4);
}

// Shown for a picture whose file is missing or cannot be read: a grey picture, crossed.
void Placeholder(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 0, 0, w, h, w * 0.06);
    SetColor(cr, Hex(0xe4e0ec));
    cairo_fill(cr);
    Polygon(cr, w, h, {{0.12, 0.8}, {0.38, 0.45}, {0.55, 0.64}, {0.68, 0.52}, {0.88, 0.8}});
    SetColor(cr, Hex(0xbdb5cc));
    cairo_fill(cr);
    // The source colour survives a fill, so the circle takes the grey of the polygon without
    // setting it again.
    Circle(cr, w * 0.7, h * 0.28, w * 0.08);
    cairo_fill(cr);
    cairo_set_line_width(cr, w * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, w * 0.2, h * 0.2);
    cairo_line_to(cr, w * 0.8, h * 0.8);
    SetColor(cr, Hex(0x9a90ad));
    cairo_stroke(cr);
}

void Popup(cairo_t* cr, double w, double h) {
    // The shadow ends at h - 4 and the card at h - 12, while the card is 2 wider on each side, so
    // the shadow shows only beneath it.
    RoundedRect(cr, 8, 14, w - 16, h - 18, 48);
    SetColor(cr, Rgb{0, 0, 0, 0.18});
    cairo_fill(cr);
    RoundedRect(cr, 6, 6, w - 12, h - 18, 46);
    Outlined(cr, 6, h - 12, kWhite, Hex(0xfbefff), Shade(kPurple, -0.2), 8);
}

void ArrowIcon(cairo_t* cr, double w, double h, bool right) {
    const double s = right ? 1 : -1;
    // Mirrors a horizontal fraction about the middle when the arrow points left: the tip at 0.74
    // becomes 0.5 - 0.24 = 0.26. Heights are the same for both directions.
    auto x = [&](double f) { return 0.5 + s * (f - 0.5); };
    Polygon(cr, w, h,
            {{x(0.28), 0.4},
             {x(0.5), 0.4},
             {x(0.5), 0.26},
             {x(0.74), 0.48},
             {x(0.5), 0.7},
             {x(0.5), 0.56},
             {x(0.28), 0.56}});
}

constexpr Rgb kPage = kSky;
// The order matters: the button is painted first, ArrowIcon then only lays a path, and WhiteIcon
// paints that path on top.
void Next(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kPage);
    ArrowIcon(cr, w, h, true);
    WhiteIcon(cr, kPage, w);
}
void Prev(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kPage);
    ArrowIcon(cr, w, h, false);
    WhiteIcon(cr, kPage, w);
}

// Strokes the current path thick and white, over a shadow in a darker `shadowOf`.
void WhiteStroke(cairo_t* cr, Rgb shadowOf, double w) {
    // The caller lays the path beforehand, and the last stroke uses it up, so nothing is left to
    // join the next shape. The width follows the button: 170 * 0.11 = 18.7.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w * 0.11);
    cairo_save(cr);
    cairo_translate(cr, 0, w * 0.02);
    SetColor(cr, Shade(shadowOf, -0.4));
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    SetColor(cr, kWhite);
    cairo_stroke(cr);
}

// Lays a path only; Close strokes it. The second move starts a separate line, so the two diagonals
// are not joined at their ends.
void Cross(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.34, h * 0.32);
    cairo_line_to(cr, w * 0.66, h * 0.64);
    cairo_move_to(cr, w * 0.66, h * 0.32);
    cairo_line_to(cr, w * 0.34, h * 0.64);
}

void Close(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kRed);
    Cross(cr, w, h);
    WhiteStroke(cr, kRed, w);
}

// A small bin, for a slot's delete button.
void Delete(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kRed);
    // Body, lid and handle are collected in one path and painted in one go. The handle reaches
    // 0.01h into the lid so that they join, while the gap from 0.34h to 0.36h keeps the lid apart
    // from the body.
    cairo_new_path(cr);
    RoundedRect(cr, w * 0.34, h * 0.36, w * 0.32, h * 0.34, w * 0.04);
    RoundedRect(cr, w * 0.28, h * 0.27, w * 0.44, h * 0.07, w * 0.03);
    RoundedRect(cr, w * 0.43, h * 0.21, w * 0.14, h * 0.07, w * 0.03);
    WhiteIcon(cr, kRed, w);
}

void Yes(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kGreen);
    cairo_new_path(cr);
    // The tick is left open and stroked; a fill would close it into a triangle.
    cairo_move_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, w * 0.45, h * 0.64);
    cairo_line_to(cr, w * 0.72, h * 0.34);
    WhiteStroke(cr, kGreen, w);
}

constexpr Rgb kCamera = kOrange;
void Capture(cairo_t* cr, double w, double h) {
    RoundButton(cr, w, h, kCamera);
    cairo_new_path(cr);
    RoundedRect(cr, w * 0.25, h * 0.34, w * 0.5, h * 0.32, w * 0.06);
    // The bump on top reaches 0.02h into the camera's body, so the two make one shape. The lens is
    // painted afterwards, as it has to lie on the white.
    RoundedRect(cr, w * 0.4, h * 0.28, w * 0.2, h * 0.08, w * 0.03);
    WhiteIcon(cr, kCamera, w);
    Circle(cr, w * 0.5, h * 0.5, w * 0.1);
    SetColor(cr, Shade(kCamera, -0.2));
    cairo_fill(cr);
}

// The gate's panel: a calm card with a little padlock at its top.
void GatePanel(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 10, 16, w - 20, h - 22, 52);
    SetColor(cr, Rgb{0, 0, 0, 0.2});
    cairo_fill(cr);
    RoundedRect(cr, 8, 8, w - 16, h - 22, 50);
    Outlined(cr, 8, h - 14, kWhite, Hex(0xeef6ff), Shade(kPage, -0.25), 8);
    const double cx = w / 2, top = h * 0.04;
    // An arc is joined by a line to the current point if there is one, so the path is emptied
    // before the shackle is drawn.
    cairo_new_path(cr);
    cairo_set_line_width(cr, w * 0.02);
    // With y pointing down, kPi to 2 * kPi is the upper half of the circle. Its ends meet the top
    // of the lock's body and lie inside it: at a width of 860 the radius is 34.4 and half the body
    // 51.6.
    cairo_arc(cr, cx, top + h * 0.07, w * 0.04, kPi, 2 * kPi);
    SetColor(cr, kInk);
    cairo_stroke(cr);
    RoundedRect(cr, cx - w * 0.06, top + h * 0.07, w * 0.12, h * 0.08, w * 0.015);
    SetColor(cr, kYellow);
    // Keeps the path after filling, so the same outline can be stroked in ink below.
    cairo_fill_preserve(cr);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, w * 0.008);
    cairo_stroke(cr);
}

// A number button of the gate; the number is a text label over it.
void GateButton(cairo_t* cr, double w, double h) { RoundButton(cr, w, h, kYellow); }

// Icon shapes are fractions of w and h and follow a changed size, but Frame, Popup and GatePanel
// have fixed margins and corner sizes that would look different on a much smaller or larger
// picture.
constexpr SpriteArt kArt[] = {
    {"ingamegallery_bg", 540, 960, GalleryBackground},
    {"gallery/frame", 300, 360, Frame},
    {"gallery/placeholder", 256, 256, Placeholder},
    {"gallery/popup", 700, 760, Popup},
    {"gallery/btn_next", 170, 170, Next},
    {"gallery/btn_prev", 170, 170, Prev},
    {"gallery/btn_close", 170, 170, Close},
    {"gallery/btn_delete", 110, 110, Delete},
    {"gallery/btn_yes", 170, 170, Yes},
    {"gallery/btn_capture", 170, 170, Capture},
    {"gate/panel", 860, 760, GatePanel},
    {"gate/button", 190, 190, GateButton},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
