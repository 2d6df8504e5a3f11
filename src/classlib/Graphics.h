// Fonts, canvases and graphics: the little drawing that is left to GDI.

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "classlib/Colors.h"
#include "classlib/Event.h"
#include "classlib/Exceptions.h"
#include "classlib/Handles.h"
#include "classlib/Set.h"
#include "classlib/Watch.h"

namespace evo {

class TGraphic;
class TStream;

class EOutOfResources : public Exception {
 public:
  /// `what` names the object that the system refused.
  explicit EOutOfResources(const char* what) : Exception(std::string(what) + " cannot be made") {}
};

enum TFontStyle : uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;

/// The description of a control's font. It holds no GDI object: text is drawn by fonts that follow this one.
class TFont : public TObject {
 public:
  /// Copies the description, with one notification.
  void Assign(const TFont& source);

  const std::wstring& Name() const { return FDescription.Name; }
  void SetName(std::wstring_view name);
  /// In pixels; negative when it leaves out the internal leading.
  int Height() const { return FDescription.Height; }
  void SetHeight(int height);
  /// The height in points at 96 PPI, with the opposite sign.
  int Size() const;
  void SetSize(int size);
  TFontStyles Style() const { return FDescription.Style; }
  void SetStyle(TFontStyles style);
  TColor Color() const { return FDescription.Color; }
  void SetColor(TColor color);

  TNotifyEvent OnChange;

 private:
  struct TDescription {
    std::wstring Name = L"Tahoma";
    int Height = -11;
    TFontStyles Style;
    TColor Color = clWindowText;

    bool operator==(const TDescription&) const = default;
  };

  template <class T>
  void Update(T& field, const T& value);

  TDescription FDescription;
};

/// A solid brush, whose GDI object is made on first use.
class TBrush {
 public:
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  HBRUSH Handle();

 private:
  TColor FColor = clWhite;
  TGdiObject<HBRUSH> FHandle;
};

/// Draws on a device context that somebody else owns.
class TCanvas : public TObject {
 public:
  /// The device context, ready to be drawn on: `OnChanging` has fired, and `CreateHandle` has run if there was none.
  HDC Handle();
  bool HandleAllocated() const { return FHandle != nullptr; }
  /// Attaches a device context; null detaches it.
  void SetHandle(HDC handle) { FHandle = handle; }

  /// The raster operation with which graphics are drawn.
  DWORD CopyMode() const { return SRCCOPY; }

  /// Made on first use.
  TBrush& Brush();
  /// Gives back the drawing tools. They are made again when asked for. Since they are made only on first use, a
  /// control that draws only into bitmaps holds none and has no need to call this.
  void FreeUnusedResources() { FBrush.reset(); }

  /// The box around the device context's clip; empty while none is attached.
  TRect ClipRect() const;
  /// Fills with the brush.
  void FillRect(const TRect& rect);
  void Draw(int x, int y, const TGraphic& graphic);

  /// Fires before anything is drawn. The handler may attach another device context.
  TNotifyEvent OnChanging;

 protected:
  /// Attaches a device context on demand.
  virtual void CreateHandle() {}

 private:
  HDC FHandle = nullptr;
  std::unique_ptr<TBrush> FBrush;
};

/// An image that can be drawn on a canvas.
class TGraphic : public TObject {
 public:
  virtual bool GetEmpty() const = 0;
  virtual int GetWidth() const = 0;
  virtual int GetHeight() const = 0;

  /// The graphic keeps the palette; null when it needs none.
  virtual HPALETTE GetPalette() const { return nullptr; }
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool modified) { FPaletteModified = modified; }

  /// Draws the whole image, stretched to the rectangle.
  virtual void Draw(TCanvas& canvas, const TRect& rect) const = 0;

  TNotifyEvent OnChange;

 protected:
  void Changed() { OnChange(this); }

 private:
  bool FPaletteModified = false;
};

/// A graphic with a file format and a clipboard format.
class TStoredGraphic : public TGraphic {
 public:
  virtual void LoadFromStream(TStream& stream) = 0;
  virtual void SaveToStream(TStream& stream) const = 0;
  /// The caller keeps the data.
  virtual void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) = 0;
  /// The caller owns the data.
  virtual void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const = 0;
};

/// Pixels that several graphics share; it lives as long as a `std::shared_ptr` refers to it.
class TSharedImage {
 public:
  TSharedImage(const TSharedImage&) = delete;
  TSharedImage& operator=(const TSharedImage&) = delete;

 protected:
  TSharedImage() = default;
  ~TSharedImage() = default;
};

enum TPixelFormat : uint8_t { pfDevice = 0, pf24bit = 24, pf32bit = 32 };

/// A GDI bitmap, for the system calls that take or give one.
class TBitmap : public TGraphic {
 public:
  /// Starts black. Throws `EOutOfResources`.
  TBitmap(int width, int height, TPixelFormat format);
  /// Takes over a bitmap and its palette; either may be null.
  explicit TBitmap(TGdiObject<HBITMAP> handle, TGdiObject<HPALETTE> palette = nullptr);

  bool GetEmpty() const override { return !FHandle; }
  int GetWidth() const override { return FSize.Width; }
  int GetHeight() const override { return FSize.Height; }
  HPALETTE GetPalette() const override { return FPalette.get(); }
  void Draw(TCanvas& canvas, const TRect& rect) const override;

  TCanvas& Canvas() { return FCanvas; }
  /// The bitmap, selected into no device context until the canvas is used again.
  HBITMAP Handle() const;
  /// The caller owns the bitmap from now on; this one is left empty.
  TGdiObject<HBITMAP> ReleaseHandle();

 private:
  void SelectIntoCanvas(TObject* sender);

  TGdiObject<HBITMAP> FHandle;
  TGdiObject<HPALETTE> FPalette;
  TSize FSize;
  /// Goes before the bitmap that is selected into it.
  mutable TMemoryDC FDC;
  mutable TCanvas FCanvas;
};

}  // namespace evo
