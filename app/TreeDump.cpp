/*
 * Writes the engine's live nodes as one JSON document. DumpTree walks the roots of the active and
 * the persistent scene, and DumpNode appends each node to one flat array before going down to its
 * children. The tree shape is therefore carried by the paths, not by nesting. One TextMeasure
 * serves the whole walk and is passed down to Label.
 */
#include "app/TreeDump.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"
#include "platform/render/TextMeasure.h"
#include "platform/scene/Node.h"

namespace App {
namespace {
using nlohmann::json;

json Vec(Platform::Vec2 v) { return json::array({v.x, v.y}); }
json Vec(Platform::Vec3 v) { return json::array({v.x, v.y, v.z}); }
json Col(Platform::Color c) { return json::array({c.r, c.g, c.b, c.a}); }

// A label's text as laid out in its rect at one pixel a canvas unit: the size it
// is drawn at once fitted, and the block its lines fill.
json Label(const Platform::TextLabel& label, Platform::Vec2 box, Platform::TextMeasure& measure) {
    json out = {{"key", label.key}, {"text", label.text}, {"color", Col(label.color)}};
    Platform::TextFit fit;
    // Empty text, or text that cannot be fitted, leaves out fontSize and extent, so a reader must
    // not count on them. The fit is in pixels and is divided back to canvas units: 48 pixels at 2
    // pixels a unit gives 24.
    if (!label.text.empty() && measure.Fit(label.text, label.fontSize, box, 1.0f, fit)) {
        out["fontSize"] = float(fit.pixels) / fit.pixelsPerUnit;
        out["extent"] = Vec(Platform::Vec2{float(fit.width) / fit.pixelsPerUnit, float(fit.height) / fit.pixelsPerUnit});
    }
    return out;
}

void DumpNode(const Platform::Node& n, json& out, Platform::TextMeasure& measure) {
    const Platform::Rect& r = n.GetRect();
    json node = {{"path", n.Path()},
                 {"active", n.ActiveSelf()},
                 {"activeInTree", n.ActiveInTree()},
                 {"rect",
                  {{"anchoredPosition", Vec(r.AnchoredPosition())},
                   {"sizeDelta", Vec(r.SizeDelta())},
                   {"pivot", Vec(r.Pivot())},
                   {"anchorMin", Vec(r.AnchorMin())},
                   {"anchorMax", Vec(r.AnchorMax())},
                   {"localScale", Vec(r.LocalScale())},
                   {"rotation", r.LocalEulerAngles().z},
                   {"position", Vec(r.Position())},
                   {"size", Vec(r.Size())}}}};
    // The image, text and alpha keys appear only on nodes that have those parts; an image without
    // a sprite still gets its key, with a null sprite.
    if (n.image)
        node["image"] = {{"sprite", n.image->sprite ? json(n.image->sprite->name) : json(nullptr)},
                         {"color", Col(n.image->color)},
                         {"fillAmount", n.image->fillAmount}};
    if (n.text) node["text"] = Label(*n.text, r.Size(), measure);
    if (n.alphaGroup) node["alpha"] = n.alphaGroup->alpha;
    out.push_back(std::move(node));
    // Inactive nodes are listed and descended into as well; the two active flags tell them apart.
    for (const auto& c : n.Children()) DumpNode(*c, out, measure);
}
}  // namespace

std::string DumpTree(const Platform::Engine& engine) {
    json nodes = json::array();
    Platform::TextMeasure measure;
    for (const Platform::Scene* s : {&engine.ActiveScene(), &engine.PersistentScene()})
        for (const auto& r : s->Roots()) DumpNode(*r, nodes, measure);
    // The name and build index are the active scene's, though the list also holds the persistent
    // scene's nodes after its own.
    json out = {{"scene", engine.ActiveScene().Name()},
                {"buildIndex", engine.ActiveScene().BuildIndex()},
                {"frame", engine.FrameCount()},
                {"nodes", std::move(nodes)}};
    return out.dump(1);
}

}  // namespace App
