// prompt/: the cross-promotion strip and pop-up, the rate prompt and the privacy
// screen, in the menu's soft candy colours.
#include "tools/art/Palette.h"

namespace {
using namespace Art;

// The banner's backdrop: a rounded candy stripe, tinted at run time.
void Strip(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 2, 2, w - 4, h - 4, h * 0.3);
    Outlined(cr, 2, h - 2, kCream, Hex(0xffe4ef), kBlush, 4);
    cairo_save(cr);
    // The stripes are clipped to a smaller rounded shape so that they stop short of the border;
    // the matching restore lifts the clip again.
    RoundedRect(cr, 6, 6, w - 12, h - 12, h * 0.26);
    cairo_clip(cr);
    // Each stripe is a parallelogram h/4 wide that leans right by h/4 towards the top, with an
    // equal gap after it. At h = 100 that is 25 on and 25 off, starting at -100 so the left end is
    // covered. The loop only gathers shapes; the single fill after it paints them.
    for (double x = -h; x < w + h; x += h * 0.5) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h * 0.25, h);
        cairo_line_to(cr, x + h * 0.5, 0);
        cairo_line_to(cr, x + h * 0.25, 0);
        cairo_close_path(cr);
    }
    SetColor(cr, WithAlpha(kPinkSoft, 0.12));
    cairo_fill(cr);
    cairo_restore(cr);
}

// The frame behind an app icon.
void IconFrame(cairo_t* cr, double w, double h) {
    // The shadow has to be painted first. It lies 4 pixels lower than the frame, so a sliver shows
    // below: at 128 high it ends at 127 and the frame at 123.
    RoundedRect(cr, 4, 7, w - 8, h - 8, w * 0.22);
    SetColor(cr, Rgb{0, 0, 0, 0.16});
    cairo_fill(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 8, w * 0.22);
    Outlined(cr, 3, h - 5, kWhite, Hex(0xf6eef2), kBlush, w * 0.035);
}

void Close(cairo_t* cr, double w, double h) {
    // The shadow disc is slightly larger and lower than the button, yet stays inside the picture:
    // at 96 pixels its lower edge is 50.88 + 44.16 = 95.04.
    Circle(cr, w / 2, h / 2 + h * 0.03, w * 0.46);
    SetColor(cr, Rgb{0, 0, 0, 0.2});
    cairo_fill(cr);
    Circle(cr, w / 2, h / 2, w * 0.44);
    Outlined(cr, 0, h, kPinkSoft, kPinkDeep, Hex(0xb83c70), w * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, w * 0.12);
    SetColor(cr, kWhite);
    cairo_move_to(cr, w * 0.34, h * 0.34);
    cairo_line_to(cr, w * 0.66, h * 0.66);
    cairo_move_to(cr, w * 0.66, h * 0.34);
    cairo_line_to(cr, w * 0.34, h * 0.66);
    cairo_stroke(cr);
}

// The small caption tag under a banner icon.
void Caption(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 1, 1, w - 2, h - 2, h * 0.45);
    Outlined(cr, 1, h - 1, Hex(0xffd36b), Hex(0xf7a93b), Hex(0xd98a1f), 2);
}

// The card the rate prompt and the privacy screen sit on.
void Dialog(cairo_t* cr, double w, double h) {
    RoundedRect(cr, 10, 18, w - 20, h - 24, 56);
    SetColor(cr, Rgb{0, 0, 0, 0.18});
    cairo_fill(cr);
    RoundedRect(cr, 8, 8, w - 16, h - 24, 54);
    Outlined(cr, 8, h - 16, kCream, Hex(0xffeef5), kBlush, 6);
    // The header shares the card's left, top and width, and is painted after it so that it covers
    // the card there.
    RoundedRect(cr, 8, 8, w - 16, h * 0.2, 54, 0);
    SetVertical(cr, 8, h * 0.2, kPinkSoft, kPinkDeep);
    cairo_fill(cr);
}

// Shared body of the three buttons. The border is derived from the bottom colour, so a new button
// needs just two colours.
void Pill(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
    RoundedRect(cr, 3, 7, w - 6, h - 9, h * 0.45);
    SetColor(cr, Rgb{0, 0, 0, 0.18});
    cairo_fill(cr);
    RoundedRect(cr, 3, 3, w - 6, h - 9, h * 0.45);
    Outlined(cr, 3, h - 6, top, bottom, Shade(bottom, -0.2), h * 0.05);
    Gloss(cr, w * 0.5, h * 0.28, w * 0.36, h * 0.1, 0.5);
}

void ButtonYes(cairo_t* cr, double w, double h) { Pill(cr, w, h, kMint, kMintDeep); }
void ButtonNo(cairo_t* cr, double w, double h) { Pill(cr, w, h, kPinkSoft, kPinkDeep); }
void ButtonLink(cairo_t* cr, double w, double h) { Pill(cr, w, h, kWhite, Hex(0xe9e3f2)); }

void RateStars(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        // The centres fall at 0.1, 0.3 up to 0.9 of the width. At 400 x 80 they are 80 apart and
        // each star reaches 36.8, so neighbours stay separate.
        const double cx = w * (0.1 + 0.2 * i);
        Star(cr, cx, h * 0.53, h * 0.46, h * 0.22, 5, 0);
        Outlined(cr, 0, h, Hex(0xffe07a), Hex(0xffb52e), Hex(0xd98a1f), h * 0.05);
        Gloss(cr, cx - h * 0.06, h * 0.4, h * 0.1, h * 0.07, 0.8);
    }
}

constexpr SpriteArt kArt[] = {
    {"prompt/strip", 512, 100, Strip},     {"prompt/icon_frame", 128, 128, IconFrame},
    {"prompt/close", 96, 96, Close},       {"prompt/caption", 80, 40, Caption},
    {"prompt/dialog", 512, 512, Dialog},   {"prompt/btn_yes", 320, 112, ButtonYes},
    {"prompt/btn_no", 320, 112, ButtonNo}, {"prompt/btn_link", 320, 112, ButtonLink},
    {"prompt/stars", 400, 80, RateStars},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
