#include "plugin/TestPlug.h"

#include <bit>
#include <cstring>

#include "classlib/Exceptions.h"
#include "classlib/OleStream.h"
#include "classlib/Rounding.h"
#include "classlib/ScopeExit.h"
#include "classlib/Utf8.h"
#include "classlib/Win32.h"
#include "plugin/StateChunks.h"
#include "plugin/VP_PlugHost.h"

namespace evo {
namespace {

constexpr TPlugInfo kPlugInfo{
    .InterfaceVersion = 1,
    .LongName = "EVO Event Shaper",
    .ShortName = "Shaper",
    .Flags = 0x04600070,
    .ParamCount = kParamCount,
    .HostFields = {0, 0, 1},
};

// The least size is at 96 PPI.
constexpr int kMinEditorWidth = 450;
constexpr int kMinEditorHeight = 383;
constexpr int kMaxEditorSize = 65536;

}  // namespace

TTestPlug::TTestPlug(int64_t tag, TPlugHost& host, TEditorFactory createEditor)
    : TNativeVantixPlug(tag, host, kPlugInfo), FUserInterfaceThread(GetCurrentThreadId()) {
  if (createEditor) Guarded([&] { SetEditor(createEditor(*this)); });
  ShowAllParams();
  host.Dispatch(tag, hoReady, 0, 1);

  SetIdleStaysHooked(true);
  FHasClock = Guarded(false, [this] { return SetDisplayIdleHooked(true); });
  // Without a clock nobody would read the queue, and the records of all notes would pile up in it.
  if (FHasClock) FNoteRoad.SetDisplay(Editor());
}

TTestPlug::~TTestPlug() {
  SetDisplayIdleHooked(false);
  // The editor goes first, while the instance that it points to is still whole.
  if (Editor()) Guarded([this] { Editor()->FreeDisplayRecords(); });
  SetEditor(nullptr);
  DiscardPlugMessages(MessageQueue());
}

int64_t TTestPlug::HostRequest(int32_t id, int64_t index, int64_t value) noexcept {
  if (const int64_t answer = TNativeVantixPlug::HostRequest(id, index, value)) return answer;
  switch (id) {
    case hrShowEditor: Guarded([&] { ShowEditorIn(AsPointer<HWND__>(value)); }); return 0;
    case hrSizeLimits:
      Guarded([&] { FillSizeLimits(AsPointer<TSizeLimits>(index), AsPointer<TSizeStep>(value)); });
      return 0;
    case hrProbe: return 1;
    default: return 0;
  }
}

void TTestPlug::ShowEditorIn(TWindowHandle parent) {
  // A message lost to the reset would leave its note lit for ever. Most are delivered before the audio is held up.
  DeliverMessages();
  {
    Host().LockHost();
    const TScopeExit unlock([this] { Host().UnlockHost(); });
    DeliverMessages();
    MessageQueue().Reset();
  }
  if (!Editor()) return;

  // Set at a hiding request too, so that the host may take a picture of an editor it never opened.
  SetEditorWindow(Editor()->EmbedInWindow(parent));
  MessageQueue().PostMsg(PM_RESETDISPLAY, 0, nullptr);
  if (!FHasClock) DisplayIdle();
}

void TTestPlug::FillSizeLimits(TSizeLimits* limits, TSizeStep* step) const {
  const float scale = Editor() ? Editor()->DisplayScale() : 1;
  if (limits) {
    *limits = {Floor(scale * kMinEditorWidth), Floor(scale * kMinEditorHeight), kMaxEditorSize, kMaxEditorSize};
  }
  if (step) *step = {1, 1};
}

void TTestPlug::DisplayIdle() {
  ShowDeferredParams();
  DeliverMessages();
}

void TTestPlug::DeliverMessages() {
  if (!Editor()) return;
  while (const TLFFIFOMsg* message = MessageQueue().ReadNext()) {
    Guarded([&] { Editor()->HandlePlugMessage(message->Msg, message->Param, message->Obj); });
  }
}

void TTestPlug::ExchangeState(IStream* stream, int32_t save) noexcept {
  if (!stream) return;
  TOleStream adapter(*stream);
  if (save) {
    Guarded([&] { SaveState(adapter, FSettings); });
    return;
  }
  // A stream that fails half-way may have changed some of the settings.
  if (Guarded(true, [&] { return LoadState(adapter, FSettings); })) ShowLoadedState();
}

void TTestPlug::QueryName(int32_t section, int32_t index, int32_t, char* buffer) noexcept {
  if (section != kParamNameSection || !buffer) return;
  Guarded([&] {
    const std::string name = ToUtf8(ParamName(index));
    std::memcpy(buffer, name.c_str(), name.size() + 1);
  });
}

int32_t TTestPlug::ParamAccess(int32_t index, int32_t value, uint32_t flags) noexcept {
  if (!IsParamIndex(index)) return value;
  if (flags & pfFraction) value = FractionToValue(SettingOfParam(index), value);
  if (flags & pfStore) {
    FSettings.SetParam(index, value);
  } else if (flags & pfFetch) {
    value = FSettings.Param(index);
  }
  if (flags & (pfStore | pfShow)) FLatestValues[index].store(value, std::memory_order_relaxed);
  if (flags & pfShow) ShowParam(index);
  return value;
}

void TTestPlug::ShowParam(int index) {
  if (GetCurrentThreadId() != FUserInterfaceThread) {
    FDeferredParams.fetch_or(uint64_t{1} << index, std::memory_order_release);
  } else if (Editor()) {
    Guarded([&] { Editor()->ShowParamValue(index, FLatestValues[index].load(std::memory_order_relaxed)); });
  }
}

void TTestPlug::ShowDeferredParams() {
  for (uint64_t deferred = FDeferredParams.exchange(0, std::memory_order_acquire); deferred; deferred &= deferred - 1) {
    ShowParam(std::countr_zero(deferred));
  }
}

/// Stores nothing, so that it cannot undo what the audio thread automates meanwhile.
void TTestPlug::ShowAllParams() {
  for (int index = 0; index < kParamCount; ++index) ParamAccess(index, 0, pfFetch | pfShow);
}

void TTestPlug::ShowLoadedState() {
  // Tab, tags and colours follow a loaded target at once, so that the next control moved edits the parameter it shows.
  if (Editor()) Guarded([this] { Editor()->ShowCurrentTarget(); });
  ShowAllParams();
}

float TTestPlug::TransformValue(TTarget target, float value, TValueRange range, bool humanize, float random) const {
  const TTransferCurve curve = Curve(target);
  return humanize ? curve.MapAndHumanize(value, range, random) : curve.Map(value, range);
}

// A note that could not be started has the null handle, which the host hands back like any other.

void* TTestPlug::StartVoice(const TVoiceParams* params, int64_t voiceTag) noexcept {
  return Guarded<void*>(nullptr, [&] { return FNoteRoad.StartVoice(*params, voiceTag); });
}

void TTestPlug::ReleaseVoice(void* voice) noexcept {
  if (voice) FNoteRoad.ReleaseVoice(*static_cast<TNote*>(voice));
}

void TTestPlug::KillVoice(void* voice) noexcept {
  if (voice) FNoteRoad.KillVoice(*static_cast<TNote*>(voice));
}

int64_t TTestPlug::VoiceEvent(void* voice, int64_t id, int64_t value, int64_t flags) noexcept {
  return voice ? FNoteRoad.VoiceEvent(*static_cast<TNote*>(voice), id, value, flags) : 0;
}

void TTestPlug::HostTick() noexcept { FNoteRoad.HostTick(); }

int32_t TTestPlug::OutputVoiceQuery(void* userData, int64_t type, TVoiceQuery* query, int64_t extra) noexcept {
  return FNoteRoad.OutputVoiceQuery(*static_cast<TOutputVoice*>(userData), type, query, extra);
}

void TTestPlug::OutputVoiceEnded(void* userData) noexcept {
  FNoteRoad.OutputVoiceEnded(*static_cast<TOutputVoice*>(userData));
}

}  // namespace evo
