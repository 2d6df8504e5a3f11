/*
 * Hands out vector renderers made by a factory function from the signal-processing DLL, or idle
 * ones while that function is not bound. The factory pointer and the display density are module
 * state, read only at the moment a renderer is made, so a later change leaves existing renderers
 * as they are.
 */
#include "graphics/VectorRenderers.h"

#include <new>

#include "classlib/Win32.h"
#include "support/DSP_IPP.h"

namespace evo {
namespace {

constexpr int kStandardPPI = 96;

// Null before the look-up and after finalizing; that alone selects the idle renderer.
decltype(&AggCreateInstance) Factory = nullptr;
int MainPPI = kStandardPPI;

/// Spares every painter a test for the missing DLL.
class TIdleRenderer final : public TVectorRenderer {
 public:
  // Fits the plain new in NewVectorRenderer; the reference is dead afterwards.
  void Release() noexcept override { delete this; }
  void AttachBits(void*, int32_t, int32_t, int32_t) noexcept override {}
  void SetBlendMode(TVectorBlendMode) noexcept override {}
  void SetFillColor(TVectorColor) noexcept override {}
  void ResetLineStyle() noexcept override {}
  void SetLineColor(TVectorColor) noexcept override {}
  void ResetPaint() noexcept override {}
  void SetLineWidth(double) noexcept override {}
  void SetLineCap(TVectorLineCap) noexcept override {}
  void SetDrawMode(TVectorLineJoin) noexcept override {}
  void ResetTransform() noexcept override {}
  void Rotate(double) noexcept override {}
  void Scale(double, double) noexcept override {}
  void Translate(double, double) noexcept override {}
  void StrokeLine(double, double, double, double) noexcept override {}
  void FillRect(double, double, double, double) noexcept override {}
  void FillRoundRect(double, double, double, double, double) noexcept override {}
  void FillEllipse(double, double, double, double) noexcept override {}
  void StrokeArc(double, double, double, double, double, double) noexcept override {}
  void BeginPath() noexcept override {}
  void MoveTo(double, double) noexcept override {}
  void LineTo(double, double) noexcept override {}
  void HLineTo(double) noexcept override {}
  void ArcTo(double, double, double, TVectorArcSize, TVectorDirection, double, double) noexcept override {}
  void CurveTo3(double, double, double, double) noexcept override {}
  void CurveTo4(double, double, double, double, double, double) noexcept override {}
  void AddEllipse(double, double, double, double, TVectorDirection) noexcept override {}
  void ClosePath() noexcept override {}
  void DrawPath(TVectorDrawing) noexcept override {}
  // Returns real memory rather than null, so a painter can fill in its gradient as usual. All
  // paints share the one table, since nothing here reads it.
  int16_t* GetGradientTable(TVectorPaint) noexcept override { return FTable; }
  void SetLinearGradient(double, double, double, double, TVectorPaint) noexcept override {}
  void SetRadialGradient(double, double, double, TVectorPaint) noexcept override {}
  void SetEllipticGradient(double, double, double, double, double, TVectorPaint) noexcept override {}
  void SetClipBox(int32_t, int32_t, int32_t, int32_t) noexcept override {}
  int32_t PathContainsPoint(int32_t, int32_t, int32_t) noexcept override { return 0; }
  void SetResolutionFactor(double) noexcept override {}
  void SetStrokeBand(double, double) noexcept override {}

 private:
  // Has room for every channel of every entry, so that filling a whole gradient stays inside the
  // object.
  int16_t FTable[kGradientTableSize * kGradientChannels]{};
};

}  // namespace

void InitVectorRenderers() { BindExport(Factory, GetIppLibraryHandle(), "AggCreateInstance"); }

// Renderers asked for after this are idle ones, and no pointer into the DLL is kept.
void FinalizeVectorRenderers() { Factory = nullptr; }

void SetVectorRendererPPI(int ppi) { MainPPI = ppi; }

TVectorRenderer& NewVectorRenderer(TDIB& bitmap) {
  TVectorRenderer* const renderer = Factory ? Factory(&bitmap) : new TIdleRenderer;
  // Only the factory can answer null, as a failed new throws by itself. Callers therefore get a
  // valid reference or an exception.
  if (!renderer) throw std::bad_alloc();

  // Two thirds of the PPI must exceed 96, so up to 144 PPI the renderer keeps its own factor. At
  // 192 PPI the density is 128 and the factor 192 / 128 = 1.5; at 288 PPI it is 1. The 2.0 keeps
  // the division from being rounded to whole numbers.
  const double density = MainPPI * 2.0 / 3;
  if (density > kStandardPPI) renderer->SetResolutionFactor(2 * kStandardPPI / density);
  return *renderer;
}

}  // namespace evo
