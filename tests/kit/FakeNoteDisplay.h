// Stands in for the editor's list of display records.

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "classlib/CriticalSection.h"
#include "plugin/NoteDisplay.h"
#include "support/QuickLFLists.h"

namespace evo {

/// `TBase` is TNoteDisplay, or an interface that extends it.
template <class TBase = TNoteDisplay>
class TFakeNoteDisplay : public TBase {
 public:
  virtual ~TFakeNoteDisplay() = default;

  TCriticalSection& DisplayLock() override { return FLock; }

  TVisParams* FindDisplayRecord(int32_t serial) override {
    const auto found = Records.find(serial);
    return found == Records.end() ? nullptr : found->second.get();
  }

  void Take(int32_t msg, int64_t param, void* obj) {
    const TCriticalSectionLock lock(FLock);
    const auto serial = static_cast<int32_t>(param);
    if (msg == PM_NOTESTARTED) Records[serial].reset(static_cast<TVisParams*>(obj));
    if (TVisParams* record = FindDisplayRecord(serial); record && msg == PM_NOTEENDED) record->State = vsEnded;
    Messages.push_back(msg);
  }

  void TakeAll(TLFMsgHandler_MW& queue) {
    while (const TLFFIFOMsg* message = queue.ReadNext()) Take(message->Msg, message->Param, message->Obj);
  }

  /// The record of the note that started last.
  TVisParams& Newest() { return *Records.rbegin()->second; }

  std::map<int32_t, std::unique_ptr<TVisParams>> Records;
  std::vector<int32_t> Messages;

 private:
  TCriticalSection FLock;
};

}  // namespace evo
