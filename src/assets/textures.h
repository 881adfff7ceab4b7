#pragma once
// Drawing into pictures. Coordinates are pixels with the origin at the bottom left (row 0 is the bottom,
// as in engine::Texture); shapes are anti-aliased and blended over what is there (source over).
// Noise is seeded and tiles across the picture, so nothing here touches the game's random generator.

#include <cstdint>
#include <string>

#include "engine/math.h"
#include "engine/resources.h"

namespace assets {

using engine::Color;
using engine::Texture;

Texture canvas(const std::string& name, int width, int height, Color fill = {0, 0, 0, 0});

std::uint32_t packColor(Color c);  // to 0xAABBGGRR
Color unpackColor(std::uint32_t p);
Color pixel(const Texture& t, int x, int y);       // transparent black outside
void setPixel(Texture& t, int x, int y, Color c);  // replaces; ignored outside
void blendPixel(Texture& t, int x, int y, Color c, float coverage = 1.0f);

void fill(Texture& t, Color c);  // replaces every pixel
void fillRect(Texture& t, float x, float y, float width, float height, Color c);
void fillRoundedRect(Texture& t, float x, float y, float width, float height, float radius, Color c);
void strokeRoundedRect(Texture& t, float x, float y, float width, float height, float radius, float lineWidth, Color c);
void fillCircle(Texture& t, float cx, float cy, float radius, Color c);
void fillRing(Texture& t, float cx, float cy, float innerRadius, float outerRadius, Color c);
void fillEllipse(Texture& t, float cx, float cy, float rx, float ry, Color c);
void drawLine(Texture& t, float x0, float y0, float x1, float y1, float lineWidth, Color c);

// Gradients replace the colour and keep nothing of what was there.
void verticalGradient(Texture& t, Color bottom, Color top);
void radialGradient(Texture& t, float cx, float cy, float radius, Color center, Color edge);

// Tiling value noise in 0..1: `cells` lattice cells across the picture, octaves halve in size.
float fractalNoise(float u, float v, int cells, int octaves, std::uint32_t seed);
// Scales every pixel's brightness by 1 + amount * (noise * 2 - 1).
void modulateNoise(Texture& t, float amount, int cells, int octaves, std::uint32_t seed);

// A quarter turn counter-clockwise: what ran along x runs along y.
Texture rotated(const Texture& t);

// Copies `src` over `dst` with its lower-left corner at (x, y), multiplied by `tint`.
void blit(Texture& dst, const Texture& src, int x, int y, Color tint = {1, 1, 1, 1});

// Surfaces of the range. Wood grain runs along x (planks and logs lie along u).
Texture woodTexture(const std::string& name, int width, int height, Color light, Color dark, std::uint32_t seed);
Texture concreteTexture(const std::string& name, int width, int height, Color base, std::uint32_t seed);

}  // namespace assets
