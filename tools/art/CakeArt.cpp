// cake/: cake bases, their frosting and the toppings that stick to them, on a
// plate in a bakery.
#include <cmath>

#include "tools/art/Palette.h"

namespace {
using namespace Art;

// Paints from back to front, since cairo simply puts each fill over what is already there: wall,
// bunting, stripes, then the table and its cloth.
void Background(cairo_t* cr, double w, double h) {
    SetVertical(cr, 0, h, Hex(0xe9dcff), Hex(0xd3c0ff));
    cairo_paint(cr);
    // bunting across the top
    const Rgb flags[] = {kPink, kYellow, kMint, kBlue};
    cairo_new_path(cr);
    cairo_move_to(cr, 0, h * 0.05);
    cairo_curve_to(cr, w * 0.3, h * 0.1, w * 0.7, h * 0.1, w, h * 0.05);
    SetColor(cr, Hex(0x8d6e63));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 9; ++i) {
        const double t = (i + 0.5) / 9, x = t * w;
        // A parabola close to the string's curve gives the height of each flag. At the middle flag
        // t = 0.5, so 4 * t * (1 - t) is 1 and the flag hangs from 0.05h + 0.046h = 0.096h.
        const double y = h * 0.05 + h * 0.05 * 4 * t * (1 - t) * 0.92;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 22, y);
        cairo_line_to(cr, x + 22, y);
        cairo_line_to(cr, x, y + 48);
        cairo_close_path(cr);
        SetColor(cr, flags[i % 4]);
        cairo_fill(cr);
    }
    // wallpaper stripes
    for (double x = 0; x < w; x += 60) {
        // The stripes end at 0.74 of the height, a little below the table's top at 0.72. The table
        // is painted later and hides their ends, so no gap shows.
        cairo_rectangle(cr, x, h * 0.14, 24, h * 0.6);
        SetColor(cr, Rgb{1, 1, 1, 0.18});
        cairo_fill(cr);
    }
    // the table with a scalloped cloth
    const double top = h * 0.72;
    cairo_rectangle(cr, 0, top, w, h - top);
    SetVertical(cr, top, h, Hex(0xffffff), Hex(0xf0e6ff));
    cairo_fill(cr);
    // The circles sit on the lower edge of the strip painted next, which hides their upper halves
    // and leaves scallops. The extra 30 lets the row reach the right edge: at a width of 540 the
    // last circle is at 540, where a limit of w would stop at 495 and leave the cloth bare from
    // 517 on.
    for (double x = 0; x < w + 30; x += 45) {
        Circle(cr, x, top + 40, 22);
        SetColor(cr, kPinkSoft);
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 0, top, w, 40);
    SetColor(cr, kPinkSoft);
    cairo_fill(cr);
}

void Plate(cairo_t* cr, double w, double h) {
    // The shadow goes first and is centred lower than the rim, 0.62h against 0.45h, so that it
    // shows beneath the plate.
    Shadow(cr, w / 2, h * 0.62, w * 0.5, h * 0.38, 0.25);
    Ellipse(cr, w / 2, h * 0.45, w * 0.48, h * 0.38);
    Cartoon(cr, Hex(0xf3f3fb), 0, h, 5);
    Ellipse(cr, w / 2, h * 0.42, w * 0.36, h * 0.25);
    SetColor(cr, Hex(0xe2e2f0));
    cairo_fill(cr);
}

// Two sponge layers with cream between, seen from the side; `top` draws the top face.
void Layers(cairo_t* cr, double w, double h, void (*face)(cairo_t*, double x, double y, double w, double h)) {
    // The body starts at half the height of the top face, so the face covers its upper edge. For h
    // = 440 the face is 123.2 high and the body 440 - 61.6 - 10 = 368.4, which ends 10 above the
    // bottom of the picture.
    const double x = w * 0.05, fw = w * 0.9, faceH = h * 0.28;
    const double body = h - faceH * 0.5 - 10;
    // The face function only lays a path, and the Cartoon call after it paints that path. The top
    // face must come last, because it overlaps the body.
    face(cr, x, faceH * 0.5, fw, body);
    Cartoon(cr, kSponge, faceH * 0.5, h, 6);
    // the cream filling, then the top cream
    cairo_rectangle(cr, x + 3, h * 0.62, fw - 6, h * 0.08);
    SetColor(cr, kCream);
    cairo_fill(cr);
    face(cr, x, 0, fw, faceH);
    Cartoon(cr, kCream, 0, faceH, 6);
}

// Serves as both the cake's body and its top, told apart by shape. On the 600x440 picture w is
// 540, so the limit is 270: the body, 368.4 high, takes the first branch and the top, 123.2 high,
// becomes an ellipse. The body's upper edge is straight, as the ellipse is drawn over it.
void RoundFace(cairo_t* cr, double x, double y, double w, double h) {
    cairo_new_path(cr);
    if (h > w * 0.5) {  // the body: a rectangle with round ends top and bottom
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + h - w * 0.14);
        cairo_save(cr);
        // A unit half circle under a stretched matrix gives a half ellipse. With y pointing down,
        // going from kPi back to 0 passes through the bottom. The restore undoes the matrix but
        // keeps the path, so the next point is in picture units again.
        cairo_translate(cr, x + w / 2, y + h - w * 0.14);
        cairo_scale(cr, w / 2, w * 0.14);
        cairo_arc_negative(cr, 0, 0, 1, kPi, 0);
        cairo_restore(cr);
        cairo_line_to(cr, x + w, y);
        cairo_close_path(cr);
    } else {
        Ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
    }
}

void SquareFace(cairo_t* cr, double x, double y, double w, double h) { RoundedRect(cr, x, y, w, h, 20); }

void Round(cairo_t* cr, double w, double h) { Layers(cr, w, h, RoundFace); }
void Square(cairo_t* cr, double w, double h) { Layers(cr, w, h, SquareFace); }

// The heart cake's face, on a picture `w` x `h`: its icing is cut to it too.
void HeartFace(cairo_t* cr, double w, double h) { Heart(cr, w / 2, h * 0.5, w * 0.86, h * 0.76); }

void HeartCake(cairo_t* cr, double w, double h) {
    // The sponge heart is larger and set lower than the icing heart painted over it, so its rim
    // stays visible as the side of the cake.
    Heart(cr, w / 2, h * 0.56, w * 0.95, h * 0.86);
    Cartoon(cr, kSponge, 0, h, 6);
    HeartFace(cr, w, h);
    Cartoon(cr, kPinkSoft, 0, h, 6);
    Gloss(cr, w * 0.32, h * 0.3, w * 0.1, h * 0.06, 0.6);
}

// White frosting that drips down a cake's side; tinted at run time.
void Frosting(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.03, h * 0.1);
    cairo_curve_to(cr, w * 0.2, 0, w * 0.8, 0, w * 0.97, h * 0.1);
    cairo_line_to(cr, w * 0.97, h * 0.45);
    const int drips = 8;
    for (int i = 0; i < drips; ++i) {
        // The drips run from right to left, carrying on from the point where the top edge ended.
        // The last one ends at 0.97 - 0.94 = 0.03 of the width, straight below the starting point,
        // so closing the path draws the left side.
        const double x0 = w * (0.97 - 0.94 * i / drips), x1 = w * (0.97 - 0.94 * (i + 1) / drips);
        // The sine varies the drips but gives the same picture on each run. Depth is where the
        // control points lie, and the curve goes three quarters of the way there: a depth of 0.6h
        // gives a lowest point of 0.5625h.
        const double depth = h * (0.6 + 0.35 * std::fabs(std::sin(i * 2.3)));
        cairo_curve_to(cr, x0, depth, x1, depth, x1, h * 0.45);
    }
    cairo_close_path(cr);
    Outlined(cr, 0, h, kWhite, Hex(0xe0e0e0), Hex(0xb0b0b0), 5);
    Gloss(cr, w * 0.3, h * 0.18, w * 0.12, h * 0.05, 0.8);
}

void Cherry(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The stem is drawn before the berry, which hides its lower end. At 110x150 it starts at y =
    // 75, inside a berry whose top is at 99 - 44 = 55.
    cairo_move_to(cr, w * 0.48, h * 0.5);
    cairo_curve_to(cr, w * 0.5, h * 0.3, w * 0.6, h * 0.12, w * 0.78, h * 0.04);
    SetColor(cr, Hex(0x5d8a2e));
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    Circle(cr, w * 0.48, h * 0.66, w * 0.4);
    Cartoon(cr, Hex(0xe8223a), h * 0.26, h, 5);
    Gloss(cr, w * 0.36, h * 0.55, w * 0.1, h * 0.07, 0.75);
}

void Strawberry(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.97);
    cairo_curve_to(cr, w * 0.05, h * 0.7, w * 0.02, h * 0.22, w / 2, h * 0.24);
    cairo_curve_to(cr, w * 0.98, h * 0.22, w * 0.95, h * 0.7, w / 2, h * 0.97);
    cairo_close_path(cr);
    Cartoon(cr, Hex(0xff3d5a), h * 0.2, h, 5);
    for (int i = 0; i < 9; ++i) {
        // Seeds lie in three rows of three, with the middle row shifted by 8. For i = 4 the column
        // and row are both 1, which gives x = 0.5w + 8 and y = 0.57h.
        Ellipse(cr, w * (0.3 + 0.2 * (i % 3)) + (i / 3 % 2) * 8, h * (0.42 + 0.15 * (i / 3)), 3.5, 5.5);
        SetColor(cr, Hex(0xffe38a));
        cairo_fill(cr);
    }
    Star(cr, w / 2, h * 0.22, w * 0.34, w * 0.12, 6, 0);
    Cartoon(cr, Hex(0x62c04a), 0, h * 0.35, 4);
}

void Candle(cairo_t* cr, double w, double h) {
    // flame
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, 2);
    cairo_curve_to(cr, w * 0.95, h * 0.14, w * 0.8, h * 0.24, w / 2, h * 0.24);
    cairo_curve_to(cr, w * 0.2, h * 0.24, w * 0.05, h * 0.14, w / 2, 2);
    cairo_close_path(cr);
    SetVertical(cr, 0, h * 0.24, Hex(0xfff59d), Hex(0xff9800));
    cairo_fill(cr);
    RoundedRect(cr, w * 0.25, h * 0.27, w * 0.5, h * 0.71, w * 0.12);
    // The outline is copied before Cartoon uses the path up, since the stripes below need it again
    // as their clip. The copy belongs to this function and is freed at the end.
    cairo_path_t* body = cairo_copy_path(cr);
    Cartoon(cr, Hex(0x7ecbff), h * 0.27, h, 4);
    cairo_save(cr);
    cairo_append_path(cr, body);
    cairo_clip(cr);
    // The stripes are slanted lines across the full width, and the clip trims them to the candle.
    // A cairo clip can only be narrowed, so the restore is what lifts it.
    for (double y = h * 0.27; y < h; y += 34) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y + 14);
        cairo_set_line_width(cr, 9);
        SetColor(cr, kWhite);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_path_destroy(body);
}

void SugarStar(cairo_t* cr, double w, double h) {
    Star(cr, w / 2, h * 0.54, w * 0.46, w * 0.22, 5, 0);
    Cartoon(cr, kYellow, 0, h, 5);
    Gloss(cr, w * 0.42, h * 0.4, w * 0.1, h * 0.07, 0.7);
}

void Sprinkles(cairo_t* cr, double w, double h) {
    const Rgb colors[] = {kRed, kYellow, kBlue, Hex(0x7ee081), kLilac};
    for (int i = 0; i < 26; ++i) {
        // The remainders scatter the pieces but repeat on each run, and keep their centres off the
        // borders. At 220x140, i = 10 gives x = 22 + 677 mod 176 = 171 and y = 21 + 413 mod 98 =
        // 42.
        const double x = w * 0.1 + std::fmod(i * 67.7, w * 0.8), y = h * 0.15 + std::fmod(i * 41.3, h * 0.7);
        Sprinkle(cr, x, y, i * 1.3, 26, 9, colors[i % 5]);
    }
}

void Choco(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.06, h * 0.1, w * 0.88, h * 0.8, 12);
    Cartoon(cr, Hex(0x7b4a2a), h * 0.1, h * 0.9, 5);
    for (int i = 0; i < 6; ++i) {
        // Three columns start at 0.14, 0.41 and 0.68 of the width and two rows at 0.18 and 0.54 of
        // the height, which leaves a border of 0.08 inside the bar.
        RoundedRect(cr, w * (0.14 + 0.27 * (i % 3)), h * (0.18 + 0.36 * (i / 3)), w * 0.2, h * 0.28, 6);
        SetColor(cr, Hex(0x94603a));
        cairo_fill(cr);
    }
}

void CandyHeart(cairo_t* cr, double w, double h) {
    Heart(cr, w / 2, h / 2, w * 0.92, h * 0.88);
    Cartoon(cr, kRose, 0, h, 5);
    Gloss(cr, w * 0.32, h * 0.3, w * 0.1, h * 0.07, 0.7);
}

void Flower(cairo_t* cr, double w, double h) {
    for (int i = 0; i < 5; ++i) {
        // Since y points down, taking off a quarter turn puts the first petal at the top. Each
        // petal is painted before the next is laid, so its outline remains where they overlap.
        const double a = i * 2 * kPi / 5 - kPi / 2;
        Circle(cr, w / 2 + std::cos(a) * w * 0.25, h / 2 + std::sin(a) * h * 0.25, w * 0.22);
        Cartoon(cr, kWhite, 0, h, 4);
    }
    Circle(cr, w / 2, h / 2, w * 0.16);
    Cartoon(cr, kGold, h * 0.3, h * 0.7, 4);
}

void Swirl(cairo_t* cr, double w, double h) {
    // three stacked cream rings narrowing to a tip
    for (int i = 0; i < 3; ++i) {
        // Drawn from the bottom up, so each ring overlaps the one below: the centre rises from
        // 0.78h to 0.38h while the half width shrinks from 0.46w to 0.26w. The tip starts at
        // 0.34h, inside the top ring.
        const double cy = h * (0.78 - 0.2 * i), rx = w * (0.46 - 0.1 * i), ry = h * (0.14 - 0.02 * i);
        Ellipse(cr, w / 2, cy, rx, ry);
        Cartoon(cr, kCream, cy - ry, cy + ry, 4);
    }
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.38, h * 0.34);
    cairo_curve_to(cr, w * 0.45, h * 0.2, w * 0.6, h * 0.14, w * 0.56, h * 0.04);
    cairo_curve_to(cr, w * 0.7, h * 0.16, w * 0.66, h * 0.3, w * 0.62, h * 0.34);
    cairo_close_path(cr);
    Cartoon(cr, kCream, 0, h * 0.34, 4);
}

// The heart cake's icing: the top of its face, dripping down, cut to the heart's
// own outline (HeartFace); tinted at run time.
void HeartFrosting(cairo_t* cr, double w, double h) {
    const double edge = h * 0.36;
    cairo_save(cr);
    HeartFace(cr, w, h);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, w, 0);
    cairo_line_to(cr, w, edge);
    const int drips = 7;
    // Unlike Frosting, the drips span the full width, because the clip cuts them at the heart's
    // edge. The casts matter: i / drips in whole numbers would be 0 for each drip.
    for (int i = 0; i < drips; ++i) {
        const double x0 = w * (1.0 - double(i) / drips), x1 = w * (1.0 - double(i + 1) / drips);
        const double depth = edge + h * (0.05 + 0.08 * std::fabs(std::sin(i * 2.3)));
        cairo_curve_to(cr, x0, depth, x1, depth, x1, edge);
    }
    cairo_close_path(cr);
    Outlined(cr, 0, edge, kWhite, Hex(0xe0e0e0), Hex(0xb0b0b0), 5);
    cairo_restore(cr);
    Gloss(cr, w * 0.3, h * 0.2, w * 0.08, h * 0.04, 0.8);
}

// Each row gives a name, a picture size and the function that draws it. The heart base and its
// frosting must keep the same size, as both take their outline from HeartFace in fractions of w
// and h.
constexpr SpriteArt kArt[] = {
    {"cake/background", 540, 960, Background},
    {"cake/plate", 720, 150, Plate},
    {"cake/base_round", 600, 440, Round},
    {"cake/base_square", 600, 440, Square},
    {"cake/base_heart", 600, 520, HeartCake},
    {"cake/frosting", 600, 220, Frosting},
    {"cake/frosting_heart", 600, 520, HeartFrosting},
    {"cake/topping_cherry", 110, 150, Cherry},
    {"cake/topping_strawberry", 130, 160, Strawberry},
    {"cake/topping_candle", 70, 230, Candle},
    {"cake/topping_star", 120, 120, SugarStar},
    {"cake/topping_sprinkles", 220, 140, Sprinkles},
    {"cake/topping_choco", 130, 100, Choco},
    {"cake/topping_heart", 110, 100, CandyHeart},
    {"cake/topping_flower", 130, 130, Flower},
    {"cake/topping_swirl", 150, 150, Swirl},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
