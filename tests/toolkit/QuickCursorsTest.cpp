/*
 * Reads the toolkit's cursors back from the system as pixels and checks their shape, hot spot,
 * size and life. The fixture writes the size setting to a scratch registry and restarts the
 * cursors, because the size is settled at start-up. TCursorImage then takes a copy that outlasts
 * the next restart, so that cursors from different settings can be compared. The gallery at the
 * end draws these copies side by side and expects all the drawings to differ.
 */
#include "toolkit/QuickCursors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "classlib/Colors.h"
#include "classlib/ScopeExit.h"
#include "classlib/Screen.h"
#include "graphics/QuickFont.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/ScratchRegistry.h"
#include "toolkit/QuickDispMetrics.h"

namespace evo {
namespace {

constexpr TPixel kWhite = 0xFFFFFFFF;

// The default cursor is left out because it shares its image with the arrow or the touch cursor,
// and the gallery demands that no two are alike.
constexpr std::pair<TCursor, const wchar_t*> kDistinctCursors[] = {
    {crArrow, L"Arrow"},
    {crTouch, L"Touch"},
    {crHandPoint, L"Hand"},
    {crCross, L"Cross"},
    {crUpArrow, L"Up arrow"},
    {crNo, L"No"},
    {crSizeWE, L"Size WE"},
    {crSizeNS, L"Size NS"},
    {crSizeNWSE, L"Size NWSE"},
    {crSizeNESW, L"Size NESW"},
    {crSizeAll, L"Size all"},
    {crHSplit, L"H split"},
    {crVSplit, L"V split"},
    {crCollapse, L"Collapse"},
    {crStepLeft, L"Step left"},
    {crStepRight, L"Step right"},
    {crStepUp, L"Step up"},
    {crStepDown, L"Step down"},
    {crDrag, L"Drag"},
    {crMultiDrag, L"Multi drag"},
    {crNoDrop, L"No drop"},
    {crHelp, L"Help"},
    {crAdd, L"Add"},
    {crMenu, L"Menu"},
    {crPencil, L"Pencil"},
    {crZoom, L"Zoom"},
    {crRotate, L"Rotate"},
};

/// A cursor as the system holds it.
struct TCursorImage {
  explicit TCursorImage(TCursor id) {
    ICONINFO info{};
    EXPECT_TRUE(GetIconInfo(Screen().Cursors(id), &info));
    // GetIconInfo makes new bitmaps that the caller has to delete, the mask included, though only
    // the colours are read.
    const TGdiObject<HBITMAP> mask(info.hbmMask), colors(info.hbmColor);
    BITMAP bitmap{};
    GetObjectW(colors.get(), sizeof bitmap, &bitmap);
    Side = bitmap.bmWidth;
    Hotspot = {int(info.xHotspot), int(info.yHotspot)};
    Pixels.resize(size_t(Side * bitmap.bmHeight));
    GetBitmapBits(colors.get(), LONG(Pixels.size() * sizeof(TPixel)), Pixels.data());
  }

  // With a side of 32 and the hot spot at 3, 2, the offset 5, 1 is index 3 * 32 + 8 = 104. An
  // index outside the image throws.
  TPixel FromHotspot(int x, int y) const { return Pixels.at(size_t((Hotspot.Y + y) * Side + Hotspot.X + x)); }
  // Counts white pixels by their opacity, so a smoothed edge adds a fraction: white at alpha 128
  // adds about 0.5. The black outline and the shadow add nothing. One channel is enough for
  // drawings in black and white.
  double WhiteArea() const {
    double area = 0;
    for (const TPixel pixel : Pixels) area += (pixel & 0xFF) * (pixel >> 24) / (255.0 * 255);
    return area;
  }
  void Draw(TDIB& dib, TPoint pointer) {
    TDIB image = TDIB::CreateOnMemory(Pixels.data(), Side, Side, Side * ptrdiff_t{sizeof(TPixel)}, 32);
    image.AlphaDrawTo(dib, pointer.X - Hotspot.X, pointer.Y - Hotspot.Y, {0, 0, Side, Side});
  }
  friend bool operator==(const TCursorImage&, const TCursorImage&) = default;

  int Side = 0;
  TPoint Hotspot;
  std::vector<TPixel> Pixels;
};

class Cursors : public testing::Test {
 protected:
  // The registry member is still alive while this body runs, so the restart reads the scratch key
  // and not the user's own.
  ~Cursors() override {
    SetInputDeviceType(idMouse);
    Restart(0);
  }

  void LoadCursorsPPI(int ppi) {
    FRegistry.WriteString(HKEY_CURRENT_USER, kSharedGuiSettingsKey, L"Cursors PPI", std::to_wstring(ppi));
    LoadSharedGuiSettings();
  }

  void Restart(int ppi, bool shadow = false) {
    // Must stay in force until InitQuickCursors has run. The two lambdas have different types, and
    // the plus signs give the conditional a common one.
    const TScopedValue shadowSetting(
        SystemServices.CursorsHaveShadow, shadow ? +[] { return true; } : +[] { return false; });
    FinalizeQuickCursors();
    LoadCursorsPPI(ppi);
    InitQuickCursors();
  }

  // Clears the entry and looks whether another handle takes its place; the system's own cursor
  // would come back as the same handle. It leaves the id without our cursor, so ask only once for
  // each id.
  static bool IsOurs(TCursor id) {
    const HCURSOR registered = Screen().Cursors(id);
    Screen().SetCursors(id, nullptr);
    return Screen().Cursors(id) != registered;
  }

  TScratchRegistry FRegistry;
};

TEST_F(Cursors, ThirtyIdsHaveOneOfOurs) {
  std::vector<TCursor> without;
  // Runs up to crDefault and then jumps to the first toolkit id, passing over the ids between.
  for (TCursor id = crSizeAll; id <= kLastToolkitCursor; id = id == crDefault ? kFirstToolkitCursor : id + 1) {
    if (!IsOurs(id)) without.push_back(id);
  }
  EXPECT_EQ(without, (std::vector<TCursor>{crAppStart, crSQLWait, crHourGlass, -5, crIBeam, crNone, 204}));
}

TEST_F(Cursors, FreeingLeavesTheDefaultOne) {
  FreeCursors();
  for (const auto& [id, name] : kDistinctCursors) EXPECT_FALSE(IsOurs(id)) << id;
  EXPECT_TRUE(IsOurs(crDefault));
}

TEST_F(Cursors, TheHotSpotIsWhereTheDrawingPoints) {
  for (const bool shadow : {false, true}) {
    Restart(96, shadow);
    const TCursorImage cross(crCross);
    for (const TPoint arm : {TPoint{5, 0}, {-5, 0}, {0, 5}, {0, -5}})
      EXPECT_EQ(cross.FromHotspot(arm.X, arm.Y), kWhite);
    EXPECT_EQ(cross.FromHotspot(5, 1) & 0xFFFFFF, 0u) << "the outline";
    EXPECT_GT(cross.FromHotspot(5, 1) >> 24, 200u);
    // This point is clear of the outline, so only a shadow can colour it.
    EXPECT_EQ(cross.FromHotspot(6, 3) != 0, shadow);

    const TCursorImage arrow(crArrow);
    EXPECT_EQ(arrow.FromHotspot(0, 1), kWhite);
    EXPECT_LE(std::max(arrow.Hotspot.X, arrow.Hotspot.Y), 3);
  }
}

TEST_F(Cursors, TheirSizeFollowsTheSettingAtStartUp) {
  Restart(96);
  const TCursorImage standard(crArrow);
  for (const auto& [ppi, height] : {std::pair{0, 16}, {95, 16}, {144, 24}, {384, 64}, {960, 64}}) {
    Restart(ppi);
    const TCursorImage arrow(crArrow);
    // Area grows with the square of the height: at 144 it is 2.25 times the standard, whose root
    // 1.5 makes 16 into 24. The outer cases show the limits of 16 and 64.
    EXPECT_NEAR(16 * std::sqrt(arrow.WhiteArea() / standard.WhiteArea()), height, height / 32.0) << ppi;
    EXPECT_EQ(arrow.Side % 16, 0);
  }

  const TCursorImage large(crArrow);
  LoadCursorsPPI(96);
  // Building again without a restart keeps the large size, although the setting now says 96.
  BuildCursors();
  EXPECT_NEAR(TCursorImage(crArrow).WhiteArea(), large.WhiteArea(), 1);
}

TEST_F(Cursors, OnlyTheDefaultOneFollowsTheInputDevice) {
  BuildCursors();
  const TCursorImage arrow(crArrow);
  EXPECT_EQ(TCursorImage(crDefault), arrow);
  SetInputDeviceType(idPen);
  EXPECT_EQ(TCursorImage(crDefault), TCursorImage(crTouch));
  EXPECT_EQ(TCursorImage(crArrow), arrow);
}

TEST_F(Cursors, AnyFontAndColourWillServe) {
  TQuickFont font;
  font.SetName(L"P_QZGlyphs");
  MakeGlyphCursor(L'n', crPencil, 0x0000FF, &font);
  // A TColor has red in its lowest byte and a pixel has it in the third, so 0x0000FF comes back as
  // 0xFFFF0000. Smoothed edge pixels do not match exactly and are not counted.
  EXPECT_GT(std::ranges::count(TCursorImage(crPencil).Pixels, 0xFFFF0000), 8);

  // With kNoValue as its id the cursor is not registered, so the test has to destroy it.
  const TUniqueHandle<HCURSOR, &DestroyCursor> unregistered(MakeGlyphCursor(L'Z', kNoValue, clWhite));
  EXPECT_TRUE(unregistered);
  EXPECT_FALSE(IsOurs(kNoValue));
}

TEST_F(Cursors, AnEmptyGlyphLeavesTheSystemsCursor) {
  EXPECT_EQ(MakeGlyphCursor(L'#', crCross, clWhite), nullptr);
  EXPECT_EQ(Screen().Cursors(crCross), LoadCursorW(nullptr, IDC_CROSS));
}

using CursorGallery = Cursors;

TEST_F(CursorGallery, All) {
  std::map<std::tuple<TCursor, int, bool>, TCursorImage> images;
  for (const int scale : {1, 2}) {
    for (const bool shadow : {false, true}) {
      // Each restart replaces the cursors, so all the images are taken before the sheet draws any.
      Restart(96 * scale, shadow);
      for (const auto& [id, name] : kDistinctCursors) images.emplace(std::tuple{id, scale, shadow}, id);
    }
  }

  TGallerySheet sheet("cursors", {96, 44}, 7);
  sheet.Heading(L"Plain with the hot pixel in red, and with a shadow");
  for (const auto& [id, name] : kDistinctCursors) {
    sheet.Add(name, [&](TDIB& dib, int scale) {
      const TPoint onDark{18 * scale, 16 * scale}, onLight{66 * scale, 16 * scale};
      dib.FillRect({48 * scale, 0, dib.Width(), dib.Height()}, 0xFFE8EAEC);
      images.at({id, scale, false}).Draw(dib, onDark);
      images.at({id, scale, true}).Draw(dib, onLight);
      // Set last, or the cursor would cover it.
      dib.SetPixel(onDark.X, onDark.Y, 0xFFFF2020);
    });
  }
  sheet.ExpectAllDistinct();
}

}  // namespace
}  // namespace evo
