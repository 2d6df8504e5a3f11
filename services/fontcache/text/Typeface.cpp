/*
 * Opens a font through GDI, from a file or by family name, and reads its metrics, tables, glyph
 * indices and outlines. Every way in passes through Select, which must succeed first: it sets the
 * family, the em size and the design font that the other readers select into the typeface's own
 * device context. Outlines arrive as GDI records, which TOutlineReader turns into a path that is
 * then flattened. Font files are loaded under a name made from their contents.
 */
#include "services/fontcache/text/Typeface.h"

#include <cstring>
#include <span>
#include <string_view>

#include "classlib/FileStream.h"
#include "classlib/Rounding.h"
#include "services/raster/Path.h"

namespace evo::text {
namespace {

constexpr int64_t kLargestFontFile = 128 << 20;

// An unreadable file and one over the limit both give an empty result, which FromFile turns into
// null through RenameFont.
std::vector<uint8_t> ReadFontFile(const std::wstring& path) {
  try {
    TFileStream file(path, fmOpenRead);
    if (file.Size() <= kLargestFontFile) return file.ReadBytes(size_t(file.Size()));
  } catch (const EStreamError&) {
    // The caller has other files to try.
  }
  return {};
}

/// GDI finds fonts by name only. A name made from the contents cannot lead it to another font of the same family.
std::wstring PrivateFamilyName(std::span<const uint8_t> file) {
  const std::string_view contents(reinterpret_cast<const char*>(file.data()), file.size());
  // At most 4 letters and 20 digits, which fits the 31 characters GDI allows a face name. A longer
  // name would be cut and fail the comparison in IsNamed.
  return L"Font" + std::to_wstring(std::hash<std::string_view>{}(contents));
}

/// Turns GDI's records of lines and splines, whose y grows upward, into a path.
class TOutlineReader {
 public:
  TOutlineReader(double scale, raster::TPath& path) : FScale(scale), FPath(path) {}

  void ReadContours(std::span<const uint8_t> records) {
    while (records.size() >= sizeof(TTPOLYGONHEADER)) {
      const auto& header = *reinterpret_cast<const TTPOLYGONHEADER*>(records.data());
      // The length covers the header and its curves. Refusing one shorter than the header also
      // ensures that the loop moves forward.
      if (header.cb < sizeof header || header.cb > records.size()) return;
      FPath.MoveTo(Point(header.pfxStart));
      ReadCurves(records.subspan(sizeof header, header.cb - sizeof header));
      FPath.Close();
      records = records.subspan(header.cb);
    }
  }

 private:
  void ReadCurves(std::span<const uint8_t> records) {
    constexpr size_t kPointsOffset = offsetof(TTPOLYCURVE, apfx);
    while (records.size() >= sizeof(TTPOLYCURVE)) {
      const auto& curve = *reinterpret_cast<const TTPOLYCURVE*>(records.data());
      const size_t size = kPointsOffset + curve.cpfx * sizeof(POINTFX);
      if (size > records.size()) return;
      AddCurve(curve.wType, {reinterpret_cast<const POINTFX*>(records.data() + kPointsOffset), curve.cpfx});
      records = records.subspan(size);
    }
  }

  void AddCurve(WORD type, std::span<const POINTFX> points) {
    if (type == TT_PRIM_QSPLINE) {
      // All but the last point are controls, and the curve passes midway between each two.
      for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Controls A and B with end C make two curves: A to the midpoint of A and B, then B to C.
        const TVector control = Point(points[i]);
        const TVector next = Point(points[i + 1]);
        FPath.QuadraticTo(control, i + 2 == points.size() ? next : (control + next) * 0.5);
      }
    } else if (type == TT_PRIM_CSPLINE) {
      for (size_t i = 0; i + 2 < points.size(); i += 3)
        FPath.CubicTo(Point(points[i]), Point(points[i + 1]), Point(points[i + 2]));
    } else {
      for (const POINTFX& point : points) FPath.LineTo(Point(point));
    }
  }

  TVector Point(const POINTFX& point) const { return TVector{Real(point.x), -Real(point.y)} * FScale; }
  // The fraction is unsigned and always adds: -1.5 is stored as value -2 and fract 32768.
  static double Real(FIXED number) { return number.value + number.fract / 65536.0; }

  double FScale;
  raster::TPath& FPath;
};

}  // namespace

// A context made compatible with no other would die with the thread that made it.
TTypeface::TTypeface() : FDC(CreateCompatibleDC(TClientDC())) {}

std::unique_ptr<TTypeface> TTypeface::FromFile(const std::wstring& path) {
  const std::vector<uint8_t> file = ReadFontFile(path);
  const std::wstring family = PrivateFamilyName(file);
  std::vector<uint8_t> font = RenameFont(file, family);
  if (font.empty()) return nullptr;

  std::unique_ptr<TTypeface> typeface(new TTypeface);
  DWORD fontCount = 0;
  // GDI keeps its own copy of the bytes, so `font` may go when this returns, but the family exists
  // only as long as the resource handle.
  typeface->FResource.reset(AddFontMemResourceEx(font.data(), DWORD(font.size()), nullptr, &fontCount));
  // The order matters: Select needs the loaded resource, and IsNamed needs the design font that
  // Select makes.
  if (!typeface->FResource || !typeface->Select(family) || !typeface->IsNamed(family)) return nullptr;
  return typeface;
}

// The name is not checked afterwards, so a family that is absent yields GDI's substitute.
std::unique_ptr<TTypeface> TTypeface::Installed(const std::wstring& family) {
  std::unique_ptr<TTypeface> typeface(new TTypeface);
  if (!typeface->Select(family)) return nullptr;
  return typeface;
}

std::unique_ptr<TTypeface> TTypeface::OfTheSystem() {
  NONCLIENTMETRICSW metrics{.cbSize = sizeof metrics};
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  return Installed(metrics.lfMessageFont.lfFaceName);
}

TGdiObject<HFONT> TTypeface::FontOfSize(int size) const {
  // A negative height sets the em size; a positive one would set the height of the whole cell,
  // ascent and descent included.
  return TGdiObject<HFONT>(CreateFontW(-size, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                       OUT_OUTLINE_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY, DEFAULT_PITCH,
                                       FFamily.c_str()));
}

bool TTypeface::Select(const std::wstring& family) {
  constexpr int kUsualUnitsPerEm = 2048;
  FFamily = family;
  OUTLINETEXTMETRICW metrics{};
  {
    const TGdiObject<HFONT> probe = FontOfSize(kUsualUnitsPerEm);
    // Declared after the probe so that it is destroyed first: a font should not be deleted while
    // it is selected.
    const TSelectScope selected(FDC.get(), probe.get());
    if (!GetOutlineTextMetricsW(FDC.get(), sizeof metrics, &metrics) || metrics.otmEMSquare == 0) return false;
  }
  FUnitsPerEm = int(metrics.otmEMSquare);
  // Kept as a fraction of the em, to be scaled by any text size: 1854 at the probe's size becomes
  // about 0.905.
  FAscent = double(metrics.otmTextMetrics.tmAscent) / kUsualUnitsPerEm;
  FDescent = double(metrics.otmTextMetrics.tmDescent) / kUsualUnitsPerEm;
  // The bit means the opposite of its name.
  FFixedPitch = (metrics.otmTextMetrics.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
  // At this size one pixel is one font unit, so GDI's whole-number advances lose nothing.
  // ReadTable selects this font, so it must exist before the tables are read.
  FDesignFont = FontOfSize(FUnitsPerEm);
  FHasInstructions = !ReadTable("fpgm").empty();
  FKerning = TKerningTable(ReadTable("kern"));
  return true;
}

/// Asked for a family that it does not have, GDI takes another without a word.
bool TTypeface::IsNamed(const std::wstring& family) const {
  const TSelectScope selected(FDC.get(), FDesignFont.get());
  wchar_t name[LF_FACESIZE] = {};
  GetTextFaceW(FDC.get(), LF_FACESIZE, name);
  return lstrcmpiW(name, family.c_str()) == 0;
}

std::vector<uint8_t> TTypeface::ReadTable(const char (&tag)[5]) const {
  const TSelectScope selected(FDC.get(), FDesignFont.get());
  DWORD id = 0;
  // GDI wants the tag's first letter in the lowest byte, which is how the copy lays it out.
  std::memcpy(&id, tag, sizeof id);
  const DWORD size = GetFontData(FDC.get(), id, 0, nullptr, 0);
  if (size == GDI_ERROR) return {};
  std::vector<uint8_t> table(size);
  if (GetFontData(FDC.get(), id, 0, table.data(), size) != size) return {};
  return table;
}

TGlyphIndex TTypeface::GlyphOf(wchar_t character) const {
  constexpr WORD kMarkedMissing = 0xFFFF;
  const TSelectScope selected(FDC.get(), FDesignFont.get());
  // Set beforehand, so that a failed call also reads as a missing glyph.
  WORD glyph = kMarkedMissing;
  GetGlyphIndicesW(FDC.get(), &character, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS);
  return glyph == kMarkedMissing ? kMissingGlyph : glyph;
}

TOutline TTypeface::Outline(TGlyphIndex glyph, double size) const {
  return ReadOutline(FDesignFont.get(), glyph, GGO_UNHINTED, size / FUnitsPerEm, size);
}

TOutline TTypeface::InstructedOutline(TGlyphIndex glyph, double size) const {
  // Instructions run at a whole pixel size and the result is not scaled back: 12.4 gives the
  // outline for 12.
  return ReadOutline(FontOfSize(Round(size)).get(), glyph, 0, 1, size);
}

TOutline TTypeface::ReadOutline(HFONT font, TGlyphIndex glyph, UINT options, double scale, double size) const {
  constexpr MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  const TSelectScope selected(FDC.get(), font);
  const UINT format = GGO_NATIVE | GGO_GLYPH_INDEX | options;

  GLYPHMETRICS metrics{};
  const DWORD byteCount = GetGlyphOutlineW(FDC.get(), glyph, format, &metrics, 0, nullptr, &kIdentity);
  if (byteCount == GDI_ERROR) return {};
  TOutline outline{.Advance = metrics.gmCellIncX * scale};
  std::vector<uint8_t> records(byteCount);
  // A blank glyph such as a space has no records but still has an advance, so that is returned
  // with an empty shape.
  if (records.empty() ||
      GetGlyphOutlineW(FDC.get(), glyph, format, &metrics, byteCount, records.data(), &kIdentity) == GDI_ERROR)
    return outline;

  // Small glyphs get more chords than the eye needs, so that grid fitting finds the flat of every bowl.
  const double tolerance = std::min(0.02, size * 0.0004);
  raster::TPath path;
  TOutlineReader(scale, path).ReadContours(records);
  // The tolerance grows with size up to 50, where it stays at 0.02; at size 10 it is 0.004.
  path.Flatten(tolerance, outline.Shape);
  return outline;
}

}  // namespace evo::text
