// effects/: particle sprites. Confetti pieces come in the game's party colours;
// the dust puff is a warm cream; the splash drop is white and grey so a flavour
// colour can tint it; the sparkle star is gold with a soft glow.
#include "tools/art/Palette.h"

namespace {
using namespace Art;

// a slightly rounded paper piece with a fold line, so it reads while spinning
void Piece(cairo_t* cr, double w, double h, Rgb base) {
    RoundedRect(cr, w * 0.06, h * 0.06, w * 0.88, h * 0.88, w * 0.12);
    Outlined(cr, 0, h, Shade(base, 0.25), Shade(base, -0.08), Shade(base, -0.3), w * 0.05);
    cairo_move_to(cr, w * 0.2, h * 0.5);
    cairo_line_to(cr, w * 0.8, h * 0.5);
    SetColor(cr, WithAlpha(kWhite, 0.45));
    cairo_set_line_width(cr, h * 0.06);
    cairo_stroke(cr);
}
void ConfettiPink(cairo_t* cr, double w, double h) { Piece(cr, w, h, kPink); }
void ConfettiYellow(cairo_t* cr, double w, double h) { Piece(cr, w, h, kYellow); }
void ConfettiMint(cairo_t* cr, double w, double h) { Piece(cr, w, h, kMint); }
void ConfettiBlue(cairo_t* cr, double w, double h) { Piece(cr, w, h, kBlue); }

void DustPuff(cairo_t* cr, double w, double h) {
    SetRadial(cr, w / 2, h / 2, w / 2, WithAlpha(kCream, 0.55), WithAlpha(kCream, 0));
    cairo_paint(cr);
    Cloud(cr, w / 2, h * 0.62, w * 0.7, h * 0.45);
    SetRadial(cr, w * 0.45, h * 0.4, w * 0.45, WithAlpha(kWhite, 0.95), WithAlpha(kCream, 0.85));
    cairo_fill(cr);
}

void SplashDrop(cairo_t* cr, double w, double h) {
    // a drop with its point up: the round end leads when it falls
    cairo_new_path(cr);
    cairo_move_to(cr, w / 2, h * 0.04);
    cairo_curve_to(cr, w * 0.62, h * 0.3, w * 0.9, h * 0.5, w * 0.9, h * 0.66);
    cairo_arc(cr, w / 2, h * 0.66, w * 0.4, 0, kPi);
    cairo_curve_to(cr, w * 0.1, h * 0.5, w * 0.38, h * 0.3, w / 2, h * 0.04);
    cairo_close_path(cr);
    Outlined(cr, 0, h, kWhite, Hex(0xe6e6ee), Hex(0xc4c4d0), w * 0.05);
    Gloss(cr, w * 0.38, h * 0.62, w * 0.1, h * 0.08, 0.85);
}

void SparkleStar(cairo_t* cr, double w, double h) {
    SetRadial(cr, w / 2, h / 2, w * 0.42, WithAlpha(Hex(0xfff4c2), 0.7), WithAlpha(kGold, 0));
    cairo_paint(cr);
    Star(cr, w / 2, h / 2, w * 0.46, w * 0.12, 4, 0);
    Outlined(cr, h * 0.1, h * 0.9, Hex(0xfff8d6), kGold, Shade(kGold, -0.25), w * 0.03);
    Circle(cr, w / 2, h / 2, w * 0.07);
    SetColor(cr, kWhite);
    cairo_fill(cr);
}

constexpr SpriteArt kArt[] = {
    {"effects/confetti_pink", 32, 20, ConfettiPink}, {"effects/confetti_yellow", 32, 20, ConfettiYellow},
    {"effects/confetti_mint", 32, 20, ConfettiMint}, {"effects/confetti_blue", 32, 20, ConfettiBlue},
    {"effects/dust_puff", 96, 96, DustPuff},         {"effects/splash_drop", 48, 64, SplashDrop},
    {"effects/sparkle_star", 96, 96, SparkleStar},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
