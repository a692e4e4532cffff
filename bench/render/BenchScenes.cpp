/*
 * Builds benchmark scenes from a repeatable pseudo-random recipe. The sprite scene is made twice
 * from the same numbers, as nodes in the engine's active scene and as ready quads in a raw frame,
 * so that both can draw the same picture. For each of its four parts a holder or the canvas gets
 * child images while a pass collects the matching quads, and the passes are stored in the order
 * the parts are created. The image field makes nodes only. Both builders read the engine's screen
 * size, so it must be set before they run.
 */
#include "bench/render/BenchScenes.h"

#include <cmath>
#include <string>

#include "bench/render/RawFrames.h"
#include "platform/Engine.h"
#include "platform/render/BlendModes.h"
#include "platform/scene/Node.h"

namespace Bench {
namespace {
// The recipe picks a sprite with i % 5, so that divisor must follow the length of this list.
constexpr const char* kSprites[] = {"ui/star", "ui/circle", "scoop/ball", "cake/topping_cherry", "ui/button"};

// One sprite in canvas units, measured from the centre of the canvas and not from its holder;
// sprite is an index into kSprites.
struct Spec {
    float x, y, size, degrees;
    Platform::Color color;
    int sprite;
};

// Canvas units (origin at the centre, y up, 1920 high) to SDL pixels (y down).
float CanvasScale(Platform::Vec2 screen) { return screen.y / 1920.0f; }
// On a 540 x 960 screen the scale is 0.5, so the canvas point (0, 500) becomes pixel (270, 230).
SDL_FPoint ToPixels(Platform::Vec2 screen, float x, float y) {
    return {screen.x / 2 + x * CanvasScale(screen), screen.y / 2 - y * CanvasScale(screen)};
}

// A fixed pseudo-random spread in canvas units around a centre.
Spec MakeSpec(int i, Platform::Vec2 centre, float spread) {
    // Gives a value from 0 to 0.999 that depends only on i and the salt, so each property varies
    // on its own and every run gets the same scene. For i = 0 and salt 1 it is 104729 % 1000 =
    // 729, or 0.729, which with a spread of 1000 puts x 229 units right of the centre. The product
    // must fit an int, which holds for i up to about 271,000.
    auto h = [i](int salt) { return float((i * 7919 + salt * 104729) % 1000) / 1000.0f; };
    return {centre.x + (h(1) - 0.5f) * spread,
            centre.y + (h(2) - 0.5f) * spread,
            90 + 80 * h(3),
            360 * h(4),
            {0.5f + 0.5f * h(5), 0.5f + 0.5f * h(6), 0.5f + 0.5f * h(7), 1},
            i % 5};
}

// The index runs on across the parts (0, 120, 160, 180), which keeps node names unique and gives
// each part other sprites. The parent must be centred at `centre`.
void AddSprites(Platform::Engine& engine, Platform::Node& parent, RawFrame& raw, std::vector<RawQuad>& quads,
                int first, int count, Platform::Vec2 centre, float spread) {
    const Platform::Vec2 screen = engine.ScreenSize();
    const float scale = CanvasScale(screen);
    for (int i = first; i < first + count; ++i) {
        const Spec s = MakeSpec(i, centre, spread);
        Platform::Node& n = parent.CreateChild("s" + std::to_string(i));
        Platform::Rect& r = n.GetRect();
        // Positions are relative to the canvas centre; the parent sits there too.
        r.SetAnchoredPosition({s.x - centre.x, s.y - centre.y});
        r.SetSizeDelta({s.size, s.size});
        r.SetLocalEulerAngles({0, 0, s.degrees});
        n.image.emplace();
        n.image->sprite = engine.GetResources().GetSprite(kSprites[s.sprite]);
        n.image->color = s.color;
        // the same quad in SDL pixels
        const SDL_FPoint at = ToPixels(screen, s.x, s.y);
        // A quad has no parent, so it takes the full canvas position, where the node above took
        // the offset from its holder.
        quads.push_back(MakeQuad(raw.Textures().Get(n.image->sprite), at.x, at.y, s.size * scale,
                                 s.size * scale, s.degrees,
                                 Platform::PremultipliedColor(s.color.r, s.color.g, s.color.b, s.color.a)));
    }
}

// A holder node of `size` canvas units centred at `centre`.
Platform::Node& Holder(Platform::Node& canvas, const char* name, Platform::Vec2 centre, float size) {
    Platform::Node& n = canvas.CreateChild(name);
    n.GetRect().SetAnchoredPosition(centre);
    n.GetRect().SetSizeDelta({size, size});
    return n;
}

// For the rect mask on a 540 x 960 screen, centre (-250, -550) and size 400 give pixel centre
// (145, 755) and half 100, so the result is {45, 655, 200, 200}.
SDL_Rect ScreenBounds(Platform::Vec2 screen, Platform::Vec2 centre, float size) {
    const float half = size * CanvasScale(screen) / 2;
    const SDL_FPoint c = ToPixels(screen, centre.x, centre.y);
    return {int(std::lround(c.x - half)), int(std::lround(c.y - half)), int(std::lround(2 * half)),
            int(std::lround(2 * half))};
}
}  // namespace

void BuildSpriteScene(Platform::Engine& engine, RawFrame& raw) {
    Platform::Node& canvas = engine.ActiveScene().CreateRoot("Canvas");
    canvas.scaler.emplace();
    engine.SetScreenSize(engine.ScreenSize());
    const Platform::Vec2 screen = engine.ScreenSize();

    RawPass loose;
    AddSprites(engine, canvas, raw, loose.quads, 0, 120, {0, 0}, 1000);
    raw.Passes().push_back(std::move(loose));

    const Platform::Vec2 groupAt{0, 500};
    Platform::Node& group = Holder(canvas, "Group", groupAt, 700);
    group.alphaGroup.emplace();
    group.alphaGroup->alpha = 0.6f;
    // The bounds are the whole screen because a fading group does not cut its children: centres
    // lie up to 300 units out and a turned sprite reaches up to about 120 further, past the
    // holder's edge at 350.
    RawPass faded{RawPass::Kind::Faded, {}, {0, 0, int(screen.x), int(screen.y)}, 0.6f, {}};
    AddSprites(engine, group, raw, faded.quads, 120, 40, groupAt, 600);
    raw.Passes().push_back(std::move(faded));

    const Platform::Vec2 clipAt{-250, -550};
    Platform::Node& clip = Holder(canvas, "RectMask", clipAt, 400);
    clip.rectMask.emplace();
    RawPass clipped{RawPass::Kind::Clipped, {}, ScreenBounds(screen, clipAt, 400), 1, {}};
    // A spread of 500 puts centres up to 250 units out, past the mask's edge at 200, so that some
    // sprites are really cut.
    AddSprites(engine, clip, raw, clipped.quads, 160, 20, clipAt, 500);
    raw.Passes().push_back(std::move(clipped));

    const Platform::Vec2 maskAt{250, -550};
    Platform::Node& mask = Holder(canvas, "ShapeMask", maskAt, 400);
    mask.shapeMask.emplace();
    // The circle only shapes its children; the raw pass likewise draws it into the mask layer and
    // not on the screen.
    mask.shapeMask->showGraphic = false;
    mask.image.emplace();
    mask.image->sprite = engine.GetResources().GetSprite("ui/circle");
    const SDL_Rect b = ScreenBounds(screen, maskAt, 400);
    // The mask quad is built from the rounded bounds, so its edges meet the clip rectangle
    // exactly, and its white tint leaves the texture's own values unchanged.
    RawPass masked{RawPass::Kind::Masked,
                   {},
                   b,
                   1,
                   MakeQuad(raw.Textures().Get(mask.image->sprite), b.x + b.w / 2.0f, b.y + b.h / 2.0f,
                            float(b.w), float(b.h), 0, {255, 255, 255, 255})};
    AddSprites(engine, mask, raw, masked.quads, 180, 20, maskAt, 500);
    raw.Passes().push_back(std::move(masked));
}

// The list of sprites must not be empty, since its size is the divisor that picks each image's
// sprite.
void BuildImageField(Platform::Engine& engine, const std::vector<Platform::SpritePtr>& sprites, int count) {
    const Platform::Vec2 screen = engine.ScreenSize();
    Platform::Node& canvas = engine.ActiveScene().CreateRoot("Canvas");
    canvas.scaler.emplace();
    // With the screen as the reference, one canvas unit is one pixel.
    canvas.scaler->referenceResolution = screen;
    engine.SetScreenSize(screen);
    for (int i = 0; i < count; ++i) {
        const Spec s = MakeSpec(i, {0, 0}, 1.0f);
        Platform::Node& n = canvas.CreateChild("i" + std::to_string(i));
        // A spread of 1 makes s.x and s.y fractions from -0.5 to just under 0.5. On a 540 wide
        // screen the centres run from -250 to 250, which keeps a 40 pixel image inside the edges.
        n.GetRect().SetAnchoredPosition({s.x * (screen.x - 40), s.y * (screen.y - 40)});
        n.GetRect().SetSizeDelta({40, 40});
        n.image.emplace();
        n.image->sprite = sprites[size_t(i) % sprites.size()];
        n.image->color = s.color;
    }
}

}  // namespace Bench

