// game/: the play scenes' buttons and picker cards, and the game's icon.
#include <cmath>

#include "tools/art/Palette.h"

namespace {
using namespace Art;

// A house: the way back to the menu.
void Home(cairo_t* cr, double w, double h) {
    const Rgb base = kOrange;
    RoundButton(cr, w, h, base);
    Polygon(cr, w, h,
            {{0.5, 0.24},
             {0.76, 0.48},
             {0.68, 0.48},
             {0.68, 0.7},
             {0.56, 0.7},
             {0.56, 0.56},
             {0.44, 0.56},
             {0.44, 0.7},
             {0.32, 0.7},
             {0.32, 0.48},
             {0.24, 0.48}});
    WhiteIcon(cr, base, w);
}

// A camera: keep a picture in the gallery.
void Camera(cairo_t* cr, double w, double h) {
    const Rgb base = kPurple;
    RoundButton(cr, w, h, base);
    RoundedRect(cr, w * 0.24, h * 0.34, w * 0.52, h * 0.36, w * 0.06);
    RoundedRect(cr, w * 0.38, h * 0.27, w * 0.24, h * 0.1, w * 0.03);
    WhiteIcon(cr, base, w);
    Circle(cr, w * 0.5, h * 0.52, w * 0.11);
    SetColor(cr, Shade(base, -0.2));
    cairo_fill(cr);
    Circle(cr, w * 0.5, h * 0.52, w * 0.06);
    SetColor(cr, Shade(base, 0.5));
    cairo_fill(cr);
}

// A check mark: this step is finished.
void Done(cairo_t* cr, double w, double h) {
    const Rgb base = kGreen;
    RoundButton(cr, w, h, base);
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.3, h * 0.5);
    cairo_line_to(cr, w * 0.45, h * 0.64);
    cairo_line_to(cr, w * 0.72, h * 0.34);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, w * 0.11);
    SetColor(cr, Shade(base, -0.4));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, w * 0.08);
    SetColor(cr, kWhite);
    cairo_stroke(cr);
}

// An arrow to the right: on to the next step.
void Next(cairo_t* cr, double w, double h) {
    const Rgb base = kSky;
    RoundButton(cr, w, h, base);
    Polygon(cr, w, h,
            {{0.26, 0.42}, {0.5, 0.42}, {0.5, 0.28}, {0.76, 0.48}, {0.5, 0.68}, {0.5, 0.54}, {0.26, 0.54}});
    WhiteIcon(cr, base, w);
}

// A rounded card with a ribbon edge, for the activity picker; tinted per activity.
void Card(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.04, h * 0.05, w * 0.92, h * 0.92, w * 0.12);
    SetColor(cr, Rgb{0, 0, 0, 0.18});
    cairo_fill(cr);
    RoundedRect(cr, w * 0.04, h * 0.02, w * 0.92, h * 0.9, w * 0.12);
    Outlined(cr, h * 0.02, h * 0.92, kWhite, kMist, Hex(0xbbbbbb), w * 0.025);
    Gloss(cr, w * 0.5, h * 0.14, w * 0.34, h * 0.05, 0.6);
}

// A cone with a pink scoop and a cherry on a rounded sky square.
void Icon(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.2);
    Outlined(cr, 0, h, Hex(0x8fdcff), Hex(0xffb3d9), kInk, w * 0.03);
    Polygon(cr, w, h, {{0.34, 0.5}, {0.66, 0.5}, {0.5, 0.9}});
    Cartoon(cr, Hex(0xf2b35e), h * 0.5, h * 0.9, w * 0.02);
    Circle(cr, w * 0.5, h * 0.42, w * 0.2);
    Cartoon(cr, Hex(0xff7fb8), h * 0.22, h * 0.62, w * 0.02);
    Gloss(cr, w * 0.44, h * 0.33, w * 0.08, h * 0.04, 0.6);
    Circle(cr, w * 0.52, h * 0.2, w * 0.07);
    Cartoon(cr, kCherry, h * 0.13, h * 0.27, w * 0.015);
    for (int i = 0; i < 7; ++i)
        Sprinkle(cr, w * (0.38 + 0.04 * i), h * (0.4 + 0.05 * std::sin(i * 1.9)), i * 0.8, w * 0.05,
                 w * 0.015, i % 2 ? kYellow : kBlue);
}

constexpr SpriteArt kArt[] = {
    {"game/btn_home", 170, 170, Home}, {"game/btn_camera", 170, 170, Camera},
    {"game/btn_done", 200, 200, Done}, {"game/btn_next", 170, 170, Next},
    {"game/card", 300, 360, Card},     {"menu/icon", 256, 256, Icon},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
