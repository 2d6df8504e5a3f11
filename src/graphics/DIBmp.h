// The bitmap that everything is painted into. Its clip, origin, pens, fills and antialiased shapes are those of
// `TPixelSurface`; this header adds the store, blits, files, vectors and text. User-interface thread only.

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "classlib/Graphics.h"
#include "graphics/DIBmp/SharedImage.h"
#include "graphics/GradientTables.h"
#include "graphics/PixelSurface.h"
#include "services/include/TextFlags.h"

namespace evo {

class TPicture;
class TQuickFont;
class TVectorRenderer;
struct TRoundRectPath;
enum TVectorPaint : int32_t;

enum TCorner : uint8_t { coTopLeft, coTopRight, coBottomLeft, coBottomRight };
using TCorners = TSet<TCorner>;
inline constexpr TCorners kAllCorners{coTopLeft, coTopRight, coBottomLeft, coBottomRight};

enum TComposeOp : uint8_t { opOver, opIn, opOut, opAtop, opXor, opPlus };

enum TBorderFill : uint8_t { bfColor, bfReplicate };

/// Added to an interpolation of `ResizeTo`: what the source is taken to have around it.
inline constexpr int kResizeConstantBorder = 0x10000;
inline constexpr int kResizeReplicateBorder = 0x20000;

enum TRescaleFlag : uint8_t {
  rsNearest,          ///< No smoothing.
  rsAlwaysLanczos,    ///< Otherwise a bitmap that shrinks is averaged.
  rsKeepFactors,      ///< Otherwise they are adjusted so that the image fills its new size exactly.
  rsConstantBorder,   ///< The edges fade toward zeros.
  rsReplicateBorder,  ///< The edge pixels repeat outward.
};
using TRescaleFlags = TSet<TRescaleFlag>;

enum TArrowFlag : uint8_t {
  arOutline,    ///< A chevron, open at the base.
  arSubPixel,   ///< Otherwise the length is a whole number of pixels.
  arKeepPaint,  ///< The renderer's paint is used in place of the colour.
};
using TArrowFlags = TSet<TArrowFlag>;

/// Copies share one store. Drawing through the canvas and `SetColors` first make it private; whoever else writes into
/// a bitmap that may be shared calls `MakeUnique`.
class TDIB : public TStoredGraphic, public TPixelSurface {
 public:
  static constexpr int kDefaultDPI = 96;

  /// Empty.
  TDIB();
  /// At least one pixel each way, all zeros.
  TDIB(int width, int height, int bitCount = 32, TStoreKind kind = skMemoryOnly);
  ~TDIB() override;

  static TDIB CreateSized(int width, int height, int bitCount, TStoreKind kind) {
    return TDIB(width, height, bitCount, kind);
  }
  /// With a store of its own, of the source's size, depth, colours and kind.
  static TDIB CreateCopy(const TDIB& source, bool copyPixels = true) { return TDIB(source, copyPixels); }
  /// Over the caller's pixels; `bits` is the top row, whatever the sign of the stride. Counts as empty, and is not
  /// premultiplied.
  static TDIB CreateOnMemory(void* bits, int width, int height, ptrdiff_t stride, int bitCount) {
    return TDIB(TPixelBuffer{static_cast<uint8_t*>(bits), width, height, stride, bitCount,
                             TBitFields::Default(bitCount), &EmptySharedImage()->Format().ColorTable});
  }

  // The store

  bool GetEmpty() const override { return GetImageSize() == 0; }
  int GetWidth() const override { return Width(); }
  int GetHeight() const override { return Height(); }
  size_t GetImageSize() const { return FImage->Data().size(); }
  int GetColorCount() const { return FImage->ColorCount(); }
  bool MemoryOnly() const { return FImage->Kind() == skMemoryOnly; }
  bool ExternalBits() const { return FExternalBits; }

  const TDIBSharedImage& Image() const { return *FImage; }
  /// Resets the clip.
  void SetImage(std::shared_ptr<TDIBSharedImage> image);

  /// `RowPtr`, after expanding a compressed store and letting GDI finish its drawing. Null without pixels.
  uint8_t* GetScanLine(int y);
  uint8_t* GetBits() { return GetScanLine(0); }

  /// Null while memory-only.
  HDC GetDC() const { return FImage->MemDC(); }
  /// Moves the pixels into a DIB section.
  TCanvas& GetCanvas();

  void Clear();
  /// Leaves a private store with rows. It is memory-only if it was and `kind` allows it.
  void MakeUnique(TStoreKind kind = skMemoryOnly);
  void MakeDIBSection();
  void MakeMemoryOnly();

  /// When anything changes the pixels are lost. A side below 1 clears the bitmap.
  void SetSizeAndDepth(int width, int height, int bitCount);
  void SetSize(int width, int height);
  void SetWidth(int width);
  void SetHeight(int height);
  /// Converts the pixels.
  void SetBitCount(int bitCount);

  /// For the scratch pool: the store and its device context stay, the pixels are replaced or given back.
  void AllocBits(int width, int height);
  void FreeBits();

  const TColorTable& ColorTable() const { return FImage->Format().ColorTable; }
  void SetColors(const TColorTable& colors);
  HPALETTE GetPalette() const override;
  /// Takes the colours, and deletes the palette.
  void SetPalette(TGdiObject<HPALETTE> palette);

  int DPI() const { return FDPI; }
  /// Leaves the pixels as they are.
  void StoreDPI(int dpi) { FDPI = dpi; }
  /// Whether the colours of 32-bit pixels are already multiplied by their alpha.
  bool Premultiplied() const { return FPremultiplied; }
  void SetPremultiplied(bool premultiplied) { FPremultiplied = premultiplied; }

  // As a graphic

  /// Shares the store of another `TDIB`, keeps the depth of a `TBitmap`, and draws any other graphic into 24 bits.
  /// Null clears.
  virtual void Assign(const TGraphic* source);
  void Assign(const TPicture& picture);
  void Draw(TCanvas& canvas, const TRect& rect) const override;

  // Blits. `source` is relative to this bitmap's origin, (x, y) to that of `dest`.

  void CopyTo(TDIB& dest, int x, int y, TRect source) const;
  void CopyToXYWH(TDIB& dest, int x, int y, int left, int top, int width, int height) const {
    CopyTo(dest, x, y, Bounds(left, top, width, height));
  }
  /// With a constant alpha.
  void BlendTo(TDIB& dest, int x, int y, TRect source, int alpha) const;
  /// With each pixel's alpha times `alpha`; a negative `alpha` cross-fades instead.
  void AlphaDrawTo(TDIB& dest, int x, int y, TRect source, int alpha = kFullAlpha) const;
  /// Combines this bitmap and `sourceB`, each with a constant alpha; `opPlus` mixes them.
  void ComposeTo(const TDIB& sourceB, int xB, int yB, TDIB& dest, int x, int y, TRect source, TComposeOp op,
                 uint8_t alphaA, uint8_t alphaB) const;
  /// To a device context, `source` is in bitmap coordinates.
  void DrawToDC(HDC dc, int x, int y, const TRect& source) const;
  /// A negative `alpha` ignores the pixels' own.
  void AlphaBlendToDC(HDC dc, int x, int y, const TRect& source, int alpha);

  // Borders, resampling and blur. Borders are four widths.

  void CopyWithBorder(TDIB& dest, int x, int y, const TRect& source, const TRect& border, bool replicate) const;
  /// Negative borders crop.
  void AddBorders(const TRect& borders, TBorderFill fill, TPixel color);
  /// Removes the outer rows and columns that are all zeros.
  void AutoCrop();
  /// The columns and rows that `AutoCrop` has taken from the left and the top.
  int CropX() const { return FCrop.X; }
  int CropY() const { return FCrop.Y; }
  /// Draws `source`, scaled and then shifted, from the corner of `destRect` and cut to it. `interpolation` is one of
  /// the resize primitives', perhaps with a border flag.
  void ResizeTo(TDIB& dest, const TRect& source, const TRect& destRect, double xFactor, double yFactor, double xShift,
                double yShift, int interpolation) const;
  /// Resamples in place, to at least one pixel each way. Smoothing takes a shallower bitmap to 24 bits.
  virtual void Rescale(double xFactor, double yFactor, TRescaleFlags flags = {});
  void RescaleUniform(double factor, TRescaleFlags flags = {}) { Rescale(factor, factor, flags); }
  /// Blurs the pixels of `rect` that have the whole mask inside it. Ignores the clip.
  void BoxBlur(const TRect& rect, TSize mask, TPoint anchor);

  // Files and the clipboard. After a failure the old image stays.

  /// A BMP: 32-bit pixels keep their alpha bytes as the file holds them.
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;
  /// A BMP without its file header.
  void ReadData(TStream& stream);
  void WriteData(TStream& stream) const;
  /// The extension chooses the format.
  void LoadFromFile(const std::wstring& fileName);
  void SaveToFile(const std::wstring& fileName) const;
  /// PNG and TGA files keep their colours apart from their alpha, which is multiplied into them when the bitmap keeps
  /// premultiplied colours.
  void LoadPNG(TStream& stream);
  void LoadTGA(const std::wstring& fileName);
  void SavePNG(TStream& stream, bool uncompressed = false) const;
  void LoadFromClipboardFormat(UINT format, HANDLE data, HPALETTE palette) override;
  void SaveToClipboardFormat(UINT& format, HANDLE& data, HPALETTE& palette) const override;
  void AssignFromClipboard();
  void AssignToClipboard() const;

  // Rounded rectangles

  void FillRoundRect(const TRect& rect, int radius, TPixel color, int alpha = kFullAlpha,
                     TCorners rounded = kAllCorners);
  void GradientRoundRect(const TRect& rect, int radius, TPixel topColor, TPixel bottomColor, int alpha = kFullAlpha,
                         TCorners rounded = kAllCorners);
  void FrameRoundRect(const TRect& rect, int radius, int thickness, TPixel color, int alpha = kFullAlpha,
                      TCorners rounded = kAllCorners);

  // The vector renderer

  /// Made on first use. It follows the pixels, the clip and the origin.
  TVectorRenderer& GetVectorRenderer();
  void FreeVectorRenderer();
  /// Back to the bitmap's origin.
  void ResetVectorTransform();
  void VectorScaleAbout(float x, float y, float sx, float sy, float dx = 0, float dy = 0);
  void VectorRotateAbout(float x, float y, float angle, float dx = 0, float dy = 0);
  /// Begins a path and adds the outline; draws nothing.
  void AddRoundRectPath(const TRoundRectPath& path);
  /// A disc in the fill paint inside a rim in the line paint.
  void VectorRimDisc(double cx, double cy, double radius, double rimWidth);
  /// A triangle around pixel (x, y), half of `size` long and `size` times `aspect` wide. At an `angle` of 0 it points
  /// right, a quarter turn on it points up. `indent` hollows its base, in lengths; of a chevron it is the line width.
  void DrawArrow(float x, float y, float size, float aspect, float indent, float angle, TPixel color,
                 TArrowFlags flags = {});

  /// These fill the gradient table of one of the renderer's two paints, from colours in the renderer's byte order.
  void SetVectorGradient(TColor color1, TColor color2, float curve, TRampFlags flags, TVectorPaint paint);
  void SetVectorGradient3(TColor color1, TColor color2, TColor color3, int mid, float curve1, float curve2,
                          TRampFlags flags, TVectorPaint paint);
  void SetVectorShadeGradient(TColor color, float from, float to, float curve, TRampFlags flags, TVectorPaint paint);
  void SetVectorShadeGradientFlat(TColor color, float from, float to, int flatCount, float curve, TVectorPaint paint);

  // Text. In a layout mode the rectangle comes back as that of the placed text.

  /// Draws the text placed in `rect`, in a bitmap of any depth. Answers the rectangle that the layout mode of `flags`
  /// names (all zeros when `tfClip` leaves nothing), or `rect` without one. An alpha above 256 gives the edges more
  /// body.
  TRectD DrawTextF(const TQuickFont& font, std::wstring_view text, const TRectD& rect, TTextFlags flags, TPixel color,
                   int alpha);
  TRect DrawText(const TQuickFont& font, std::wstring_view text, const TRect& rect, TTextFlags flags, TPixel color,
                 int alpha);

 protected:
  static int ScaledLength(int length, double factor);
  /// Replaces the pixels by `cells`, each resampled to `cellWidth` and set side by side.
  void ResampleCells(std::span<const TRect> cells, int cellWidth, double xFactor, double yFactor, TRescaleFlags flags);

 private:
  TDIB(const TDIB& source, bool copyPixels);
  explicit TDIB(const TPixelBuffer& external);

  void RefreshFromImage();
  void ConvertBitCount(int bitCount);
  void CanvasChanging(TObject* sender);

  void CreateVectorRenderer();
  /// These three do nothing until there is a renderer.
  void AttachRendererBits();
  void SyncClip() override;
  void SyncOrigin() override;

  std::shared_ptr<TDIBSharedImage> FImage;
  std::unique_ptr<TCanvas> FCanvas;
  TVectorRenderer* FRenderer = nullptr;
  int FDPI = kDefaultDPI;
  TPoint FCrop;
  bool FPremultiplied = true;
  bool FExternalBits = false;
};

}  // namespace evo
