// Reads the input as calls to the vector renderer, which takes them through the flattener, the stroker, the rasteriser
// and the compositor. Nothing may crash or hang, and nothing outside the clip box may change.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <limits>

#include "tests/kit/VectorSheet.h"

namespace evo {
namespace {

constexpr int kWidth = 45;
constexpr int kHeight = 23;
constexpr uint32_t kBackground = 0x80402010;
/// A huge curve is hundreds of segments, and every drawing goes over the whole path again.
constexpr int kMaxCalls = 24;

class TInput : public FuzzedDataProvider {
 public:
  using FuzzedDataProvider::FuzzedDataProvider;

  /// Mostly near the sheet.
  double Number() {
    using TLimits = std::numeric_limits<double>;
    // Zero, tiny and huge magnitudes, infinity and NaN; Number also hands them out negated.
    constexpr double kOdd[] = {
        0, 1e-300, 1e-7, 2097152, 1e9, 1e200, TLimits::max(), TLimits::infinity(), TLimits::quiet_NaN()};
    // The first byte decides: 121 to 127 picks an odd value, -128 to -121 a negated one. Otherwise
    // a second byte adds a fraction and the sum is halved, which gives -60 to about 60.5; 45 and
    // 128 make 22.75. Once the input has run dry the provider returns the lowest value, -128, so
    // every further number is minus zero.
    const int choice = ConsumeIntegral<int8_t>();
    if (choice > 120) return PickValueInArray(kOdd);
    if (choice < -120) return -PickValueInArray(kOdd);
    return (choice + ConsumeIntegral<uint8_t>() / 256.0) / 2;
  }

  template <class TEnum>
  TEnum OneOf(std::initializer_list<TEnum> values) {
    // The remainder keeps the index inside the list, which must not be empty.
    return values.begin()[ConsumeIntegral<uint8_t>() % values.size()];
  }
};

void MakeOneCall(TInput& input, const TVectorSheet& sheet) {
  const auto direction = [&] { return input.OneOf({vtClockwise, vtCounterClockwise}); };
  const auto paint = [&] { return input.OneOf({vpLine, vpFill}); };
  const auto color = [&] { return input.ConsumeIntegral<TVectorColor>(); };
  const auto n = [&] { return input.Number(); };
  // Values 29 to 31 fall to the default, so drawing the path comes up three times as often as any
  // other call.
  switch (input.ConsumeIntegral<uint8_t>() % 32) {
    case 0: return sheet->SetBlendMode(input.OneOf({vbNormal, vbScreen, vbOverlay, vbHardLight, vbReplace}));
    case 1: return sheet->SetFillColor(color());
    case 2: return sheet->SetLineColor(color());
    case 3: return sheet->SetLineWidth(n());
    case 4: return sheet->SetLineCap(input.OneOf({vcButt, vcSquare, vcRound}));
    case 5: return sheet->SetDrawMode(input.OneOf({vjSharp, vjSharpOrBevel, vjRound}));
    case 6: return sheet->SetStrokeBand(n(), n());
    case 7: return sheet->SetResolutionFactor(n());
    case 8: return sheet->Rotate(n());
    // The division keeps an ordinary factor below 4 either way, as scales multiply up from call to
    // call.
    case 9: return sheet->Scale(n() / 16, n() / 16);
    case 10: return sheet->Translate(n(), n());
    case 11: return sheet->StrokeLine(n(), n(), n(), n());
    case 12: return sheet->FillRect(n(), n(), n(), n());
    case 13: return sheet->FillRoundRect(n(), n(), n(), n(), n());
    case 14: return sheet->FillEllipse(n(), n(), n(), n());
    case 15: return sheet->StrokeArc(n(), n(), n(), n(), n(), n());
    case 16: return sheet->BeginPath();
    case 17: return sheet->MoveTo(n(), n());
    case 18: return sheet->LineTo(n(), n());
    case 19: return sheet->HLineTo(n());
    case 20: return sheet->ArcTo(n(), n(), n(), input.OneOf({vaSmallArc, vaLargeArc}), direction(), n(), n());
    case 21: return sheet->CurveTo3(n(), n(), n(), n());
    case 22: return sheet->CurveTo4(n(), n(), n(), n(), n(), n());
    case 23: return sheet->AddEllipse(n(), n(), n(), n(), direction());
    case 24: return sheet->ClosePath();
    case 25: return sheet.SetRamp(paint(), color(), color());
    case 26: return sheet->SetLinearGradient(n(), n(), n(), n(), paint());
    case 27: return sheet->SetEllipticGradient(n(), n(), n(), kCentredFocus, n(), paint());
    // The answer does not matter here, only that asking is harmless; the cast drops it so that the
    // return fits a void function. The points range from -128 to 127, far beyond the sheet.
    case 28: return void(sheet->PathContainsPoint(input.ConsumeIntegral<int8_t>(), input.ConsumeIntegral<int8_t>()));
    default: return sheet->DrawPath(input.OneOf({vdFill, vdOutline, vdFillWithLinePaint, vdOutlineThenFill}));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TInput input(data, size);
  const TVectorSheet sheet(kWidth, kHeight, kBackground);
  // Left and top lie in -2 to 9, right in 36 to 47 and bottom in 14 to 25. The box is therefore
  // never empty, yet it can reach two pixels past the sheet on any side.
  const int left = input.ConsumeIntegralInRange(-2, 9);
  const int top = input.ConsumeIntegralInRange(-2, 9);
  const int right = kWidth - input.ConsumeIntegralInRange(-2, 9);
  const int bottom = kHeight - input.ConsumeIntegralInRange(-2, 9);
  sheet->SetClipBox(left, top, right, bottom);

  // Stopping at the end of the input matters too: a dry provider would only repeat call 0.
  for (int call = 0; call < kMaxCalls && input.remaining_bytes() > 0; ++call) MakeOneCall(input, sheet);

  // The clip box is half-open: column right and row bottom already count as outside and must still
  // hold the background.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      if ((x < left || x >= right || y < top || y >= bottom) && sheet.Pixel(x, y) != kBackground) std::abort();
  return 0;
}

}  // namespace evo
