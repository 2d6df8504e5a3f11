// The plug-in's curve, humanize and voice arithmetic against their second transcription, bit for bit, over random
// settings and values and the edges of both.

#include <gtest/gtest.h>
#include <xmmintrin.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>

#include "classlib/ScopeExit.h"
#include "plugin/Random.h"
#include "plugin/TransferCurve.h"
#include "support/ProcessorFeatures.h"
#include "tests/kit/ExactCurve.h"
#include "tests/kit/RoadPlug.h"

namespace evo {
namespace {

/// The library's start-up word (flush-to-zero, and denormals-are-zero where there is such a mode), which the host's
/// threads run the plug-in under; flush-to-zero alone, as on a processor without the other mode; and the plain word.
uint32_t ControlWords(int index) {
  // The two words spelled out here mask all floating-point exceptions, so denormal and inexact
  // results raise nothing.
  const uint32_t words[] = {SSEControlWord(), _MM_MASK_MASK | _MM_FLUSH_ZERO_ON, _MM_MASK_MASK};
  return words[index];
}
// Must match the number of words above: the suite runs over the indices 0 to 2, and the table of
// names has this size.
constexpr int kControlWordCount = 3;

// In the order of TSetting, because the voice test uses one index both for a field here and for
// the plug-in's parameter.
constexpr int32_t TTargetSettings::*kFields[kSettingCount] = {
    &TTargetSettings::Center,  &TTargetSettings::Multiply,       &TTargetSettings::Offset,
    &TTargetSettings::Tension, &TTargetSettings::HumanizeAmount, &TTargetSettings::HumanizeMode};

/// For ASSERT_PRED_FORMAT2: two floats or two doubles with the very same bits.
constexpr auto kSameBits = []<class T>(const char* product, const char* exact, T a, T b) -> testing::AssertionResult {
  using TBits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
  // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal, and it also accepts a
  // NaN that matches exactly.
  if (std::bit_cast<TBits>(a) == std::bit_cast<TBits>(b)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << product << " is " << std::hexfloat << a << ", " << exact << " is " << b;
};

// The test parameter is an index into ControlWords. The word belongs to the thread, so it is set
// before each test and restored afterwards, or it would leak into the tests that follow.
class ExactCurve : public testing::TestWithParam<int> {
 protected:
  void SetUp() override { _mm_setcsr(ControlWords(GetParam())); }
  void TearDown() override { _mm_setcsr(FSavedWord); }

  // From 0 to count - 1, both included, so Below(2) serves as a coin toss.
  int Below(int count) { return std::uniform_int_distribution(0, count - 1)(FSource); }
  float Between(float min, float max) { return std::uniform_real_distribution(min, max)(FSource); }

  /// Now and then an end of the range or the neutral value, else anything within the range.
  int32_t Setting(TSetting setting) {
    const TSettingInfo& info = kSettings[setting];
    // Each of the three special values has one chance in eight.
    switch (Below(8)) {
      case 0: return info.Min;
      case 1: return info.Max;
      case 2: return info.Neutral;
      default: return std::uniform_int_distribution(info.Min, info.Max)(FSource);
    }
  }

  TTargetSettings Settings() {
    // Braces evaluate their contents from left to right, so the same seed always yields the same
    // settings.
    TTargetSettings settings{Setting(seCenter),  Setting(seMultiply),       Setting(seOffset),
                             Setting(seTension), Setting(seHumanizeAmount), Setting(seHumanizeMode)};
    // A mode that no control offers, as a stored state may hold.
    if (Below(16) == 0) settings.HumanizeMode = hmAdd + 1;
    return settings;
  }

  /// Anywhere in the range, its ends, the values next to the pivot, zeros and denormals.
  float Value(const TTargetSettings& settings, TValueRange range, float scale = 1) {
    // Where Center lies within the range. In a range from -1 to 1, a Center of half kParamOne
    // gives -1 + 0.5 * 2 = 0.
    const float pivot = range.Min + float(settings.Center) / kParamOne * (range.Max - range.Min);
    switch (Below(10)) {
      case 0: return scale * (Below(2) ? range.Min : range.Max);
      // The closest float on either side of the pivot, where a value changes from one side of the
      // curve to the other.
      case 1: return std::nextafter(scale * pivot, Below(2) ? -INFINITY : INFINITY);
      case 2: return scale * pivot;
      // Both sizes are below FLT_MIN and so denormal, with either sign; scale is left out so that
      // they stay so.
      case 3: return (Below(2) ? 1 : -1) * (Below(2) ? FLT_TRUE_MIN : 1e-39f);
      // The smallest normal number, and the zero that differs from 0 only in its sign bit.
      case 4: return Below(2) ? FLT_MIN : -0.0f;
      default: return scale * Between(range.Min, range.Max);
    }
  }

  /// A place in the humanize band; 0 asks for a fresh one, and so does a denormal where denormals read as zero.
  float Random() {
    switch (Below(8)) {
      case 0: return 0;
      case 1: return FLT_TRUE_MIN;
      // The largest float below 1.
      case 2: return std::nextafter(1.0f, 0.0f);
      // Starts at FLT_MIN, not 0, so that a fresh number is never asked for by chance.
      default: return Between(FLT_MIN, 1);
    }
  }

  /// The fresh number that the product will draw after `seed`.
  static double FreshAfter(uint64_t seed) {
    // Reseeds the generator that the product uses and leaves it one draw further on, so it may be
    // called only after the product has made its own draw.
    SeedRandom(seed);
    return DrawRandom();
  }

  // A fixed seed for each control word: a failure comes back on the next run.
  std::mt19937 FSource{20240611u + unsigned(GetParam())};

 private:
  // Read when the fixture is constructed, before SetUp changes the word.
  uint32_t FSavedWord = _mm_getcsr();
};

TEST_P(ExactCurve, EachValueThroughItsCurveAndHumanize) {
  constexpr int kTrials = 20000;
  for (int trial = 0; trial < kTrials; ++trial) {
    const TTargetSettings settings = Settings();
    const TValueRange range = Below(2) ? kUnipolar : kBipolar;
    const float value = Value(settings, range);
    const float random = Random();
    const TTransferCurve curve(settings);
    // The second transcription of the same step. It is handed both the given random and the fresh
    // number, and picks between them itself.
    const auto exact = [&](bool humanize, double fresh = 0) {
      return exact::TransformValue(settings, value, range.Min, range.Max, humanize, {random, fresh});
    };
    const auto where = [&] {
      return testing::Message() << "settings " << settings.Center << ' ' << settings.Multiply << ' ' << settings.Offset
                                << ' ' << settings.Tension << ' ' << settings.HumanizeAmount << ' '
                                << settings.HumanizeMode << ", value " << value << " in " << range.Min << ".."
                                << range.Max << ", random " << random;
    };

    ASSERT_PRED_FORMAT2(kSameBits, curve.Map(value, range), exact(false)) << where();
    const uint64_t seed = trial;
    // Product and transcription must see the same fresh number, so the generator is set to the
    // same seed for each of them in turn.
    SeedRandom(seed);
    // Kept in a variable, so that the reseeding in FreshAfter cannot come between the seed and the
    // product's draw.
    const float humanized = curve.MapAndHumanize(value, range, random);
    ASSERT_PRED_FORMAT2(kSameBits, humanized, exact(true, FreshAfter(seed))) << where();

    // The same six ways in step.
    TCurveBatch batch;
    std::array<float, TCurveBatch::kCapacity> values;
    values.fill(value);
    // The batch takes each float by reference, and Run leaves the result in its place.
    for (float& each : values) batch.Add(curve, each, range, random);
    SeedRandom(seed);
    batch.Run();
    SeedRandom(seed);
    // Entries that need a fresh number take theirs in the order they were added, so one draw is
    // made for each. All share the same random, so either all of them need one or none does.
    for (const float each : values) ASSERT_PRED_FORMAT2(kSameBits, each, exact(true, DrawRandom())) << where();
  }
}

// Plays whole notes through the note road and compares the output, the display record, the release
// and the voice query with the transcription. The targets get new settings for every note.
TEST_P(ExactCurve, EachVoiceWithItsPitchInCentsAndItsRelease) {
  constexpr int kNotes = 1500;
  TStandInHost host;
  TRoadPlug plug{host};
  const auto voiceValues = [](const TVoiceParams& params) {
    exact::TVoiceValues values;
    // The parameters are read as a plain row of floats, which holds only while both types have the
    // same size.
    static_assert(sizeof values == sizeof params);
    std::memcpy(values.data(), &params, sizeof params);
    return values;
  };

  for (int note = 0; note < kNotes; ++note) {
    exact::TTargets targets;
    for (int target = 0; target < kTargetCount; ++target) {
      // Half of the targets are left neutral, so that both ways through each are taken.
      targets[target] = Below(2) ? Settings() : TTargetSettings{.Center = Setting(seCenter)};
      for (int setting = 0; setting < kSettingCount; ++setting) {
        // The plug-in gets the very settings that the transcription is given, neutral targets
        // included, so nothing of the previous note remains.
        plug.Settings.SetParam(ParamIndex(TTarget(target), TSetting(setting)), targets[target].*kFields[setting]);
      }
    }
    // Cents rather than a fraction: the range is stretched by 1200 three times in four, else by
    // 2400.
    const auto pitchInCents = [&] { return Value(targets[tgPitch], kBipolar, Below(4) ? 1200 : 2400); };
    const TNoteValues values{.Velocity = Value(targets[tgVelocity], kUnipolar),
                             .Release = Value(targets[tgRelease], kUnipolar),
                             .FinePitch = pitchInCents(),
                             .Pan = Value(targets[tgPan], kBipolar),
                             .ModX = Value(targets[tgModX], kBipolar),
                             .ModY = Value(targets[tgModY], kBipolar)};
    const auto where = [&] { return testing::Message() << "note " << note; };

    // Even seeds start notes and odd ones release them, so no two draws share a seed: note 3 uses
    // 6 and 7.
    const uint64_t seed = 2 * note;
    SeedRandom(seed);
    THostVoice& voice = host.StartNote(values);
    // Fetches the note's display record from the queue. This is done once a note; the tick and the
    // release are then expected to show up in that same record.
    plug.Display.TakeAll(plug.Queue);
    exact::TRandoms randoms;
    // Repeats the draws made as the note started. The numbers are kept for the life of the note,
    // so the tick below is compared with the same ones.
    SeedRandom(seed);
    DrawRandoms(randoms);

    // When the note starts, and at a tick after the host has changed every source value and the fine pitch.
    for (const bool ticked : {false, true}) {
      if (ticked) {
        exact::TVoiceValues source;
        // Fills every place first, those without a target too; pitch and velocity are then
        // replaced by values in their own ranges.
        for (float& each : source) each = Between(-1, 1);
        std::memcpy(&voice.Source, source.data(), sizeof voice.Source);
        voice.Source.Initial.Pitch = pitchInCents();
        voice.Source.Current.Pitch = pitchInCents();
        voice.Source.Initial.Velocity = Value(targets[tgVelocity], kUnipolar);
        voice.Source.Current.Velocity = Value(targets[tgVelocity], kUnipolar);
        voice.Values.FinePitch = pitchInCents();
        host.Tick();
      }
      exact::TDisplayValues display;
      const exact::TVoiceValues expected =
          exact::ApplyTargets(targets, voiceValues(voice.Source), voice.Values.FinePitch, randoms, &display);
      const exact::TVoiceValues output = voiceValues(*voice.Output);
      // Every float of the output is compared, so a place that should be passed on unchanged is
      // checked as well.
      for (size_t place = 0; place < output.size(); ++place) {
        ASSERT_PRED_FORMAT2(kSameBits, output[place], expected[place])
            << where() << ", place " << place << ", tick " << ticked;
      }
      const TVisParams& record = plug.Display.Newest();
      // Release is missing here because it is shaped only when the host asks for the output
      // values, further down.
      for (const int target : {tgVelocity, tgPitch, tgPan, tgModX, tgModY}) {
        ASSERT_PRED_FORMAT2(kSameBits, record.Before[target], display.Before[target])
            << where() << ", target " << target;
        ASSERT_PRED_FORMAT2(kSameBits, record.After[target], display.After[target]) << where() << ", target " << target;
      }
    }

    const uint64_t releaseSeed = 2 * note + 1;
    SeedRandom(releaseSeed);
    // Asking for the output values is what draws the release's fresh number, so the seed is set
    // right before it.
    const float release = host.OutputValues(voice).Release;
    const double fresh = FreshAfter(releaseSeed);
    const float expectedRelease = exact::ShapeRelease(targets[tgRelease], values.Release, fresh);
    ASSERT_PRED_FORMAT2(kSameBits, release, expectedRelease) << where();
    // The record holds doubles, and the comparison needs both sides to be of one type.
    ASSERT_PRED_FORMAT2(kSameBits, plug.Display.Newest().Before[tgRelease], double(values.Release)) << where();
    ASSERT_PRED_FORMAT2(kSameBits, plug.Display.Newest().After[tgRelease], double(expectedRelease)) << where();

    TVoiceQuery levels{};
    // The query must agree with the output as it stands after the tick, not with the values the
    // note started with.
    plug.OutputVoiceQuery(voice.OutputUserData, vqLevels, &levels, 0);
    ASSERT_PRED_FORMAT2(kSameBits, levels.Loudness, exact::LoudnessOfVelocity(voice.Output->Current.Velocity))
        << where();
    ASSERT_PRED_FORMAT2(kSameBits, levels.FinePitch, voice.Output->Current.Pitch) << where();
    // Ends the note, so that the next tick has only one to work on.
    host.KillNote(voice);
  }
}

// Center and HumanizeMode alone never make a target active, not even with a mode beyond the last.
// Any other field does so one step away from neutral, such as a Multiply of 8191 or 8193. The
// transcription and the plug-in are held to the same table.
TEST(ExactCurveKit, TellsNeutralTargetsFromAlmostNeutralOnes) {
  constexpr TTargetSettings kNeutral{.Center = 0, .Multiply = 8192, .HumanizeMode = hmSpread};
  const auto with = [&](int32_t TTargetSettings::*field, int32_t value) {
    TTargetSettings settings = kNeutral;
    settings.*field = value;
    return settings;
  };
  const std::pair<TTargetSettings, bool> kTargets[] = {
      {kNeutral, false},
      {with(&TTargetSettings::Center, 4096), false},
      {with(&TTargetSettings::Center, 8192), false},
      {with(&TTargetSettings::HumanizeMode, hmSubtract), false},
      {with(&TTargetSettings::HumanizeMode, hmAdd + 1), false},
      {with(&TTargetSettings::Multiply, 8191), true},
      {with(&TTargetSettings::Multiply, 8193), true},
      {with(&TTargetSettings::Multiply, -8192), true},
      {with(&TTargetSettings::Multiply, 0), true},
      {with(&TTargetSettings::Offset, 1), true},
      {with(&TTargetSettings::Offset, -1), true},
      {with(&TTargetSettings::Tension, 1), true},
      {with(&TTargetSettings::Tension, -1), true},
      {with(&TTargetSettings::HumanizeAmount, 1), true},
  };
  for (const auto& [settings, active] : kTargets) {
    SCOPED_TRACE(testing::Message() << "settings " << settings.Center << ' ' << settings.Multiply << ' '
                                    << settings.Offset << ' ' << settings.Tension << ' ' << settings.HumanizeAmount
                                    << ' ' << settings.HumanizeMode);
    EXPECT_EQ(exact::IsActive(settings), active);
    EXPECT_EQ(settings.IsActive(), active) << "the plug-in";
  }
}

std::string ControlWordName(const testing::TestParamInfo<int>& info) {
  // In the order of ControlWords, since both are read with the same index.
  constexpr const char* kNames[kControlWordCount] = {"StartUp", "FlushToZero", "Plain"};
  return kNames[info.param];
}

// The range leaves out its end, so the indices are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(UnderEachControlWord, ExactCurve, testing::Range(0, kControlWordCount), ControlWordName);

}  // namespace
}  // namespace evo
