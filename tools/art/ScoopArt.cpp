// scoop/: the scoop, the ice-cream tubs it dips into, the ball it carries and
// the cone and cup it pours onto, in an ice-cream parlour.
#include <cmath>

#include "tools/art/Palette.h"

namespace {
using namespace Art;

// Everything is painted back to front: wall, awning, faint cones, then the counter, which covers
// the wall's lower part. Moving a step changes what hides what.
void Background(cairo_t* cr, double w, double h) {
    SetVertical(cr, 0, h, Hex(0xfff4d6), Hex(0xffe2b8));
    cairo_paint(cr);
    // a striped awning with a scalloped edge
    const double awning = h * 0.16;
    for (int i = 0; i < 9; ++i) {
        // Nine stripes of w/8 are centred on multiples of w/8, so the first and last hang half
        // outside. At 540 wide the first runs from -33.75 to 33.75, and the ninth ends beyond the
        // right edge.
        cairo_rectangle(cr, i * w / 8 - w / 16, 0, w / 8, awning);
        SetColor(cr, i % 2 ? kWhite : kPink);
        cairo_fill(cr);
    }
    for (int i = 0; i < 9; ++i) {
        // An arc is joined by a line to any current point, so each scallop starts a fresh path.
        // With y growing downwards, the angles 0 to pi trace the lower half, which hangs below the
        // awning in its stripe's colour.
        cairo_new_path(cr);
        cairo_arc(cr, i * w / 8, awning, w / 16, 0, kPi);
        SetColor(cr, i % 2 ? kWhite : kPink);
        cairo_fill(cr);
    }
    // A faint shade that grows towards the awning's lower edge; it has to follow the stripes,
    // since it darkens what is already there.
    SetVertical(cr, 0, awning, Rgb{0, 0, 0, 0}, Rgb{0, 0, 0, 0.08});
    cairo_rectangle(cr, 0, 0, w, awning);
    cairo_fill(cr);
    // little cones on the wall
    for (int i = 0; i < 6; ++i) {
        const double x = w * (0.1 + 0.16 * i), y = h * (0.3 + 0.06 * (i % 2));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 12, y);
        cairo_line_to(cr, x + 12, y);
        cairo_line_to(cr, x, y + 34);
        cairo_close_path(cr);
        SetColor(cr, Rgb{0.85, 0.6, 0.3, 0.35});
        cairo_fill(cr);
        Circle(cr, x, y - 6, 13);
        SetColor(cr, Rgb{1, 0.55, 0.7, 0.3});
        cairo_fill(cr);
    }
    // the counter
    const double top = h * 0.74;
    cairo_rectangle(cr, 0, top, w, h - top);
    SetVertical(cr, top, h, Hex(0x9fe0ff), Hex(0x5cc1f0));
    cairo_fill(cr);
    // The ledge is 20 pixels wider than the picture on both sides, so its rounded ends, of radius
    // 14, fall outside and it looks straight.
    RoundedRect(cr, -20, top - 10, w + 40, 36, 14);
    SetVertical(cr, top - 10, top + 26, kWhite, Hex(0xdff4ff));
    cairo_fill(cr);
}

// The bumpy top of a mound of ice cream across a w-wide base at y.
void Mound(cairo_t* cr, double cx, double y, double w, double height) {
    // This only builds the path; the caller must fill or stroke it before starting another shape.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - w / 2, y);
    // a dome with three soft lumps, highest in the middle
    const double lumps[] = {0.7, 1.0, 0.8};
    for (int i = 0; i < 3; ++i) {
        const double x0 = cx - w / 2 + w * i / 3, x1 = x0 + w / 3;
        const double top = y - height * lumps[i];
        // Both control points sit at the lump's full height, but a curve only goes part of the way
        // to them. The middle lump starts and ends at 0.45, so halfway along it reaches 0.125 *
        // 0.9 + 0.75 * 1.0, about 0.86 of the height.
        cairo_curve_to(cr, x0 + w * 0.02, top, x1 - w * 0.02, top, x1, y - height * (i == 2 ? 0.05 : 0.45));
    }
    cairo_line_to(cr, cx + w / 2, y);
    cairo_close_path(cr);
}

// The tub's rim, as a fraction of its height.
constexpr double kRim = 0.42;

// Painted from back to front, with one cream colour for both the mound and the label, so a flavour
// is a single argument. The mound's base lies 8 pixels below the rim line, where the tub body
// painted next hides its flat edge.
void Tub(cairo_t* cr, double w, double h, Rgb cream) {
    const double rimY = h * kRim;
    Mound(cr, w / 2, rimY + 8, w * 0.84, h * 0.36);
    Cartoon(cr, cream, rimY - h * 0.36, rimY, 5);
    Gloss(cr, w * 0.38, rimY - h * 0.2, w * 0.1, h * 0.05, 0.5);
    // the tub: slightly narrower at the bottom, with a label band
    Polygon(cr, w, h, {{0.06, kRim}, {0.94, kRim}, {0.86, 0.96}, {0.14, 0.96}});
    Cartoon(cr, Hex(0xf4f7ff), rimY, h, 6);
    RoundedRect(cr, w * 0.03, rimY - 4, w * 0.94, h * 0.1, 10);
    Cartoon(cr, Hex(0x7ec8ff), rimY, rimY + h * 0.1, 5);
    RoundedRect(cr, w * 0.22, h * 0.62, w * 0.56, h * 0.2, 14);
    Cartoon(cr, cream, h * 0.62, h * 0.82, 4);
    Star(cr, w / 2, h * 0.72, h * 0.07, h * 0.03, 5, 0);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

void Vanilla(cairo_t* cr, double w, double h) { Tub(cr, w, h, Hex(0xfff1c1)); }
void Strawberry(cairo_t* cr, double w, double h) { Tub(cr, w, h, Hex(0xff9cc0)); }
void Chocolate(cairo_t* cr, double w, double h) { Tub(cr, w, h, Hex(0xa0643c)); }
void Mint(cairo_t* cr, double w, double h) { Tub(cr, w, h, Hex(0x9ff0cf)); }
void Blueberry(cairo_t* cr, double w, double h) { Tub(cr, w, h, Hex(0xa9a4ff)); }

// A scoop with its bowl up and a pink grip below.
void ScoopArt(cairo_t* cr, double w, double h) {
    RoundedRect(cr, w * 0.4, h * 0.36, w * 0.2, h * 0.6, w * 0.1);
    Cartoon(cr, Hex(0xff7aa8), h * 0.36, h, 5);
    RoundedRect(cr, w * 0.44, h * 0.3, w * 0.12, h * 0.14, w * 0.05);
    Cartoon(cr, Hex(0xc9d1dc), h * 0.3, h * 0.44, 4);
    cairo_new_path(cr);
    // The angles 0 to pi give the lower half of the circle, and closing the path draws the flat
    // rim across the top.
    cairo_arc(cr, w / 2, h * 0.2, w * 0.42, 0, kPi);
    cairo_close_path(cr);
    SetVertical(cr, 0, h * 0.4, Hex(0xf3f6fa), Hex(0x9aa6b5));
    // The path is kept after the fill because the outline below strokes the same shape.
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0x5f6b7a));
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Gloss(cr, w * 0.36, h * 0.28, w * 0.12, h * 0.04, 0.7);
}

// A ball of ice cream in white and greys, tinted by its flavour.
void Ball(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The upper half circle runs from the left, 0.08 of the width, over the top to 0.92. The
    // radius comes from the width alone, so the proportions matter: at 220 x 200 the top is at 96
    // - 92.4 = 3.6, close to the edge.
    cairo_arc(cr, w / 2, h * 0.48, w * 0.42, kPi, 2 * kPi);
    // a wavy, dripping lower edge
    const double y = h * 0.62;
    cairo_line_to(cr, w * 0.92, y);
    // Six drips run from right to left, 0.14 of the width each, and 0.92 - 6 * 0.14 = 0.08 ends
    // under the arc's start, so closing the path gives a straight side. Even drips are long and
    // odd ones short; a long one hangs 0.75 * 0.24 = 0.18 of the height below y.
    for (int i = 0; i < 6; ++i) {
        const double x1 = w * (0.92 - 0.14 * (i + 1));
        const double drip = i % 2 ? h * 0.1 : h * 0.24;
        cairo_curve_to(cr, w * (0.92 - 0.14 * i) - w * 0.02, y + drip, x1 + w * 0.02, y + drip, x1, y);
    }
    cairo_close_path(cr);
    Outlined(cr, h * 0.06, h * 0.9, kWhite, Hex(0xd2d2d2), Hex(0x9c9c9c), 5);
    Gloss(cr, w * 0.38, h * 0.3, w * 0.14, h * 0.08, 0.8);
}

void Cone(cairo_t* cr, double w, double h) {
    Polygon(cr, w, h, {{0.06, 0.08}, {0.94, 0.08}, {0.54, 0.97}, {0.46, 0.97}});
    // Clipping uses up the current path, and restoring the state does not bring it back, so the
    // outline is copied here for the final stroke. The copy belongs to this function and must be
    // destroyed.
    cairo_path_t* outline = cairo_copy_path(cr);
    SetVertical(cr, 0, h, Hex(0xf7c77a), Hex(0xd9913f));
    cairo_fill_preserve(cr);
    // the waffle grid, inside the cone only
    cairo_save(cr);
    cairo_clip(cr);
    cairo_set_line_width(cr, 5);
    SetColor(cr, Rgb{0.65, 0.38, 0.12, 0.55});
    // Each step adds one line leaning right and one leaning left from the same point on the top
    // edge. The range starts at -h and runs past w so that both sets cross the whole cone.
    for (double d = -h; d < w + h; d += 38) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h * 0.5, h);
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d - h * 0.5, h);
    }
    // One stroke paints the whole grid, so the translucent lines do not darken where they cross.
    cairo_stroke(cr);
    cairo_restore(cr);
    // The outline is stroked after the clip is lifted; inside it, the outer half of the 6 pixel
    // line would be cut off.
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    SetColor(cr, Hex(0x8a5420));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    RoundedRect(cr, w * 0.03, h * 0.04, w * 0.94, h * 0.08, 12);
    Cartoon(cr, Hex(0xf2b866), h * 0.04, h * 0.12, 5);
}

void Cup(cairo_t* cr, double w, double h) {
    Polygon(cr, w, h, {{0.05, 0.12}, {0.95, 0.12}, {0.82, 0.96}, {0.18, 0.96}});
    cairo_path_t* outline = cairo_copy_path(cr);
    SetColor(cr, kWhite);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    cairo_clip(cr);
    // Stripes of 22 pixels repeat every 46, leaving 24 of white, and slant right by 0.3 of the
    // height. Starting at -w keeps the lower left corner covered: at 300 x 230 the slant is 69.
    for (double x = -w; x < 2 * w; x += 46) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 22, 0);
        cairo_line_to(cr, x + 22 + h * 0.3, h);
        cairo_line_to(cr, x + h * 0.3, h);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xff8fb5));
        cairo_fill(cr);
    }
    // As with the cone, the clip must go before the copied outline is stroked, or half the line's
    // width is lost.
    cairo_restore(cr);
    cairo_append_path(cr, outline);
    cairo_path_destroy(outline);
    SetColor(cr, Hex(0xb04a70));
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The rim is painted last so that it covers the body's top edge at 0.12 of the height.
    RoundedRect(cr, w * 0.02, h * 0.06, w * 0.96, h * 0.12, 14);
    Cartoon(cr, Hex(0xff6f9b), h * 0.06, h * 0.18, 5);
}

constexpr SpriteArt kArt[] = {
    {"scoop/background", 540, 960, Background},
    {"scoop/scoop", 200, 320, ScoopArt},
    {"scoop/ball", 220, 200, Ball},
    {"scoop/tub_vanilla", 320, 240, Vanilla},
    {"scoop/tub_strawberry", 320, 240, Strawberry},
    {"scoop/tub_chocolate", 320, 240, Chocolate},
    {"scoop/tub_mint", 320, 240, Mint},
    {"scoop/tub_blueberry", 320, 240, Blueberry},
    {"scoop/cone", 240, 340, Cone},
    {"scoop/cup", 300, 230, Cup},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
