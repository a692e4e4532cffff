// menu/: the first screen's background, title and buttons.
#include <array>
#include <cmath>
#include <utility>

#include "tools/art/Palette.h"

namespace {
using namespace Art;

// Sky, sun, clouds and rolling candy hills; drawn at half the reference size and stretched.
void Background(cairo_t* cr, double w, double h) {
    // The gradient ends at three quarters of the height; below that cairo carries on the last
    // colour, and the hills cover that part.
    SetVertical(cr, 0, h * 0.75, Hex(0x6ccaff), Hex(0xd9f4ff));
    cairo_paint(cr);
    // sun with soft rays
    const double sx = w * 0.8, sy = h * 0.12;
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    // Twelve turns of 30 degrees close the circle. Each pass adds one wedge to the same path;
    // points are fixed as they are added, so later turns leave earlier wedges alone.
    for (int i = 0; i < 12; ++i) {
        cairo_rotate(cr, kPi / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.6, -w * 0.06);
        cairo_line_to(cr, w * 0.6, w * 0.06);
        cairo_close_path(cr);
    }
    // Set while the origin is still the sun's centre. The alpha reaches 0 at the wedges' outer
    // end, so the rays fade out without a hard edge.
    SetRadial(cr, 0, 0, w * 0.6, Rgb{1, 1, 0.85, 0.35}, Rgb{1, 1, 1, 0});
    cairo_fill(cr);
    cairo_restore(cr);
    Circle(cr, sx, sy, w * 0.11);
    SetRadial(cr, sx - w * 0.03, sy - w * 0.03, w * 0.13, Hex(0xfff6a8), kGold);
    cairo_fill(cr);
    // clouds
    const double clouds[][3] = {{0.22, 0.1, 0.3}, {0.55, 0.24, 0.24}, {0.15, 0.34, 0.2}, {0.85, 0.38, 0.22}};
    for (const auto& c : clouds) {
        // The cloud is painted twice: a translucent blue copy 4 pixels lower, then the white body
        // over it, which leaves a thin shadow along the underside.
        Cloud(cr, w * c[0], h * c[1] + 4, w * c[2], w * c[2] * 0.45);
        SetColor(cr, Rgb{0.35, 0.6, 0.85, 0.18});
        cairo_fill(cr);
        Cloud(cr, w * c[0], h * c[1], w * c[2], w * c[2] * 0.45);
        SetVertical(cr, h * c[1] - w * c[2] * 0.4, h * c[1] + w * c[2] * 0.3, kWhite, Hex(0xe6f2ff));
        cairo_fill(cr);
    }
    // three layers of hills, back to front
    struct Hill {
        // y and amp are fractions of the sprite's height; phase is in radians.
        double y, amp, phase;
        Rgb color;
    };
    const Hill hills[] = {
        {0.62, 0.035, 0.3, Hex(0xc9a7ff)}, {0.7, 0.04, 1.7, kBubblegum}, {0.8, 0.03, 3.1, kMintSoft}};
    for (const Hill& hill : hills) {
        cairo_new_path(cr);
        cairo_move_to(cr, 0, h);
        // At a width of 540, steps of 4 pixels end exactly on the right edge. The first hill
        // starts at 0.62 + 0.035 * sin(0.3), about 0.63 of the height.
        for (double x = 0; x <= w; x += 4)
            cairo_line_to(cr, x, h * hill.y + h * hill.amp * std::sin(x / w * 2 * kPi * 1.3 + hill.phase));
        cairo_line_to(cr, w, h);
        cairo_close_path(cr);
        // y grows downwards, so y - amp is the highest the crest can reach, and the gradient
        // starts there.
        SetVertical(cr, h * (hill.y - hill.amp), h, Shade(hill.color, 0.2), Shade(hill.color, -0.1));
        cairo_fill_preserve(cr);
        SetColor(cr, Shade(hill.color, -0.25));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    // sprinkles scattered over the front hill
    const Rgb sprinkle[] = {kRed, kYellow, kBlue, Hex(0xffffff), kLilac};
    for (int i = 0; i < 46; ++i) {
        // Remainders scatter the sprinkles without random numbers, so each run gives the same
        // picture: i = 6 gives x = 583.8 - 540 = 43.8. y stays between 0.86 and 0.99 of the
        // height, below the front hill's lowest possible crest at 0.83.
        const double x = std::fmod(i * 97.3, w), y = h * 0.86 + std::fmod(i * 53.1, h * 0.13);
        Sprinkle(cr, x, y, i * 0.9, 18, 6, sprinkle[i % 5]);
    }
}

void TitleArt(cairo_t* cr, double w, double h) {
    // a ribbon behind the words
    cairo_new_path(cr);
    cairo_move_to(cr, w * 0.04, h * 0.62);
    cairo_curve_to(cr, w * 0.3, h * 0.5, w * 0.7, h * 0.5, w * 0.96, h * 0.62);
    cairo_line_to(cr, w * 0.92, h * 0.9);
    cairo_curve_to(cr, w * 0.7, h * 0.8, w * 0.3, h * 0.8, w * 0.08, h * 0.9);
    cairo_close_path(cr);
    Cartoon(cr, kRose, h * 0.5, h * 0.9, 8);
    const Rgb gold = kLemon, orange = Hex(0xff8a1f);
    // Drawn twice at the same size and place. At a height of 420 the white stroke is 42 wide and
    // the ink one 21; half of each lies outside the letters, so a white rim of 10.5 pixels stays
    // visible around the ink.
    Title(cr, "Sweet", h * 0.38, w * 0.5, h * 0.27, kWhite, kWhite, kInk, h * 0.1);
    Title(cr, "Sweet", h * 0.38, w * 0.5, h * 0.27, gold, orange, kInk, h * 0.05);
    Title(cr, "Treats", h * 0.24, w * 0.5, h * 0.7, kWhite, Hex(0xffe3f1), Shade(kRose, -0.45),
          h * 0.035);
    for (const auto& s : {std::array<double, 3>{0.08, 0.18, 0.06}, {0.93, 0.12, 0.05}, {0.88, 0.42, 0.035}}) {
        Star(cr, w * s[0], h * s[1], w * s[2], w * s[2] * 0.45, 5, 12);
        Cartoon(cr, gold, h * (s[1] - s[2]), h * (s[1] + s[2]), 4);
    }
}

void Play(cairo_t* cr, double w, double h) {
    const Rgb base = kGreen;
    RoundButton(cr, w, h, base);
    Polygon(cr, w, h, {{0.4, 0.3}, {0.72, 0.48}, {0.4, 0.66}});
    // The white stroke rounds the triangle's corners and grows it by 0.03 of the width on each
    // side; the path is preserved so that the fill can close the middle.
    cairo_set_line_width(cr, w * 0.06);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, kWhite);
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
}

void Gallery(cairo_t* cr, double w, double h) {
    const Rgb base = kPurple;
    RoundButton(cr, w, h, base);
    // a little framed picture: hills under a sun
    RoundedRect(cr, w * 0.27, h * 0.3, w * 0.46, h * 0.36, w * 0.05);
    SetColor(cr, kWhite);
    cairo_fill(cr);
    RoundedRect(cr, w * 0.31, h * 0.34, w * 0.38, h * 0.28, w * 0.03);
    SetColor(cr, kIce);
    cairo_fill(cr);
    Polygon(cr, w, h, {{0.31, 0.62}, {0.43, 0.46}, {0.52, 0.56}, {0.58, 0.5}, {0.69, 0.62}});
    SetColor(cr, Hex(0x5ccf7a));
    cairo_fill(cr);
    Circle(cr, w * 0.6, h * 0.41, w * 0.04);
    SetColor(cr, kYellow);
    cairo_fill(cr);
}

void Speaker(cairo_t* cr, double w, double h, Rgb base) {
    Polygon(cr, w, h, {{0.26, 0.4}, {0.36, 0.4}, {0.5, 0.28}, {0.5, 0.68}, {0.36, 0.56}, {0.26, 0.56}});
    WhiteIcon(cr, base, w);
    cairo_set_line_width(cr, w * 0.05);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, kWhite);
    // Two sound waves, each reaching 0.9 radians (about 52 degrees) above and below the
    // horizontal.
    for (double r : {0.1, 0.19}) {
        cairo_new_path(cr);
        cairo_arc(cr, w * 0.52, h * 0.48, w * r, -0.9, 0.9);
        cairo_stroke(cr);
    }
}

void Note(cairo_t* cr, double w, double h, Rgb base) {
    cairo_new_path(cr);
    Ellipse(cr, w * 0.37, h * 0.64, w * 0.09, h * 0.07);
    Ellipse(cr, w * 0.63, h * 0.58, w * 0.09, h * 0.07);
    // The stems and beam run clockwise like the two ellipses. All three share one path, and
    // opposite directions would cut holes where they overlap.
    Polygon(cr, w, h,
            {{0.42, 0.64},
             {0.42, 0.3},
             {0.7, 0.24},
             {0.7, 0.58},
             {0.66, 0.58},
             {0.66, 0.34},
             {0.46, 0.38},
             {0.46, 0.64}});
    WhiteIcon(cr, base, w);
}

// The red "off" stroke across a button.
void Off(cairo_t* cr, double w, double h) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide white stroke goes first, so the narrower red one leaves a white rim of 0.025 of the
    // width on both sides.
    for (const auto& [width, color] : {std::pair{w * 0.13, kWhite}, std::pair{w * 0.08, kCherry}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, w * 0.24, h * 0.24);
        cairo_line_to(cr, w * 0.76, h * 0.72);
        cairo_set_line_width(cr, width);
        SetColor(cr, color);
        cairo_stroke(cr);
    }
}

// A setting's button: its icon on `base`, or on a darker `base` and struck through when off.
void Setting(cairo_t* cr, double w, double h, Rgb base, void (*icon)(cairo_t*, double, double, Rgb),
             bool off) {
    // Only the disc darkens when off; the icon gets the plain base in both states. The stroke
    // comes last to cross the icon too.
    RoundButton(cr, w, h, off ? Shade(base, -0.15) : base);
    icon(cr, w, h, base);
    if (off) Off(cr, w, h);
}

constexpr Rgb kSound = kOrange;
constexpr Rgb kMusic = kSky;
// SpriteArt holds a plain function pointer taking only the context and size, so each pairing of
// colour, icon and state needs its own small function.
void Sound(cairo_t* cr, double w, double h) { Setting(cr, w, h, kSound, Speaker, false); }
void SoundOff(cairo_t* cr, double w, double h) { Setting(cr, w, h, kSound, Speaker, true); }
void Music(cairo_t* cr, double w, double h) { Setting(cr, w, h, kMusic, Note, false); }
void MusicOff(cairo_t* cr, double w, double h) { Setting(cr, w, h, kMusic, Note, true); }

void More(cairo_t* cr, double w, double h) {
    const Rgb base = Hex(0xff5fa2);
    RoundButton(cr, w, h, base);
    // i % 2 picks the column and i / 2 the row: i = 3 lands at 0.52, 0.49. A pitch of 0.22 with
    // squares of 0.18 leaves gaps of 0.04.
    for (int i = 0; i < 4; ++i) {
        RoundedRect(cr, w * (0.3 + 0.22 * (i % 2)), h * (0.27 + 0.22 * (i / 2)), w * 0.18, h * 0.18,
                    w * 0.05);
        WhiteIcon(cr, base, w);
    }
}

// Background and TitleArt mix fractions with fixed pixel sizes, such as the 3 pixel hill outline,
// so a new size here also changes their proportions.
constexpr SpriteArt kArt[] = {
    {"menu/background", 540, 960, Background}, {"menu/title", 900, 420, TitleArt},
    {"menu/btn_play", 360, 360, Play},         {"menu/btn_gallery", 220, 220, Gallery},
    {"menu/btn_sound", 170, 170, Sound},       {"menu/btn_sound_off", 170, 170, SoundOff},
    {"menu/btn_music", 170, 170, Music},       {"menu/btn_music_off", 170, 170, MusicOff},
    {"menu/btn_more", 170, 170, More},
};
}  // namespace

int main(int argc, char** argv) { return Art::DrawSprites(argc, argv, kArt); }
