// Bitmaps on the clipboard.

#include "classlib/Clipboard.h"

#include "classlib/Streams.h"
#include "graphics/DIBmp.h"

namespace evo {
namespace {

/// Reads a block of global memory, which it keeps locked but does not own. A handle that cannot be locked reads as
/// empty.
class TGlobalMemoryStream final : public TCustomMemoryStream {
 public:
  explicit TGlobalMemoryStream(HGLOBAL block) {
    if (const auto* bytes = static_cast<const uint8_t*>(GlobalLock(block))) {
      FLock.reset(block);
      SetMemory({bytes, GlobalSize(block)});
    }
  }

 private:
  TUniqueHandle<HGLOBAL, &GlobalUnlock> FLock;
};

}  // namespace

void TDIB::LoadFromClipboardFormat(UINT, HANDLE data, HPALETTE) {
  TGlobalMemoryStream stream(data);
  ReadData(stream);
}

void TDIB::SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const {
  TMemoryStream stream;
  WriteData(stream);
  data = CopyToGlobalMemory(std::as_bytes(stream.Memory())).release();
  format = CF_DIB;
  palette = nullptr;
}

void TDIB::AssignFromClipboard() {
  const TClipboard clipboard;
  if (const HANDLE packed = clipboard.GetAsHandle(CF_DIB)) return LoadFromClipboardFormat(CF_DIB, packed, nullptr);

  const HANDLE shown = clipboard.GetAsHandle(CF_BITMAP);
  if (!shown) throw EInvalidGraphic("Unsupported clipboard format");
  const TBitmap bitmap(TGdiObject<HBITMAP>(static_cast<HBITMAP>(CopyImage(shown, IMAGE_BITMAP, 0, 0, 0))));
  Assign(&bitmap);
}

void TDIB::AssignToClipboard() const {
  if (GetEmpty()) return;
  // From a device bitmap the system derives the bottom-up forms that other programs expect.
  TBitmap bitmap(Width(), Height(), pfDevice);
  bitmap.Canvas().Draw(0, 0, *this);
  TGdiObject<HBITMAP> handle = bitmap.ReleaseHandle();
  if (!TClipboard().SetAsHandle(CF_BITMAP, handle.get())) throw Exception("Cannot open clipboard");
  static_cast<void>(handle.release());
}

}  // namespace evo
