#pragma once
#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

// Drawing helpers for the game's build-time art: bright fills with a soft
// top-to-bottom gradient, a darker outline, a glossy highlight and a soft shadow.
// Sprites meant to be tinted at run time are drawn in white and greys.
namespace Art {

inline constexpr double kPi = 3.14159265358979323846;

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
};
inline constexpr Rgb kWhite{1, 1, 1, 1};

constexpr Rgb Hex(uint32_t rgb, double a = 1.0) {
    return {double((rgb >> 16) & 255) / 255.0, double((rgb >> 8) & 255) / 255.0, double(rgb & 255) / 255.0,
            a};
}
// t < 0 towards black, t > 0 towards white.
Rgb Shade(Rgb c, double t);
Rgb WithAlpha(Rgb c, double a);

void SetColor(cairo_t* cr, Rgb c);
// Sets a vertical gradient as the source, from `top` at y0 to `bottom` at y1.
void SetVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
void SetRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer);

// A point as fractions of a sprite's width and height.
struct Point {
    double x, y;
};

// Paths: each starts a new sub-path of the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// Top corners of radius `top`, bottom corners of radius `bottom`, taken as given.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double top, double bottom);
// A closed polygon through `points` of a w x h sprite.
void Polygon(cairo_t* cr, double w, double h, std::initializer_list<Point> points);
void Circle(cairo_t* cr, double cx, double cy, double r);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void Star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double degrees);
void Heart(cairo_t* cr, double cx, double cy, double w, double h);
// A cloud of overlapping circles along a base line.
void Cloud(cairo_t* cr, double cx, double cy, double w, double h);

// Fills the current path with a vertical gradient from `top` at y0 to `bottom`
// at y1 and outlines it in `edge` with round joins; keeps nothing of the path.
void Outlined(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, Rgb edge, double width);
// Outlined in shades of `base`: lighter at the top, darker at the bottom and edge.
void Cartoon(cairo_t* cr, Rgb base, double y0, double y1, double outline);
// A translucent white highlight ellipse.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A soft dark ellipse to set things on.
void Shadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.25);
// A sprinkle: a `length` x `thickness` bar with round ends centred on (cx, cy),
// turned by `radians`.
void Sprinkle(cairo_t* cr, double cx, double cy, double radians, double length, double thickness, Rgb color);
// Bold text centred on (cx, cy), filled with a gradient and outlined.
void Title(cairo_t* cr, std::string_view text, double size, double cx, double cy, Rgb top, Rgb bottom,
           Rgb outline, double outlineWidth);

// A round glossy button of `base` colour, filling a w x h sprite; the icon is drawn over it.
void RoundButton(cairo_t* cr, double w, double h, Rgb base);
// Fills the current path white, over a shadow in a darker `shadowOf`; w is the sprite width.
void WhiteIcon(cairo_t* cr, Rgb shadowOf, double w);

// One sprite: its name under sprites/, size in pixels, and how it is drawn.
struct SpriteArt {
    std::string_view name;
    int width;
    int height;
    void (*draw)(cairo_t* cr, double w, double h);
};

// The generators' main: `<program> <sprites folder> <name>...` draws the named
// sprites of `art` into <folder>/<name>.png; unknown names fail the build.
int DrawSprites(int argc, char** argv, std::span<const SpriteArt> art);

}  // namespace Art
