// What composition relies on: painting piecemeal, anywhere in a host's bitmap, gives the same picture.

#include <gtest/gtest.h>

#include "graphics/DIBmp.h"
#include "graphics/QuickFont.h"
#include "services/include/VectorRenderer.h"
#include "tests/graphics/TestSurfaces.h"

namespace evo {
namespace {

// Some of these rectangles start at negative coordinates, so part of each shape has to be cut off
// without shifting its corners or its gradient.
void PaintShapes(TDIB& dib) {
  PaintScene(dib);
  dib.FillRoundRect({-4, 12, 25, 33}, 7, 0xFF208040, 180);
  dib.GradientRoundRect({55, 44, 90, 66}, 6, 0xFF804020, 0xFF204080);
  dib.FrameRoundRect({30, -3, 70, 25}, 9, 2, 0xFFE0E0E0, 200);
}

void PaintBlits(TDIB& dib) {
  TDIB sprite(30, 30);
  sprite.GlowCircleAA(14, 15, 3, 15, 0xFFF0A020, 1, 1);
  // The negative position cuts the sprite at the left and top, so the copy has to start inside the
  // sprite instead of at its corner.
  sprite.CopyTo(dib, -8, -9, sprite.GetBounds());
  sprite.BlendTo(dib, 64, 40, sprite.GetBounds(), 100);
  sprite.AlphaDrawTo(dib, 30, 45, sprite.GetBounds(), 220);
  sprite.AlphaDrawTo(dib, 60, -12, sprite.GetBounds(), -90);
}

void PaintVectors(TDIB& dib) {
  TVectorRenderer& renderer = dib.GetVectorRenderer();
  dib.SetVectorGradient(0xFF2060F0, 0x80F06020, 0, {}, vpFill);
  renderer.SetRadialGradient(20, 40, 32, vpFill);
  renderer.FillEllipse(20.25, 40.5, 30, 26);
  renderer.SetLineColor(0xC040E040);
  renderer.SetLineWidth(3);
  renderer.StrokeArc(62, 18, 27, 22, 0.5, 5);
  renderer.StrokeLine(-6, 2.5, 90, 57);
}

void PaintText(TDIB& dib) {
  TQuickFont font;
  font.SetName(L"P_Large");
  dib.DrawText(font, L"Across the whole scene", {-7, -4, 200, 30}, tfNoPrefix, 0xFFFFFFFF, 256);
  dib.DrawText(font, L"Clipped by its box", {9, 48, 70, 70}, tfClip, 0xFF80E0FF, 200);
}

TEST(TiledScene, EqualsTheSceneDrawnWhole) {
  const std::pair<const char*, void (*)(TDIB&)> layers[] = {
      {"shapes", PaintShapes}, {"blits", PaintBlits}, {"vectors", PaintVectors}, {"text", PaintText}};
  // The bitmap is laid over the guarded pixels' own memory, so they are declared before it and
  // outlive it.
  const auto over = [](const TGuardedPixels& pixels) {
    const TPixelBuffer& buffer = pixels.Buffer();
    return TDIB::CreateOnMemory(buffer.Bits, buffer.Width, buffer.Height, buffer.Stride, buffer.BitCount);
  };
  const TTestSurface blank({100, 70});

  for (const auto& layer : layers) {
    SCOPED_TRACE(layer.first);
    const TGuardedPixels wholePixels(kSceneArea.Size(), 32);
    TDIB whole = over(wholePixels);
    // This clip reaches far past the bitmap, so the bitmap's own edges still have to bound the
    // drawing.
    whole.SetClip({-100, -100, 200, 200});
    layer.second(whole);
    // A layer that painted nothing would pass the comparison with the tiles just as well.
    EXPECT_FALSE(SameIn(kSceneArea, whole, blank));

    const TGuardedPixels tiledPixels({100, 70}, 32, true);
    TDIB tiled = over(tiledPixels);
    {
      // Clip coordinates count from the origin, so the origin is moved before the clip is set.
      const TOriginScope origin(tiled, {11, 6});
      const TClipScope clip(tiled, kSceneArea);
      // The callback paints the whole layer each time. A translucent pixel let through by two
      // tiles would be blended twice and differ from the whole scene.
      PaintInTiles(tiled, {13, 9}, [&] { layer.second(tiled); });
      EXPECT_TRUE(SameIn(kSceneArea, whole, tiled));
      // Only the scene is wiped, so a pixel painted outside it survives and fails the comparison
      // with the blank surface.
      tiled.FillRect(kSceneArea, 0);
    }
    EXPECT_TRUE(SameIn(tiled.GetBounds(), tiled, blank));
  }
}

}  // namespace
}  // namespace evo
