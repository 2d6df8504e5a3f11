// Pictures of the editor as its user sees it on the screen, its menus included: at 100 %, 150 % and 200 %, at its
// smallest size and enlarged. They are read back from the screen, so they show what the system composes.

#include <algorithm>
#include <functional>

#include "classlib/Rounding.h"
#include "classlib/Win32.h"
#include "graphics/DIBmp.h"
#include "support/RectTools.h"
#include "tests/endtoend/HostProgram.h"
#include "tests/kit/Gallery.h"
#include "tests/kit/HostWindow.h"
#include "tests/kit/Pump.h"
#include "tests/kit/RealInput.h"
#include "tests/kit/ScreenPixels.h"

namespace evo {
namespace {

/// In the editor at 96 PPI. The first two stay where they are, whatever the editor's size; the combo keeps its
/// distance from the bottom.
constexpr TPoint kPitchTab{163, 24};
constexpr TPoint kOffsetRail{135, 98};
constexpr TPoint kModeCombo{114, 371};
constexpr int kDefaultHeight = 481;

/// Long enough for a menu to have faded in.
constexpr ULONGLONG kMenuSettleMs = 400;

TRect ScreenRectOf(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return ToRect(rect);
}

/// The visible windows of this thread but the host's: the menu that is open.
TRect OpenMenuRect(HWND host) {
  std::pair<HWND, TRect> search{host, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM param) {
        auto& [hostWindow, area] = *reinterpret_cast<std::pair<HWND, TRect>*>(param);
        if (window != hostWindow && IsWindowVisible(window)) area = RectAround(area, ScreenRectOf(window));
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.second;
}

/// What the screen shows there.
TWindowPixels ReadScreen(const TRect& area) {
  const TWindowPixels screen = ReadWindowPixels(GetDesktopWindow());
  TWindowPixels part{area.Width(), area.Height()};
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) part.Pixels.push_back(screen.At(x, y));
  }
  return part;
}

bool HasDetail(const TWindowPixels& picture) {
  return std::ranges::adjacent_find(picture.Pixels, std::not_equal_to()) != picture.Pixels.end();
}

void Save(const std::string& name, const TWindowPixels& picture) {
  TDIB dib;
  dib.SetSizeAndDepth(picture.Width, picture.Height, 32);
  for (int y = 0; y < picture.Height; ++y) {
    auto* row = reinterpret_cast<TPixel*>(dib.GetScanLine(y));
    for (int x = 0; x < picture.Width; ++x) row[x] = picture.At(x, y) | 0xFF000000;
  }
  SaveToGallery(name, dib);
}

class EditorGallery : public testing::TestWithParam<int> {
 protected:
  EditorGallery() {
    Host.MenuItems = {{"Set to maximum", 0}, {"Set to middle", hiChecked}, {"Set to minimum", 0}};
    Host.Attach(*Plug);
    // As the picture of the README has it.
    for (const auto& [index, value] : {std::pair{1, 6600}, {2, 500}, {3, 2300}, {4, 2600}}) {
      Plug->ParamAccess(index, value, pfStore | pfShow);
    }
    Plug->HostRequest(hrShowEditor, 0, AsArgument(Window.Handle()));
    for (int note = 0; note < 8; ++note) Host.StartNote({.Velocity = 0.1f + 0.1f * float(note)});
    PumpMessages();
  }

  float Scale() const { return float(GetParam()) / 96; }
  TPoint At(TPoint inEditor, int editorHeight) const {
    const bool fromBottom = inEditor.Y > kDefaultHeight / 2;
    const int y = fromBottom ? editorHeight - Round(float(kDefaultHeight - inEditor.Y) * Scale())
                             : Round(float(inEditor.Y) * Scale());
    POINT point{Round(float(inEditor.X) * Scale()), y};
    ClientToScreen(Plug->EditorWindow(), &point);
    return ToPoint(point);
  }

  void Resize(TSize size) {
    SetWindowPos(Plug->EditorWindow(), nullptr, 0, 0, size.Width, size.Height, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(kMenuSettleMs);
  }

  static void PumpFor(ULONGLONG milliseconds) {
    const ULONGLONG end = GetTickCount64() + milliseconds;
    EXPECT_TRUE(PumpUntil([&] { return GetTickCount64() >= end; }));
  }

  /// Opens a menu with the click and saves the editor with the menu over it.
  void SaveWithMenu(const std::string& name, TPoint click, TMouseButton button) {
    const TRect editor = ScreenRectOf(Plug->EditorWindow());
    ULONGLONG opened = 0;
    TScript script;
    script.When(
        [&] {
          if (!opened && !OpenMenuRect(Window.Handle()).IsEmpty()) opened = GetTickCount64();
          return opened && GetTickCount64() > opened + kMenuSettleMs;
        },
        [&] {
          const TRect menu = OpenMenuRect(Window.Handle());
          EXPECT_FALSE(menu.IsEmpty());
          EXPECT_TRUE(RectsOverlap(menu, editor));
          EXPECT_TRUE(HasDetail(ReadScreen(menu)));
          Save(name, ReadScreen(RectAround(editor, menu)));
          TypeKey(VK_ESCAPE);
        });
    ClickAt(click, button);
    EXPECT_TRUE(PumpUntil([&] { return script.Finished() && OpenMenuRect(Window.Handle()).IsEmpty(); }));
  }

  void SaveEverything(const std::string& size) {
    const std::string name = "editor-" + std::to_string(GetParam() * 100 / 96) + "-" + size;
    const TRect editor = ScreenRectOf(Plug->EditorWindow());
    const TWindowPixels plain = ReadScreen(editor);
    EXPECT_TRUE(HasDetail(plain));
    Save(name, plain);
    SaveWithMenu(name + "-menu", At(kOffsetRail, editor.Height()), mbRight);
    SaveWithMenu(name + "-combo", At(kModeCombo, editor.Height()), mbLeft);
  }

  TPlugLibrary Library{ProductFolder() + kPlugFileName, GetParam()};
  TRecordingHost Host;
  TPlugPtr Plug = Library.CreateInstance(Host, 1);
  THostWindow Window{Bounds(0, 0, 1900, 1180)};
};

TEST_P(EditorGallery, AtItsSmallestAndEnlarged) {
  TSizeLimits limits{};
  TSizeStep step{};
  Plug->HostRequest(hrSizeLimits, AsArgument(&limits), AsArgument(&step));

  Resize({limits.MinWidth, limits.MinHeight});
  SaveEverything("smallest");

  Resize({std::min(Round(760 * Scale()), 1900), std::min(Round(600 * Scale()), 1180)});
  ClickAt(At(kPitchTab, 0));
  PumpFor(kMenuSettleMs);
  SaveEverything("enlarged");
}

INSTANTIATE_TEST_SUITE_P(Scales, EditorGallery, testing::Values(96, 144, 192));

TEST(HostProgramGallery, TellsHintsAndEditsInItsStatusLine) {
  constexpr float kScale = 1.5f;
  constexpr int kStatusRows = 20;
  // Away from where the window opens, so that no hint is shown before the first one that is looked for.
  MoveMouse({GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1});
  THostProcess host(L"--ppi 144", ProgramFolder());
  ASSERT_TRUE(host.ReadLine());
  const HWND window = FindWindowW(L"EventShaperHost", nullptr);
  ASSERT_TRUE(IsWindowVisible(window));
  // A strip along the bottom, well inside the status line.
  const auto status = [&] {
    const TWindowPixels pixels = ReadWindowPixels(window);
    return std::vector(pixels.Pixels.end() - pixels.Width * kStatusRows, pixels.Pixels.end());
  };

  const std::vector<TPixel> silent = status();
  POINT rail{Round(float(kOffsetRail.X) * kScale), Round(float(kOffsetRail.Y) * kScale)};
  ClientToScreen(GetWindow(window, GW_CHILD), &rail);
  MoveMouse(ToPoint(rail));
  EXPECT_TRUE(PumpUntil([&] { return status() != silent; }));
  Save("host-150-hint", ReadWindowPixels(window));

  const std::vector<TPixel> hint = status();
  TurnWheel(1);
  EXPECT_TRUE(PumpUntil([&] { return status() != hint; }));
  Save("host-150-edited", ReadWindowPixels(window));

  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(host.Finish().ExitCode, 0u);
}

}  // namespace
}  // namespace evo
