// The numbers and records that pass between the host and a plug-in instance. Their layouts are binary contracts.

#pragma once

#include <cstddef>
#include <cstdint>

struct HWND__;
struct IStream;

namespace evo {

/// Thread: any; the window belongs to the UI thread.
using TWindowHandle = HWND__*;

/// Thread: UI.
/// What the host asks of an instance through TVantixPlug::HostRequest. Each answers 0 unless said otherwise.
enum THostRequest : int32_t {
  hrShowEditor = 0,     ///< Value: the window to show the editor in, or 0 to hide it.
  hrSizeLimits = 5,     ///< Index: a TSizeLimits to fill. Value: a TSizeStep to fill.
  hrNavigateMenu = 23,  ///< Index: a navigation code. Value: its amount. Answers the open menu's answer: 1 for a code
                        ///< that menus know, 0 for any other or when no menu is open.
  hrProbe = 32,         ///< Always answered with 1.
  hrSnapshot = 35,      ///< Value: a TSnapshot to paint the editor into.
};

/// Thread: UI.
/// What an instance asks of the host through TPlugHost::Dispatch: 13, 46, 71, 29 and 33 in that order while the
/// instance is made, 59 at the application's idle steps, 18 and 0 from a context menu.
enum THostOpcode : int32_t {
  hoNone = -1,
  hoRunMenuItem = 0,      ///< Index: the parameter. Value: the item's number. The answer is ignored.
  hoAnnounce = 13,        ///< The first call of every instance. The answer is ignored.
  hoGetMenuItem = 18,     ///< Index and value as for hoRunMenuItem. Answers a THostMenuItem; null after the last.
  hoGetHostText = 29,     ///< Answers UTF-8 text.
  hoReady = 33,           ///< Value: 1. The last call of an instance's construction. The answer is ignored.
  hoGetMainWindow = 46,   ///< Answers the window that stands for the application's main form.
  hoIdle = 59,            ///< Sent through the first live instance. The answer is ignored.
  hoGetPathManager = 71,  ///< Answers the host's path-manager object, which stays the host's.
  hoSideInputs = 72,      ///< Never sent: no instance has side inputs.
  hoSideOutputs = 73,     ///< Never sent: no instance has side outputs.
};

/// Thread: any.
/// The bits of TVantixPlug::ParamAccess's flag word.
enum TParamFlag : uint32_t {
  pfStore = 0x01,
  pfFetch = 0x02,       ///< Ignored beside pfStore.
  pfFromEditor = 0x04,  ///< Tells where a value comes from; changes nothing.
  pfShow = 0x10,        ///< Show the value on the editor.
  pfFraction = 0x20,    ///< The value is a fraction of kParamFractionOne of the parameter's range.
};
/// Thread: any.
inline constexpr int32_t kParamFractionOne = 65536;

/// Thread: UI.
/// The section of TVantixPlug::QueryName that holds the parameters' names.
inline constexpr int32_t kParamNameSection = 0;

#pragma pack(push, 1)
/// Thread: any; it never changes.
struct TPlugInfo {
  int32_t InterfaceVersion;
  const char* LongName;
  const char* ShortName;
  int32_t Flags;  ///< Bits that only the host reads; the plug-in gives them as they stand.
  int32_t ParamCount;
  int32_t HostFields[3];  ///< Only the host knows what these mean.
  int32_t Reserved[32];   ///< Zero. The host may read on past the fields above.
};
#pragma pack(pop)
static_assert(offsetof(TPlugInfo, LongName) == 4 && offsetof(TPlugInfo, ShortName) == 12 &&
              offsetof(TPlugInfo, Flags) == 20 && offsetof(TPlugInfo, ParamCount) == 24 &&
              offsetof(TPlugInfo, HostFields) == 28 && offsetof(TPlugInfo, Reserved) == 40);

/// Thread: audio.
struct TVoiceLevels {
  float Pan;       ///< -1..1
  float Velocity;  ///< 0..1
  float Pitch;     ///< In cents.
  float ModX;      ///< -1..1
  float ModY;      ///< -1..1
};

/// Thread: audio.
/// The parameters of a voice: as the note began, and as it sounds now.
struct TVoiceParams {
  TVoiceLevels Initial;
  TVoiceLevels Current;
};
static_assert(sizeof(TVoiceParams) == 10 * sizeof(float));

/// Thread: audio.
/// The answer of TPlugHost::CreateOutputVoice when the host has no voice to give.
inline constexpr int64_t kNoOutputVoice = -1;

/// Thread: audio.
enum TVoiceQueryType : int64_t {
  vqReleaseVelocity = 4,  ///< The answer's 32 bits are those of a float in 0..1.
  vqLevels = 7,           ///< The answer is in the TVoiceQuery.
};

/// Thread: audio.
/// Three cells of eight bytes.
struct TVoiceQuery {
  int64_t HostCell;
  alignas(8) float Loudness;
  alignas(8) float FinePitch;  ///< In cents.
};
static_assert(offsetof(TVoiceQuery, Loudness) == 8 && offsetof(TVoiceQuery, FinePitch) == 16 &&
              sizeof(TVoiceQuery) == 24);

/// Thread: UI.
enum THostMenuFlag : int32_t { hiDisabled = 0x1, hiChecked = 0x2 };

/// Thread: UI.
struct THostMenuItem {
  const char* Caption;  ///< UTF-8.
  int32_t Flags;        ///< THostMenuFlag bits.
};

/// Thread: UI.
struct TSizeLimits {
  int32_t MinWidth;
  int32_t MinHeight;
  int32_t MaxWidth;
  int32_t MaxHeight;
};

/// Thread: UI.
struct TSizeStep {
  int32_t X;
  int32_t Y;
};

/// Thread: UI.
/// The host's buffer for a picture of the editor: blue, green and red bytes, rows bottom-up and unpadded.
struct TSnapshot {
  uint8_t* Pixels;
  int32_t BufferWidth;
  int32_t BufferHeight;
  int32_t Reserved;
  int32_t WidthWritten;  ///< The request is served only while this is 0.
  int32_t HeightWritten;
};
static_assert(offsetof(TSnapshot, BufferWidth) == 8 && offsetof(TSnapshot, WidthWritten) == 20 &&
              offsetof(TSnapshot, HeightWritten) == 24);

/// Thread: any.
/// Pointers and window handles travel in the 64-bit arguments and answers of requests.
template <typename T>
T* AsPointer(int64_t argument) {
  return reinterpret_cast<T*>(argument);
}

/// Thread: any.
inline int64_t AsArgument(const void* pointer) { return reinterpret_cast<int64_t>(pointer); }

}  // namespace evo
