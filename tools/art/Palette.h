#pragma once
#include "tools/art/Painter.h"

// The game's one palette: every generated picture takes its colours from here,
// so that the menu, the scenes and the prompts look like one game.
namespace Art {

inline constexpr Rgb kInk = Hex(0x5b2a86);        // outlines and marks on light art
inline constexpr Rgb kYellow = Hex(0xffd23f);
inline constexpr Rgb kLemon = Hex(0xffe14d);
inline constexpr Rgb kGold = Hex(0xffc93c);
inline constexpr Rgb kOrange = Hex(0xff9f1c);
inline constexpr Rgb kRed = Hex(0xff5e7e);
inline constexpr Rgb kCherry = Hex(0xff3b4e);
inline constexpr Rgb kPink = Hex(0xff6f91);
inline constexpr Rgb kRose = Hex(0xff6fae);
inline constexpr Rgb kPinkSoft = Hex(0xff8fb8);
inline constexpr Rgb kPinkDeep = Hex(0xe0578f);
inline constexpr Rgb kBubblegum = Hex(0xff9fd0);
inline constexpr Rgb kBlush = Hex(0xe7c9d6);
inline constexpr Rgb kBlue = Hex(0x4fc3f7);
inline constexpr Rgb kSky = Hex(0x2ea8ff);
inline constexpr Rgb kIce = Hex(0x7fd3ff);
inline constexpr Rgb kGreen = Hex(0x4cd964);
inline constexpr Rgb kMint = Hex(0x5ad1a4);
inline constexpr Rgb kMintSoft = Hex(0x8fe3b8);
inline constexpr Rgb kMintDeep = Hex(0x3fb487);
inline constexpr Rgb kPurple = Hex(0xa66bff);
inline constexpr Rgb kLilac = Hex(0xb388ff);
inline constexpr Rgb kCream = Hex(0xfff6ec);
inline constexpr Rgb kSponge = Hex(0xf7d08a);
inline constexpr Rgb kMist = Hex(0xeeeeee);
inline constexpr Rgb kEdge = Hex(0xd6d6e0);       // grey rims of white, tintable art

}  // namespace Art
