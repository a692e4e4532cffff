#include "platform/Resources.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/Log.h"
#include "platform/Png.h"

namespace fs = std::filesystem;

namespace Platform {

Resources::Resources(fs::path contentDir) : m_contentDir(std::move(contentDir)) {}

SpritePtr Resources::GetSprite(std::string_view name) {
    const std::string key(name);
    if (auto it = m_sprites.find(key); it != m_sprites.end()) return it->second;
    const fs::path file = m_contentDir / "sprites" / (key + ".png");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("sprite \"" + key + "\" not found");
        return nullptr;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    auto png = DecodePng(bytes.data(), bytes.size(), &error);
    if (!png) {
        Log::Error("sprite \"" + key + "\" cannot be decoded: " + error);
        return nullptr;
    }
    SpritePtr sprite = MakeSprite(key, png->width, png->height, std::move(png->rgba));
    m_sprites.emplace(key, sprite);
    return sprite;
}

std::vector<SpritePtr> Resources::GetSpritesInFolder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(m_contentDir / "sprites" / folder, ec))
        if (entry.path().extension() == ".png")
            names.push_back(std::string(folder) + "/" + entry.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<SpritePtr> sprites;
    for (const std::string& n : names)
        if (SpritePtr s = GetSprite(n)) sprites.push_back(std::move(s));
    return sprites;
}

SpritePtr Resources::MakeSprite(std::string name, int width, int height, std::vector<uint8_t> rgba) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->width = width;
    sprite->height = height;
    sprite->pixels = std::move(rgba);
    return sprite;
}

}  // namespace Platform
